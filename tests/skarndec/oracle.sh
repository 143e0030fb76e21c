#!/bin/sh
# oracle.sh TOOL FIXTURE CODEC PIX_FMT ORACLE [REFERENCE_DECODE]
# Compares `TOOL --framemd5 FIXTURE` with the oracle's framemd5 of the same stream, whole:
#   ffmpeg     the ffmpeg command line (-pix_fmt PIX_FMT: yuv420p, or yuvj420p for full-range
#              JPEG, where yuv420p would convert the range and every line would differ);
#   reference  libavcodec's own decode of the whole stream in this build (REFERENCE_DECODE).
# CODEC: h264, mpeg4 or mjpeg. Exit 77 (skipped) when the oracle is ffmpeg and it is absent.
# RUN, when set, runs the build's programs (Wine, for the Windows build). SWS_FLAGS, when set,
# are ffmpeg's -sws_flags: "area" for 4:2:2 and 4:4:4 JPEG, whose 4:2:0 chroma the decoder makes
# as the mean of the samples each one covers, which is what libswscale's area filter gives.
set -u
tool=$1 fixture=$2 codec=$3 pix_fmt=$4 oracle=$5 reference=${6:-}
run=${RUN:-}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

$run "$tool" --codec "$codec" --framemd5 "$fixture" >"$out/tool.txt" || {
    echo "skarndecode failed on $fixture"; exit 1; }
case $oracle in
ffmpeg)
    if ! command -v ffmpeg >/dev/null 2>&1; then
        echo "SKIPPED: the ffmpeg command is not installed (./dev setup installs it)"
        exit 77
    fi
    case $codec in h264) demuxer=h264 ;; mpeg4) demuxer=m4v ;; mjpeg) demuxer=mjpeg ;; esac
    set -- ffmpeg -nostdin -hide_banner -loglevel error -threads 1 -f "$demuxer" -i "$fixture" \
        ${SWS_FLAGS:+-sws_flags "$SWS_FLAGS"} -pix_fmt "$pix_fmt" -flags +bitexact \
        -fflags +bitexact -f framemd5 -
    ;;
reference)
    case $codec in h264) n=1 ;; mpeg4) n=2 ;; mjpeg) n=3 ;; esac
    set -- $run "$reference" "$fixture" "$n"
    ;;
esac
"$@" >"$out/oracle.txt" || { echo "the oracle failed: $*"; exit 1; }
if ! diff -u "$out/oracle.txt" "$out/tool.txt"; then
    echo "skarndecode --framemd5 $fixture differs from: $*"
    exit 1
fi
echo "$(grep -c '^0,' "$out/tool.txt") pictures of $fixture match: $*"
