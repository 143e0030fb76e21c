# Builds FFmpeg once into this build folder from Debian's source package of the installed ffmpeg
# program (./dev setup fetches it into KVR_FFMPEG_SOURCES), with the configure line given.
# Rebuilt only when the source version or the configuration changes. The Windows build, the fuzz
# build and the Linux builds each call it with their own line.
#
# kvr_build_ffmpeg_from_source(<what, for messages> <tools it needs...> [SHARED_UNDER <folder>]
#                              CONFIGURE <arguments...>)
# With SHARED_UNDER, the build lives in a folder under <folder> named after the source and the
# configure line, so build folders that configure FFmpeg alike share one build; a lock keeps two
# configures from building it at once.
# Sets, in the caller's scope: KVR_FFMPEG_PREFIX (the install folder), KVR_FFMPEG_SOURCE (the
# package's name), KVR_FFMPEG_DSC (its .dsc) and KVR_FFMPEG_SOURCE_DIR (the unpacked source,
# whose licence texts the release ships); or leaves them empty and sets _kvr_decoder_reason.
set(KVR_FFMPEG_SOURCES "${CMAKE_SOURCE_DIR}/build/sources" CACHE PATH
    "folder of Debian's ffmpeg source package (.dsc and tarballs)")

macro(_kvr_ffmpeg_give_up reason)
  set(_kvr_decoder_reason "${reason}" PARENT_SCOPE)
  return()
endmacro()

function(kvr_build_ffmpeg_from_source what)
  cmake_parse_arguments(F "" "SHARED_UNDER" "CONFIGURE" ${ARGN})
  set(KVR_FFMPEG_PREFIX "" PARENT_SCOPE)
  set(KVR_FFMPEG_SOURCE "" PARENT_SCOPE)
  set(KVR_FFMPEG_DSC "" PARENT_SCOPE)
  set(KVR_FFMPEG_SOURCE_DIR "" PARENT_SCOPE)
  file(GLOB dsc "${KVR_FFMPEG_SOURCES}/ffmpeg_*.dsc")
  list(LENGTH dsc count)
  if(NOT count EQUAL 1)
    _kvr_ffmpeg_give_up("no FFmpeg source package in ${KVR_FFMPEG_SOURCES}: run ./dev setup")
  endif()
  foreach(tool dpkg-source ${F_UNPARSED_ARGUMENTS})
    string(MAKE_C_IDENTIFIER "KVR_TOOL_${tool}" variable)
    find_program(${variable} ${tool})
    if(NOT ${variable})
      _kvr_ffmpeg_give_up("${tool} missing: run ./dev setup")
    endif()
  endforeach()

  get_filename_component(source ${dsc} NAME_WLE)
  string(REPLACE "_" " " source "${source}")
  string(SHA1 wanted "${dsc};${F_CONFIGURE}")
  set(root ${CMAKE_BINARY_DIR}/ffmpeg)
  if(F_SHARED_UNDER)
    string(SUBSTRING "${wanted}" 0 12 key)
    set(root ${F_SHARED_UNDER}/ffmpeg-${key})
    file(MAKE_DIRECTORY ${F_SHARED_UNDER})
    file(LOCK ${root}.lock GUARD FUNCTION TIMEOUT 3600)
  endif()
  set(prefix ${root}/install)
  set(KVR_FFMPEG_SOURCE "${source}" PARENT_SCOPE)
  set(KVR_FFMPEG_DSC "${dsc}" PARENT_SCOPE)
  set(KVR_FFMPEG_SOURCE_DIR ${root}/src PARENT_SCOPE)
  if(EXISTS ${prefix}/built.txt AND EXISTS ${root}/src/COPYING.LGPLv2.1)
    file(READ ${prefix}/built.txt built)
    if(built STREQUAL wanted)
      set(KVR_FFMPEG_PREFIX ${prefix} PARENT_SCOPE)
      return()
    endif()
  endif()

  cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
  if(DEFINED ENV{KVR_JOBS})
    set(jobs $ENV{KVR_JOBS})
  endif()
  message(STATUS "FFmpeg ${what}: building ${dsc} (-j${jobs}, logs in ${root})")
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/build)
  execute_process(
    COMMAND ${KVR_TOOL_dpkg_source} --no-check -x ${dsc} ${root}/src
    COMMAND_ERROR_IS_FATAL ANY OUTPUT_FILE ${root}/unpack.log ERROR_FILE ${root}/unpack.log)
  execute_process(
    COMMAND ${root}/src/configure --prefix=${prefix} ${F_CONFIGURE}
    WORKING_DIRECTORY ${root}/build RESULT_VARIABLE failed
    OUTPUT_FILE ${root}/configure.log ERROR_FILE ${root}/configure.log)
  if(NOT failed)
    execute_process(COMMAND make -j${jobs} install WORKING_DIRECTORY ${root}/build
                    RESULT_VARIABLE failed OUTPUT_FILE ${root}/make.log ERROR_FILE ${root}/make.log)
  endif()
  if(failed)
    message(FATAL_ERROR "FFmpeg ${what}: the build failed (see ${root}/configure.log and make.log)")
  endif()
  file(WRITE ${prefix}/built.txt "${wanted}")
  set(KVR_FFMPEG_PREFIX ${prefix} PARENT_SCOPE)
endfunction()
