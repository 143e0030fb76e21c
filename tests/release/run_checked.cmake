# run_checked(<output variable> <command>...): runs the command; stops the test with its output
# when it fails.
function(run_checked variable)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(failed)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command}\nfailed (${failed}):\n${output}")
  endif()
  set(${variable} "${output}" PARENT_SCOPE)
endfunction()

# expect_output(<output> <regex> <what>): the output has a line the regex matches.
function(expect_output output regex what)
  if(NOT output MATCHES "${regex}")
    message(FATAL_ERROR "${what}: no \"${regex}\" in:\n${output}")
  endif()
endfunction()
