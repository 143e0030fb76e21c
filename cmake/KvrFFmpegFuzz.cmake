# The fuzz build's FFmpeg: the same Debian source package the Windows build cross-compiles,
# built once into this build folder as static PIC libraries (avcodec, avutil, swscale) with only
# what the decoder uses, compiled with the fuzzer's coverage and the sanitizers so libFuzzer sees
# the decoders' branches and a bad read inside them is caught. Assembly is off: the sanitizers
# and the coverage see only C, and the C routines are the ones worth exploring. Rebuilt only
# when the source version or the configuration changes. Sets KVR_FFMPEG_PREFIX to the install
# folder and KVR_FFMPEG_SOURCE to the source package's name, or leaves them empty and sets
# _kvr_decoder_reason.
set(KVR_FFMPEG_SOURCES "${CMAKE_SOURCE_DIR}/build/sources" CACHE PATH
    "folder of Debian's ffmpeg source package (.dsc and tarballs)")
set(KVR_FFMPEG_PREFIX "")
set(KVR_FFMPEG_SOURCE "")

# Comparison tracing is left out: in the decoders' inner loops it took two thirds of each run, and
# their branches, which it would help past, are few compared with their data paths.
set(_kvr_ffmpeg_fuzz_flags
    "-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-coverage=trace-cmp -fno-omit-frame-pointer")
set(_kvr_ffmpeg_configure
    --cc=${CMAKE_C_COMPILER} --disable-everything --disable-autodetect --disable-asm
    --enable-decoder=h264,mpeg4,mjpeg --enable-parser=h264,mpeg4video,mjpeg --enable-swscale
    --disable-programs --disable-doc --disable-avformat --disable-avdevice --disable-avfilter
    --disable-swresample --disable-postproc --disable-network --enable-static --disable-shared
    --enable-pic --disable-stripping "--extra-cflags=${_kvr_ffmpeg_fuzz_flags}"
    "--extra-ldflags=${_kvr_ffmpeg_fuzz_flags}")

function(kvr_build_ffmpeg_fuzz)
  file(GLOB dsc "${KVR_FFMPEG_SOURCES}/ffmpeg_*.dsc")
  list(LENGTH dsc count)
  if(NOT count EQUAL 1)
    set(_kvr_decoder_reason "no FFmpeg source package in ${KVR_FFMPEG_SOURCES}: run ./dev setup"
        PARENT_SCOPE)
    return()
  endif()
  find_program(KVR_DPKG_SOURCE dpkg-source)
  if(NOT KVR_DPKG_SOURCE)
    set(_kvr_decoder_reason "dpkg-source missing: run ./dev setup" PARENT_SCOPE)
    return()
  endif()

  get_filename_component(source ${dsc} NAME_WLE)
  string(REPLACE "_" " " source "${source}")
  set(KVR_FFMPEG_SOURCE "${source}" PARENT_SCOPE)
  set(root ${CMAKE_BINARY_DIR}/ffmpeg)
  set(prefix ${root}/install)
  string(SHA1 wanted "${dsc};${_kvr_ffmpeg_configure}")
  if(EXISTS ${prefix}/built.txt)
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
  message(STATUS "FFmpeg for fuzzing: building ${dsc} (-j${jobs}, logs in ${root})")
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/build)
  execute_process(
    COMMAND ${KVR_DPKG_SOURCE} --no-check -x ${dsc} ${root}/src
    COMMAND_ERROR_IS_FATAL ANY OUTPUT_FILE ${root}/unpack.log ERROR_FILE ${root}/unpack.log)
  execute_process(
    COMMAND ${root}/src/configure --prefix=${prefix} ${_kvr_ffmpeg_configure}
    WORKING_DIRECTORY ${root}/build RESULT_VARIABLE failed
    OUTPUT_FILE ${root}/configure.log ERROR_FILE ${root}/configure.log)
  if(NOT failed)
    execute_process(COMMAND make -j${jobs} install WORKING_DIRECTORY ${root}/build
                    RESULT_VARIABLE failed OUTPUT_FILE ${root}/make.log ERROR_FILE ${root}/make.log)
  endif()
  if(failed)
    message(FATAL_ERROR "FFmpeg for fuzzing: the build failed (see ${root}/configure.log and make.log)")
  endif()
  file(WRITE ${prefix}/built.txt "${wanted}")
  set(KVR_FFMPEG_PREFIX ${prefix} PARENT_SCOPE)
endfunction()

kvr_build_ffmpeg_fuzz()
