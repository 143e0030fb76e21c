# Helpers that build every plug-in, stand-in and test the same way.

# A library that keeps the real library's file name on both systems (no "lib" prefix on Windows).
function(kvr_name_like_vendor target name)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name})
  if(WIN32)
    set_target_properties(${target} PROPERTIES PREFIX "")
  endif()
endfunction()

# kvr_standin(<target> NAME <file name> VERSION_NODE <node> SOURCES ... [LIBS ...])
# One shared library standing in for a closed one. On ELF every exported symbol carries the
# library's own version node, so two stand-ins exporting the same names never capture each
# other's callers in one process.
function(kvr_standin target)
  cmake_parse_arguments(S "" "NAME;VERSION_NODE" "SOURCES;LIBS" ${ARGN})
  add_library(${target} SHARED ${S_SOURCES})
  kvr_name_like_vendor(${target} ${S_NAME})
  target_compile_definitions(${target} PRIVATE KVR_BUILDING_SDK)
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden
                                             VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${target} PRIVATE kvr_warnings ${S_LIBS})
  if(WIN32)
    kvr_undecorated_exports(${target} ${S_NAME})
  else()
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${S_NAME}.map)
    # Only the library's own names and its control API; everything else stays inside.
    file(WRITE ${script}
         "${S_VERSION_NODE} {\n  global: Kvr*; SKC_*; *Ctl_*;\n  local: *;\n};\n")
    target_link_options(${target} PRIVATE -Wl,--version-script=${script})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
  endif()
endfunction()

# Windows: the library's functions leave the DLL under their plain names (the convention
# suffix killed), and its import libraries, GNU and Microsoft, map the decorated names callers
# ask for to them.
function(kvr_undecorated_exports target name)
  set(exports ${CMAKE_CURRENT_BINARY_DIR}/${name}.exports.def)
  target_link_options(${target} PRIVATE -Wl,--kill-at -Wl,--output-def,${exports})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DEXPORTS=${exports} -DDLL=${name}.dll
            -DDECORATED=${CMAKE_CURRENT_BINARY_DIR}/${name}.decorated.def
            -DGNU_DLLTOOL=${CMAKE_DLLTOOL} -DGNU_LIBRARY=$<TARGET_LINKER_FILE:${target}>
            -DLLVM_DLLTOOL=${KVR_LLVM_DLLTOOL} -DMSVC_LIBRARY=${CMAKE_ARCHIVE_OUTPUT_DIRECTORY}/${name}.lib
            -P ${PROJECT_SOURCE_DIR}/cmake/undecorated_import_libraries.cmake
    VERBATIM)
endfunction()

# kvr_plugin(<target> SOURCES ... LIBS ... [DEF <file>]): a device plug-in the host loads by
# path. DEF (Windows): its exports, from which the import library for Microsoft's linker is made.
include(GenerateExportHeader)
set(KVR_EXPORT_HEADERS ${PROJECT_BINARY_DIR}/include) # the plug-ins' generated export headers
function(kvr_plugin target)
  cmake_parse_arguments(P "" "DEF" "SOURCES;LIBS" ${ARGN})
  if(WIN32 AND P_DEF)
    list(APPEND P_SOURCES ${P_DEF})
  endif()
  add_library(${target} SHARED ${P_SOURCES})
  if(WIN32 AND P_DEF)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${KVR_LLVM_DLLTOOL} -m i386 -D ${target}.dll -d ${CMAKE_CURRENT_SOURCE_DIR}/${P_DEF}
              -l ${CMAKE_ARCHIVE_OUTPUT_DIRECTORY}/${target}.lib
      VERBATIM)
  endif()
  kvr_name_like_vendor(${target} ${target})
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden
                                             VISIBILITY_INLINES_HIDDEN ON)
  # <target>_API: exported while the plug-in builds, imported by a host; the class header
  # includes it as "<target>/<target>_export.h".
  string(TOUPPER ${target} upper)
  generate_export_header(${target} EXPORT_MACRO_NAME ${upper}_API
                         EXPORT_FILE_NAME ${KVR_EXPORT_HEADERS}/${target}/${target}_export.h)
  target_include_directories(${target} PUBLIC ${KVR_EXPORT_HEADERS})
  target_link_libraries(${target} PRIVATE kvr_warnings ${P_LIBS})
endfunction()

# kvr_add_test(<target> SOURCES ... LIBS ... [SERIAL] [CONCURRENCY_TESTS <pattern> ...]): one
# GoogleTest program.
# SERIAL: it shows real windows, which other tests on the same display must not see.
# CONCURRENCY_TESTS: GoogleTest filter patterns (Suite.* or Suite.Test) of its tests that run
# threads of their own or of a library; they carry the ctest label "concurrency", the tests the
# tsan preset runs.
function(kvr_add_test target)
  cmake_parse_arguments(T "SERIAL" "" "SOURCES;LIBS;CONCURRENCY_TESTS" ${ARGN})
  add_executable(${target} ${T_SOURCES})
  target_link_libraries(${target} PRIVATE ${T_LIBS} gtest gmock gtest_main kvr_warnings)
  if(CMAKE_CROSSCOMPILING)
    # Each Wine start is slow: one ctest entry per program, labelled as a whole.
    add_test(NAME ${target} COMMAND ${target})
    if(T_SERIAL)
      set_tests_properties(${target} PROPERTIES RUN_SERIAL ON)
    endif()
    if(T_CONCURRENCY_TESTS)
      set_tests_properties(${target} PROPERTIES LABELS concurrency)
    endif()
  elseif(T_CONCURRENCY_TESTS)
    # Listed twice: the threaded tests with the label, then the others without it.
    list(JOIN T_CONCURRENCY_TESTS ":" threaded)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         TEST_FILTER "${threaded}" PROPERTIES LABELS concurrency)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         TEST_FILTER "-${threaded}")
  else()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
