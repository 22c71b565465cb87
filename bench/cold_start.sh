#!/bin/sh
# Whole-process cold start: a fresh data folder, the studio loaded, its first frame drawn
# and written, then the end (bench/cold_start.txt), five times; and the bare program that
# only starts and ends, for what the process costs before the game does anything.
#   bench/cold_start.sh [BUILD_DIR]
set -eu
build=$(cd "${1:-build/release}" && pwd)
script=$(cd "$(dirname "$0")" && pwd)/cold_start.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'quit\n' > "$work/quit.txt"
for run in 1 2 3 4 5; do
    mkdir -p "$work/$run" && cd "$work/$run"
    /usr/bin/time -f "first studio frame: %e s wall, %U s user, %M KB peak" \
        "$build/twinkleling" --headless --data-dir . --config-dir . --script "$script" > /dev/null
done
cd "$work"
/usr/bin/time -f "start and quit only: %e s wall, %M KB peak" \
    "$build/twinkleling" --headless --data-dir "$work" --config-dir "$work" --script "$work/quit.txt" > /dev/null
