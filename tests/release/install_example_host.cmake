# Installs the build into a fresh prefix, builds examples/host against the installed package
# with the build's own compiler, and runs its programs over the installed plug-ins and decoder.
#   cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch folder> -DEXAMPLE_DIR=<examples/host>
#         -DGENERATOR=<generator> -DCXX_COMPILER=<compiler> "-DCXX_FLAGS=<flags>"
#         "-DLINKER_FLAGS=<flags>" [-DTOOLCHAIN_FILE=<file>] [-DRUN=<emulator>]
#         [-DEXE_SUFFIX=.exe] [-DSEARCH_PATH=<folders, relative to the prefix, where programs
#         under the emulator find DLLs>]
#         "-DPLUGINS=<plug-in files, relative to the prefix>" -DCLIP=<H.264 file>
#         -DSIMULATOR_DIR=<the simulators and kvrhost, relative to the prefix>
#         -P install_example_host.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_checked.cmake)

set(prefix ${WORK_DIR}/prefix)
set(example ${WORK_DIR}/example)
file(REMOVE_RECURSE ${WORK_DIR})
run_checked(ignored ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

set(configure ${CMAKE_COMMAND} -S ${EXAMPLE_DIR} -B ${example} -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}")
if(TOOLCHAIN_FILE)
  list(APPEND configure -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE})
endif()
run_checked(ignored ${configure})
run_checked(ignored ${CMAKE_COMMAND} --build ${example})

# Under Wine a program finds the DLLs it needs on the search path, as on Windows.
if(SEARCH_PATH)
  set(folders "")
  foreach(folder ${SEARCH_PATH})
    list(APPEND folders "Z:${prefix}/${folder}")
  endforeach()
  list(JOIN folders ";" folders)
  set(ENV{WINEPATH} "${folders}")
endif()

# Every plug-in by path, with its class.
set(files "")
foreach(plugin ${PLUGINS})
  list(APPEND files ${prefix}/${plugin})
endforeach()
run_checked(output ${RUN} ${example}/load_plugin${EXE_SUFFIX} ${files})
foreach(class CQuorvinNewDev CQuorvinOldDev CSkarnSdk)
  expect_output("${output}" "class ${class}, sub-streams yes" "load_plugin")
endforeach()

run_checked(output ${RUN} ${example}/link_class${EXE_SUFFIX})
expect_output("${output}" "CQuorvinOldDev: network library version 0x[0-9a-f]+" "link_class")

run_checked(output ${RUN} ${example}/decode_file${EXE_SUFFIX} ${CLIP})
expect_output("${output}" ": [1-9][0-9]* pictures, 176x144" "decode_file")

# The installed kvrhost, among the simulators, finds the plug-ins given by name in their folder.
set(kvrhost ${prefix}/${SIMULATOR_DIR}/kvrhost${EXE_SUFFIX})
foreach(row "freshdev;CQuorvinNewDev" "legacydev;CQuorvinOldDev" "skarn;CSkarnSdk")
  list(GET row 0 plugin)
  list(GET row 1 class)
  run_checked(output ${RUN} ${kvrhost} info ${plugin})
  expect_output("${output}" ": class ${class}" "kvrhost info ${plugin}")
endforeach()
