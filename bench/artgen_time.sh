#!/bin/sh
# Whole-run timing of the art and sound pack generator, from scratch: on all
# cores, then on two (the budget: at most 2 minutes and 150 MB on two cores).
#   bench/artgen_time.sh [BUILD_DIR]
set -eu
build=${1:-build/release}
cmake --build "$build" --target artgen > /dev/null
generator="$build/tools/artgen/artgen"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
/usr/bin/time -f "all cores: %e s wall, %U s cpu, %M KB peak memory" "$generator" "$out/all"
/usr/bin/time -f "two cores: %e s wall, %U s cpu, %M KB peak memory" taskset -c 0,1 "$generator" "$out/two"
du -sb "$out/two" | awk '{ printf "pack size: %.1f MB\n", $1 / 1048576 }'
