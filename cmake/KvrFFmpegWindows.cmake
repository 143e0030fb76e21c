# The Windows build's FFmpeg: Debian's source package cross-built as DLLs (avcodec, avutil,
# swscale) with only what the decoder uses, with x86 assembly. Sets what
# kvr_build_ffmpeg_from_source sets.
include(${CMAKE_CURRENT_LIST_DIR}/KvrFFmpegFromSource.cmake)

set(_kvr_ffmpeg_configure
    --enable-cross-compile --cross-prefix=i686-w64-mingw32- --cc=${CMAKE_C_COMPILER}
    --arch=x86 --target-os=mingw32 --disable-everything
    --enable-decoder=h264,mpeg4,mjpeg --enable-parser=h264,mpeg4video,mjpeg --enable-swscale
    --disable-programs --disable-doc --disable-avformat --disable-avdevice --disable-avfilter
    --disable-swresample --disable-postproc --disable-network --enable-shared --disable-static
    # The compiler's runtime linked in (after the objects that need it), so the DLLs import only
    # system DLLs.
    --extra-ldflags=-static-libgcc "--extra-libs=-Wl,-Bstatic -lwinpthread -Wl,-Bdynamic")

kvr_build_ffmpeg_from_source("for Windows" nasm CONFIGURE ${_kvr_ffmpeg_configure})
