#!/bin/sh
# windows.sh: bench_skarn of the windows-i686 build under Wine, where the requests are measured
# against a real Win32 event round trip. Builds it when needed.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
log=$root/build/windows-i686.bench_skarn.log
if ! (cd "$root" && cmake --preset windows-i686 && cmake --build --preset windows-i686 \
    --target bench_skarn) >"$log" 2>&1; then
    echo "windows.sh: building bench_skarn for windows-i686 failed (see $log)" >&2
    exit 1
fi
export WINEPREFIX=$root/build/windows-i686/wineprefix
wine_run=$root/build/windows-i686/wine-run
[ -f "$WINEPREFIX/system.reg" ] || { "$wine_run" wineboot -i >/dev/null 2>&1; wineserver -w; }
"$wine_run" "$root/build/windows-i686/bin/bench_skarn.exe" | tr -d '\r'
