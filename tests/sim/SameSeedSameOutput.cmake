# Two runs with the same seed print and write the same bytes; another seed plays other deals.
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/RunSimulator.cmake)

macro(run seed name)
  run_simulator(${name} --deals 300 --seed ${seed} --scores 30,100,150,100)
endmacro()

run(42 first)
run(42 second)
run(43 other)

if(NOT first_out STREQUAL second_out)
  message(FATAL_ERROR "same seed, different output:\n${first_out}\n---\n${second_out}")
endif()
if(NOT first_csv STREQUAL second_csv)
  message(FATAL_ERROR "same seed, different CSV files in ${WORK}")
endif()
if(first_csv STREQUAL other_csv)
  message(FATAL_ERROR "seeds 42 and 43 played the same deals")
endif()
