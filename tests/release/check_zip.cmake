# Makes the Windows ZIP with cpack, unpacks it and checks it as a host developer would take it:
# its listing, the version resource of every DLL and program, each plug-in loaded by kvrhost
# from the unpacked folders, the demo, and the decoder over a clip.
#   cmake -DCPACK=<cpack> -DBUILD_DIR=<build> -DWORK_DIR=<scratch folder> -DPACKAGE_NAME=<top folder>
#         -DLISTING=<expected files> -DPROJECT=<product> -DVERSION=<x.y> -DFIXED_VERSION=<a.b.c.d>
#         "-DFFMPEG_DLLS=<names>" -DRUN=<emulator> -DVERSION_READER=<program> -DCLIP=<H.264 file>
#         -P check_zip.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/run_checked.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/unpacked)
run_checked(ignored ${CPACK} --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}/package)
run_checked(ignored ${CMAKE_COMMAND} -E chdir ${WORK_DIR}/unpacked
            ${CMAKE_COMMAND} -E tar xf ${WORK_DIR}/package/${PACKAGE_NAME}.zip)

# One folder named after the release, holding exactly the expected files.
file(GLOB top RELATIVE ${WORK_DIR}/unpacked ${WORK_DIR}/unpacked/*)
if(NOT top STREQUAL PACKAGE_NAME)
  message(FATAL_ERROR "the ZIP holds ${top}, not one folder ${PACKAGE_NAME}")
endif()
set(top ${WORK_DIR}/unpacked/${PACKAGE_NAME})
file(GLOB_RECURSE files RELATIVE ${top} ${top}/*)
list(SORT files)
file(STRINGS ${LISTING} expected REGEX "^[^#]")
list(SORT expected)
if(NOT files STREQUAL expected)
  set(missing ${expected})
  list(REMOVE_ITEM missing ${files})
  set(unexpected ${files})
  list(REMOVE_ITEM unexpected ${expected})
  message(FATAL_ERROR "the ZIP's listing differs from ${LISTING}\n"
                      "missing: ${missing}\nnot expected: ${unexpected}")
endif()

# Every DLL and program names the release's version; FFmpeg's DLLs name FFmpeg's. One run reads
# them all (each Wine start is slow).
set(binaries ${files})
list(FILTER binaries INCLUDE REGEX "\\.(dll|exe)$")
run_checked(versions ${CMAKE_COMMAND} -E chdir ${top} ${RUN} ${VERSION_READER} ${binaries})
foreach(binary ${binaries})
  get_filename_component(name ${binary} NAME)
  if(name IN_LIST FFMPEG_DLLS)
    set(wanted "product \"FFmpeg\", version \"[0-9.]+\"")
  else()
    set(wanted "product \"${PROJECT}\", version \"${VERSION}\", fixed ${FIXED_VERSION}, description \"[^\"]+\"")
  endif()
  expect_output("${versions}" "(^|\n)${binary}: ${wanted}" "the version of ${binary}")
endforeach()

# kvrhost, beside the simulators, loads each plug-in from bin and tours them all.
unset(ENV{KVR_WORLD})
set(kvrhost ${top}/simulators/kvrhost.exe)
run_checked(output ${RUN} ${kvrhost} --version)
expect_output("${output}" "^kvrhost ${VERSION}\r?\n$" "kvrhost --version")
foreach(row "freshdev;CQuorvinNewDev" "legacydev;CQuorvinOldDev" "skarn;CSkarnSdk")
  list(GET row 0 plugin)
  list(GET row 1 class)
  run_checked(output ${RUN} ${kvrhost} info ${top}/bin/${plugin}.dll)
  expect_output("${output}" "${plugin}.dll: class ${class}" "kvrhost info")
endforeach()
run_checked(ignored ${RUN} ${kvrhost} demo)

# The decoder finds its FFmpeg DLLs beside it.
run_checked(output ${RUN} ${top}/bin/skarndecode.exe --summary ${CLIP})
expect_output("${output}" " [1-9][0-9]* pictures +176x144" "skarndecode")
