# Runs cbtool over one source table: its encoding must equal the shipped ".cb" fixture, and
# decoding that fixture must give the source back.
#   -DCBTOOL=<tool> -DSOURCE=<table.xml> -DEXPECTED=<table.cb> -DWORK=<scratch dir>
get_filename_component(stem "${SOURCE}" NAME_WE)
file(MAKE_DIRECTORY "${WORK}")

# Runs the command (the remaining arguments), then compares what it wrote with the expected file.
function(run_and_compare written expected)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
  if(rc)
    message(FATAL_ERROR "'${ARGN}' failed: ${rc}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${written}" "${expected}" RESULT_VARIABLE rc)
  if(rc)
    message(FATAL_ERROR "${written} differs from ${expected}")
  endif()
endfunction()

run_and_compare("${WORK}/${stem}.cb" "${EXPECTED}" "${CBTOOL}" encode "${SOURCE}" "${WORK}/${stem}.cb")
run_and_compare("${WORK}/${stem}.xml" "${SOURCE}" "${CBTOOL}" decode "${EXPECTED}" "${WORK}/${stem}.xml")
