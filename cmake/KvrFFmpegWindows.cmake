# The Windows build's FFmpeg: Debian's source package cross-built as DLLs (avcodec, avutil,
# swscale) with only what the decoder uses, with x86 assembly, and the PNG encoder and decoder
# for skarndecode's contact sheet over a static zlib. Sets what kvr_build_ffmpeg_from_source
# sets.
#
# The DLLs carry a build suffix (avcodec_skarndec-59.dll): they are the decoder's private copy,
# which no host links by accident, so skarndec.dll may set that copy's process-wide log level.
include(${CMAKE_CURRENT_LIST_DIR}/KvrFFmpegFromSource.cmake)

set(KVR_FFMPEG_BUILD_SUFFIX _skarndec)
set(KVR_MINGW_ZLIB /usr/i686-w64-mingw32/lib/libz.a CACHE FILEPATH
    "static zlib of the mingw-w64 target (Debian libz-mingw-w64-dev)")
if(NOT EXISTS ${KVR_MINGW_ZLIB})
  set(KVR_FFMPEG_PREFIX "")
  set(_kvr_decoder_reason "${KVR_MINGW_ZLIB} missing (libz-mingw-w64-dev): run ./dev setup")
  return()
endif()
# mingw's linker takes libz.dll.a over libz.a in the same folder, and the DLLs would then import
# zlib1.dll: a folder holding only the static library, searched first, gives -lz that one.
set(KVR_FFMPEG_ZLIB_DIR ${CMAKE_BINARY_DIR}/ffmpeg-zlib)
configure_file(${KVR_MINGW_ZLIB} ${KVR_FFMPEG_ZLIB_DIR}/libz.a COPYONLY)

set(_kvr_ffmpeg_configure
    --enable-cross-compile --cross-prefix=i686-w64-mingw32- --cc=${CMAKE_C_COMPILER}
    --arch=x86 --target-os=mingw32 --build-suffix=${KVR_FFMPEG_BUILD_SUFFIX} --disable-everything
    --enable-decoder=h264,mpeg4,mjpeg,png --enable-parser=h264,mpeg4video,mjpeg
    --enable-encoder=png --enable-zlib --enable-swscale
    --disable-programs --disable-doc --disable-avformat --disable-avdevice --disable-avfilter
    --disable-swresample --disable-postproc --disable-network --enable-shared --disable-static
    # The compiler's runtime linked in (after the objects that need it), so the DLLs import only
    # system DLLs.
    "--extra-ldflags=-L${KVR_FFMPEG_ZLIB_DIR} -static-libgcc"
    "--extra-libs=-Wl,-Bstatic -lwinpthread -Wl,-Bdynamic")

kvr_build_ffmpeg_from_source("for Windows" nasm CONFIGURE ${_kvr_ffmpeg_configure})
