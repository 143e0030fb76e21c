# Fails unless the library exports nothing but its own functions and control API, each under
# the library's version node.
#   cmake -DNM=<nm> -DLIBRARY=<file> -DNODE=<version node> -DCONTROL=<control prefix>
#         [-DFUNCTIONS=<regex of the library's own names>] -P ...
if(NOT FUNCTIONS)
  set(FUNCTIONS "Kvr(Net|Play)[A-Za-z0-9]+")
endif()
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE listing
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(unexpected "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^[0-9a-fA-F]* *[A-Za-z] " "" symbol "${line}")
  if(symbol STREQUAL "" OR symbol STREQUAL "${NODE}")
    continue()
  endif()
  if(NOT symbol MATCHES "^(${FUNCTIONS}|${CONTROL}_[A-Za-z]+)@@${NODE}$")
    list(APPEND unexpected ${symbol})
  endif()
endforeach()
if(unexpected)
  string(REPLACE ";" "\n  " shown "${unexpected}")
  message(FATAL_ERROR "${LIBRARY} exports more than it should:\n  ${shown}")
endif()
