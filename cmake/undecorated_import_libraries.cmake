# Import libraries of a closed-library stand-in that export undecorated names, as the real
# vendor DLLs do: the DLL exports KvrNetCheckEnv while a caller compiled against the __stdcall
# declaration asks for _KvrNetCheckEnv@0. The linker's --output-def lists every export as
# "KvrNetCheckEnv = KvrNetCheckEnv@0 @1"; the decorated names, with --kill-at, make import
# libraries that map each decorated symbol to its plain export, for GNU and Microsoft linkers.
#   cmake -DEXPORTS=<--output-def file> -DDLL=<name.dll> -DDECORATED=<def to write>
#         -DGNU_DLLTOOL=<dlltool> -DGNU_LIBRARY=<lib.dll.a>
#         -DLLVM_DLLTOOL=<llvm-dlltool> -DMSVC_LIBRARY=<name.lib> -P undecorated_import_libraries.cmake
file(STRINGS ${EXPORTS} lines)
set(names "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[ \t]+[^ \t]+ = ([^ \t]+)")
    list(APPEND names ${CMAKE_MATCH_1})
  elseif(line MATCHES "^[ \t]+([^ \t]+)")
    list(APPEND names ${CMAKE_MATCH_1})
  endif()
endforeach()
if(NOT names)
  message(FATAL_ERROR "${EXPORTS} lists no exports")
endif()
list(JOIN names "\n    " listed)
file(WRITE ${DECORATED} "LIBRARY ${DLL}\nEXPORTS\n    ${listed}\n")

foreach(step "${GNU_DLLTOOL};-k;-D;${DLL};-d;${DECORATED};-l;${GNU_LIBRARY}"
             "${LLVM_DLLTOOL};-m;i386;-k;-D;${DLL};-d;${DECORATED};-l;${MSVC_LIBRARY}")
  execute_process(COMMAND ${step} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "making an import library failed: ${step}")
  endif()
endforeach()
