# The Linux builds' FFmpeg: Debian's source package built as static PIC libraries (avcodec,
# avutil, swscale) with only what the decoder uses, with x86 assembly, and the PNG encoder and
# decoder for skarndecode's contact sheet over the system's zlib. libskarndec.so links it with
# its symbols hidden, so the library's FFmpeg is its own, apart from any libavcodec a host loads.
# The 32-bit build makes it for i686. Build folders that configure it alike (linux, asan) share
# one build under KVR_FFMPEG_SHARED_DIR. Sets what kvr_build_ffmpeg_from_source sets.
include(${CMAKE_CURRENT_LIST_DIR}/KvrFFmpegFromSource.cmake)

set(KVR_FFMPEG_SHARED_DIR "${CMAKE_SOURCE_DIR}/build/ffmpeg" CACHE PATH
    "folder of the Linux FFmpeg builds that build folders share")

set(_kvr_ffmpeg_target_flags "")
set(_kvr_ffmpeg_arch "")
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(_kvr_ffmpeg_target_flags "--extra-cflags=-m32" "--extra-ldflags=-m32")
  set(_kvr_ffmpeg_arch --arch=x86)
endif()

# The target's zlib, for FFmpeg's -lz (zlib1g-dev, and zlib1g-dev:i386 for the 32-bit build).
find_library(KVR_FFMPEG_ZLIB NAMES z)
if(NOT KVR_FFMPEG_ZLIB)
  set(KVR_FFMPEG_PREFIX "")
  set(_kvr_decoder_reason "no zlib for this target (zlib1g-dev): run ./dev setup")
  return()
endif()

set(_kvr_ffmpeg_configure
    --cc=${CMAKE_C_COMPILER} ${_kvr_ffmpeg_arch} ${_kvr_ffmpeg_target_flags} --disable-everything
    --disable-autodetect --enable-pthreads --enable-decoder=h264,mpeg4,mjpeg,png
    --enable-parser=h264,mpeg4video,mjpeg --enable-encoder=png --enable-zlib --enable-swscale
    --disable-programs --disable-doc --disable-avformat --disable-avdevice --disable-avfilter
    --disable-swresample --disable-postproc --disable-network --enable-static --disable-shared
    --enable-pic)

kvr_build_ffmpeg_from_source("for Linux" nasm SHARED_UNDER ${KVR_FFMPEG_SHARED_DIR}
                             CONFIGURE ${_kvr_ffmpeg_configure})
