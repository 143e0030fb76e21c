#!/bin/sh
# compare-cli.sh BUILD_DIR [STREAMS_DIR]: with hyperfine, the decoder tool against the ffmpeg
# command line on the same files, both single-threaded and writing nothing:
#   skarndecode --null FILE                       (no --framemd5, no video written)
#   ffmpeg -threads 1 -filter_threads 1 -f DEMUXER -i FILE -f null -
# plus the tool writing YUV4MPEG2 to /dev/null, for scale. Goal: the tool at least as fast.
# For a 4:2:2 or 4:4:4 JPEG stream, which the library converts to 4:2:0, ffmpeg is also asked
# for the same conversion (-sws_flags area -pix_fmt yuvj420p), so both do the same work.
set -eu
build=$1
streams=${2:-$build/bench-streams}
tool=$build/bin/skarndecode
for need in hyperfine ffmpeg; do
    command -v $need >/dev/null 2>&1 || { echo "compare-cli.sh: $need is not installed" >&2; exit 1; }
done
[ -x "$tool" ] || { echo "compare-cli.sh: no $tool (build the linux preset first)" >&2; exit 1; }
pin=""
command -v taskset >/dev/null 2>&1 && pin="taskset -c 1"
out=$build/bench-cli
mkdir -p "$out"
for f in "$streams"/*.h264 "$streams"/*.m4v "$streams"/*.mjpeg; do
    [ -f "$f" ] || continue
    case $f in *.h264) demuxer=h264 ;; *.m4v) demuxer=m4v ;; *.mjpeg) demuxer=mjpeg ;; esac
    name=$(basename "$f")
    ffmpeg="$pin ffmpeg -nostdin -hide_banner -loglevel error -threads 1 -filter_threads 1"
    set -- -n "skarndecode --null" "$pin $tool --null $f" \
        -n "ffmpeg -threads 1 -f null" "$ffmpeg -f $demuxer -i $f -f null -" \
        -n "skarndecode -o /dev/null (y4m)" "$pin $tool -o /dev/null $f"
    case $name in *422* | *444*)
        set -- "$@" -n "ffmpeg -threads 1 -sws_flags area -pix_fmt yuvj420p -f null" \
            "$ffmpeg -f $demuxer -i $f -sws_flags area -pix_fmt yuvj420p -f null -" ;;
    esac
    echo "== $name"
    hyperfine --style basic --warmup 2 --runs 10 --export-markdown "$out/$name.md" "$@"
    # The tool's mean time over ffmpeg's, from the table (one unit for every row).
    awk -F'|' -v name="$name" '
        /^\| `skarndecode --null`/ { split($3, t, " "); tool = t[1] }
        /^\| `ffmpeg -threads 1 -f null`/ { split($3, t, " "); ffmpeg = t[1] }
        /^\| Command/ { unit = $3; sub(/^ *Mean \[/, "", unit); sub(/\] *$/, "", unit) }
        END {
            if (ffmpeg > 0)
                printf "ratio decoder/tool-vs-ffmpeg/%s %.3f ffmpeg -threads 1 -f null " \
                    "(%s %s, mean); the tool'"'"'s time over it\n", name, tool / ffmpeg, ffmpeg, unit
        }
    ' "$out/$name.md"
done
echo "markdown tables: $out/"
