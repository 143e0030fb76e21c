#!/bin/sh
# run.sh BUILD_DIR: the decoder benchmark, whole: makes the streams into BUILD_DIR/bench-streams
# (once), runs skarndec_bench over them (Google Benchmark, then the paired summary: pictures per
# second through the library and through a plain libavcodec loop, their ratio, allocations per
# picture), then compare-cli.sh (the tool against ffmpeg, with hyperfine), then
# compare-windows.sh (the Windows DLL under Wine against the 32-bit Linux library), then wall.sh
# (a wall of 1080p H.264 decoders against one alone, on Linux and under Wine).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$1
bench=$build/bin/skarndec_bench
[ -x "$bench" ] || { echo "run.sh: no $bench (the linux preset builds it)" >&2; exit 1; }
"$here/make-streams.sh" "$build/bench-streams"
pin=""
command -v taskset >/dev/null 2>&1 && pin="taskset -c 1"
$pin "$bench" --streams="$build/bench-streams" --paired_seconds=8 --benchmark_color=false
"$here/compare-cli.sh" "$build"
"$here/compare-windows.sh" "$build/bench-streams"
"$here/wall.sh" "$build"
