# Runs kebda-sim with the given options and its CSV going to ${WORK}/<name>.csv; sets
# <name>_out (what it printed) and <name>_csv (the file) in the caller.
function(run_simulator name)
  execute_process(COMMAND ${SIM} ${ARGN} --csv ${WORK}/${name}.csv
                  OUTPUT_VARIABLE out RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "kebda-sim ${ARGN} failed: ${result}")
  endif()
  file(READ ${WORK}/${name}.csv csv)
  set(${name}_out "${out}" PARENT_SCOPE)
  set(${name}_csv "${csv}" PARENT_SCOPE)
endfunction()
