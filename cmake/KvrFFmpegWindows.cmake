# The Windows build's FFmpeg: Debian's source package of the FFmpeg that the Linux build links
# (./dev setup fetches it into KVR_FFMPEG_SOURCES), cross-built once into this build folder as
# DLLs (avcodec, avutil, swscale) with only what the decoder uses. Rebuilt only when the source
# version or the configuration changes. Sets KVR_FFMPEG_PREFIX to the install folder,
# KVR_FFMPEG_SOURCE to the source package's name, KVR_FFMPEG_DSC to its .dsc and
# KVR_FFMPEG_SOURCE_DIR to the unpacked source (whose licence texts the release ships), or
# leaves them empty and sets _kvr_decoder_reason.
set(KVR_FFMPEG_SOURCES "${CMAKE_SOURCE_DIR}/build/sources" CACHE PATH
    "folder of Debian's ffmpeg source package (.dsc and tarballs)")
set(KVR_FFMPEG_PREFIX "")
set(KVR_FFMPEG_SOURCE "")
set(KVR_FFMPEG_DSC "")
set(KVR_FFMPEG_SOURCE_DIR "")

set(_kvr_ffmpeg_configure
    --enable-cross-compile --cross-prefix=i686-w64-mingw32- --cc=${CMAKE_C_COMPILER}
    --arch=x86 --target-os=mingw32 --disable-everything
    --enable-decoder=h264,mpeg4,mjpeg --enable-parser=h264,mpeg4video,mjpeg --enable-swscale
    --disable-programs --disable-doc --disable-avformat --disable-avdevice --disable-avfilter
    --disable-swresample --disable-postproc --disable-network --enable-shared --disable-static
    # The compiler's runtime linked in (after the objects that need it), so the DLLs import only
    # system DLLs.
    --extra-ldflags=-static-libgcc "--extra-libs=-Wl,-Bstatic -lwinpthread -Wl,-Bdynamic")

function(kvr_build_ffmpeg_windows)
  file(GLOB dsc "${KVR_FFMPEG_SOURCES}/ffmpeg_*.dsc")
  list(LENGTH dsc count)
  if(NOT count EQUAL 1)
    set(_kvr_decoder_reason "no FFmpeg source package in ${KVR_FFMPEG_SOURCES}: run ./dev setup"
        PARENT_SCOPE)
    return()
  endif()
  find_program(KVR_NASM nasm)
  find_program(KVR_DPKG_SOURCE dpkg-source)
  if(NOT KVR_NASM OR NOT KVR_DPKG_SOURCE)
    set(_kvr_decoder_reason "nasm or dpkg-source missing: run ./dev setup" PARENT_SCOPE)
    return()
  endif()

  get_filename_component(source ${dsc} NAME_WLE)
  string(REPLACE "_" " " source "${source}")
  set(KVR_FFMPEG_SOURCE "${source}" PARENT_SCOPE)
  set(KVR_FFMPEG_DSC "${dsc}" PARENT_SCOPE)
  set(root ${CMAKE_BINARY_DIR}/ffmpeg)
  set(prefix ${root}/install)
  set(KVR_FFMPEG_SOURCE_DIR ${root}/src PARENT_SCOPE)
  string(SHA1 wanted "${dsc};${_kvr_ffmpeg_configure}")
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
  message(STATUS "FFmpeg for Windows: building ${dsc} (-j${jobs}, logs in ${root})")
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
    message(FATAL_ERROR "FFmpeg for Windows: the build failed (see ${root}/configure.log and make.log)")
  endif()
  file(WRITE ${prefix}/built.txt "${wanted}")
  set(KVR_FFMPEG_PREFIX ${prefix} PARENT_SCOPE)
endfunction()

kvr_build_ffmpeg_windows()
