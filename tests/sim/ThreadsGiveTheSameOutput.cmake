# Deals spread over threads print and write the same bytes as one thread, with the scores
# carried from deal to deal (low starting scores bring top-ups) and the stronger player in play.
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/RunSimulator.cmake)

macro(run jobs name)
  run_simulator(${name} --deals 400 --seed 7 --scores 25,100,150,100 --jobs ${jobs}
                --levels klasszikus,eros,klasszikus,eros --samples 4 --check)
endmacro()

run(1 one)
run(3 three)

if(NOT one_out STREQUAL three_out)
  message(FATAL_ERROR "one thread and three differ:\n${one_out}\n---\n${three_out}")
endif()
if(NOT one_csv STREQUAL three_csv)
  message(FATAL_ERROR "one thread and three wrote different CSV files in ${WORK}")
endif()
if(NOT one_out MATCHES "topped up by 100: [1-9]")
  message(FATAL_ERROR "no top-up in the run, so the carried scores went untested:\n${one_out}")
endif()
