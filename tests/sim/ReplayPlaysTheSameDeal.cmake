# The seed and starter of a deal, as a fault report names them, play that deal again alone.
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${SIM} --deals 7 --seed 5 --csv ${WORK}/run.csv OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "kebda-sim failed: ${result}")
endif()
file(STRINGS ${WORK}/run.csv run_lines)

# Deal 7: the start has gone round once and the scores have moved on.
list(GET run_lines 7 deal)
string(REPLACE "," ";" fields "${deal}")
list(GET fields 1 seed)
list(GET fields 2 starter)
execute_process(COMMAND ${SIM} --replay ${seed},${starter} --csv ${WORK}/replay.csv OUTPUT_QUIET
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "kebda-sim --replay failed: ${result}")
endif()
file(STRINGS ${WORK}/replay.csv replay_lines)
list(GET replay_lines 1 replayed)

# All but the deal number, which starts again at 1.
string(REGEX REPLACE "^[0-9]+," "" deal "${deal}")
string(REGEX REPLACE "^[0-9]+," "" replayed "${replayed}")
if(NOT deal STREQUAL replayed)
  message(FATAL_ERROR "deal 7 was ${deal}, its replay ${replayed}")
endif()
