#!/bin/sh
# compare-windows.sh STREAMS_DIR: pictures per second of skarndec.dll under Wine (the
# windows-i686 build) against the native 32-bit Linux library (the linux-i686 build) on the same
# streams in the same run, with skarndec_rate, one packet per picture, each pinned to the same
# core; the two take each stream in turn. Builds skarndec_rate in both build folders when needed.
# Goal: Windows at 0.9 of Linux or better at 1080p H.264.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
streams=$1
seconds=${KVR_RATE_SECONDS:-3}
for preset in linux-i686 windows-i686; do
    "$here/build-target.sh" "$preset" skarndec_rate
done
linux=$root/build/linux-i686/bin/skarndec_rate
wine_run=$root/build/windows-i686/wine-run
windows=$root/build/windows-i686/bin/skarndec_rate.exe
export WINEPREFIX=$root/build/windows-i686/wineprefix
[ -f "$WINEPREFIX/system.reg" ] || { "$wine_run" wineboot -i >/dev/null 2>&1; wineserver -w; }
pin=""
command -v taskset >/dev/null 2>&1 && pin="taskset -c 1"

ratios=""
printf '%-20s %14s %14s %7s\n' stream "linux-i686" "windows (Wine)" ratio
for f in "$streams"/*.h264 "$streams"/*.m4v "$streams"/*.mjpeg; do
    [ -f "$f" ] || continue
    l=$($pin "$linux" --seconds="$seconds" "$f" 2>/dev/null | awk '{ print $2 }')
    w=$($pin "$wine_run" "$windows" --seconds="$seconds" "$f" 2>/dev/null | tr -d '\r' |
        awk '{ print $2 }')
    ratio=$(awk -v l="$l" -v w="$w" 'BEGIN { if (l > 0) printf "%.2f", w / l; else print "-" }')
    printf '%-20s %14s %14s %7s\n' "$(basename "$f")" "$l" "$w" "$ratio"
    ratios="${ratios}ratio decoder/windows-vs-linux/$(basename "$f") $ratio the 32-bit Linux library \
($l pictures/s, one core); the DLL's rate under Wine over it
"
done
echo "(pictures per second, one core; the Windows FFmpeg DLLs are built with x86 assembly)"
printf '%s' "$ratios"
