# The fuzz build's FFmpeg: the same Debian source package the Windows build cross-compiles,
# built as static PIC libraries (avcodec, avutil, swscale) with only what the decoder uses,
# compiled with the fuzzer's coverage and the sanitizers so libFuzzer sees the decoders' branches
# and a bad read inside them is caught. Assembly is off: the sanitizers and the coverage see only
# C, and the C routines are the ones worth exploring. Sets what kvr_build_ffmpeg_from_source
# sets.
include(${CMAKE_CURRENT_LIST_DIR}/KvrFFmpegFromSource.cmake)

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

kvr_build_ffmpeg_from_source("for fuzzing" CONFIGURE ${_kvr_ffmpeg_configure})
