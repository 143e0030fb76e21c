# Runs a program that must stop at once: it fails (status 1) and says why in exactly one line
# on stderr, a line holding the given text.
#   cmake [-DEMULATOR=<runner>] -DPROGRAM=<file> ["-DARGS=<arguments>"] -DWORLD=<KVR_WORLD>
#         "-DMESSAGE=<text>" [-DNOT_PRINTED=<text printed only had it gone on>] -P ...
set(ENV{KVR_WORLD} "${WORLD}")
separate_arguments(arguments UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${arguments} RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REPLACE "\r" "" err "${err}")
string(REGEX REPLACE "\n$" "" err "${err}")
if(NOT status STREQUAL "1")
  message(FATAL_ERROR "exit status '${status}', not 1\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(err STREQUAL "" OR err MATCHES "\n")
  message(FATAL_ERROR "not one line on stderr:\n${err}")
endif()
string(FIND "${err}" "${MESSAGE}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the message does not say '${MESSAGE}':\n${err}")
endif()
if(NOT NOT_PRINTED STREQUAL "")
  string(FIND "${out}" "${NOT_PRINTED}" found)
  if(NOT found EQUAL -1)
    message(FATAL_ERROR "went on after the error:\n${out}")
  endif()
endif()
