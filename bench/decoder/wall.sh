#!/bin/sh
# wall.sh BUILD_DIR [STREAMS_DIR]: a wall of cameras, with skarndec_wall on the 1080p H.264
# stream: min(16, the machine's processors) instances on as many threads against one instance
# alone in the same run, on Linux (BUILD_DIR, the linux preset) and the DLL under Wine (the
# windows-i686 build, whose skarndec_wall is built when needed). Goal: the wall at 0.9 of N x
# one instance or better. The machine's load is printed before each run: the wall needs every
# core, so other work on the machine lowers it.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$1
streams=${2:-$build/bench-streams}
stream=$streams/h264-1080p.h264
seconds=${KVR_WALL_SECONDS:-5}
instances=$(nproc)
[ "$instances" -le 16 ] || instances=16
[ -f "$stream" ] || "$here/make-streams.sh" "$streams"

echo "load: $(uptime)"
"$build/bin/skarndec_wall" --instances="$instances" --seconds="$seconds" "$stream"

"$here/build-target.sh" windows-i686 skarndec_wall
wine_run=$root/build/windows-i686/wine-run
export WINEPREFIX=$root/build/windows-i686/wineprefix
[ -f "$WINEPREFIX/system.reg" ] || { "$wine_run" wineboot -i >/dev/null 2>&1; wineserver -w; }
echo "load: $(uptime)"
"$wine_run" "$root/build/windows-i686/bin/skarndec_wall.exe" --instances="$instances" \
    --seconds="$seconds" "$stream" | tr -d '\r'
