#!/bin/sh
# build-target.sh PRESET TARGET: configures the preset's build folder when needed and builds one
# target in it, quietly; on failure says where the log is and fails.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
preset=$1 target=$2
log=$root/build/$preset.$target.log
if ! (cd "$root" && cmake --preset "$preset" && cmake --build --preset "$preset" \
    -j "${KVR_JOBS:-$(nproc)}" --target "$target") >"$log" 2>&1; then
    echo "building $target for $preset failed (see $log)" >&2
    exit 1
fi
