#!/bin/sh
# run.sh BUILD_DIR: skarn's requests under Wine, for ./dev bench, which runs the Linux build's
# bench_skarn itself.
exec "$(dirname "$0")/windows.sh"
