# Two runs with the same seed print and write the same bytes; another seed plays other deals;
# a checked run, whose seat 1 also tries drops the rules refuse, plays the same deals.
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/RunSimulator.cmake)

macro(run seed name)
  run_simulator(${name} --deals 300 --seed ${seed} --scores 30,100,150,100 ${ARGN})
endmacro()

run(42 first)
run(42 second)
run(43 other)
run(42 checked --check)

if(NOT first_out STREQUAL second_out)
  message(FATAL_ERROR "same seed, different output:\n${first_out}\n---\n${second_out}")
endif()
if(NOT first_csv STREQUAL second_csv)
  message(FATAL_ERROR "same seed, different CSV files in ${WORK}")
endif()
if(first_csv STREQUAL other_csv)
  message(FATAL_ERROR "seeds 42 and 43 played the same deals")
endif()
if(NOT first_csv STREQUAL checked_csv)
  message(FATAL_ERROR "the checked run played other deals, see ${WORK}")
endif()
