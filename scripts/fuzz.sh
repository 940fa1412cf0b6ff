#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for the given seconds
# (default 30), starting from the seeds in fuzz/corpus/<target without "fuzz_">/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-30}"
build="${VELLMOOR_FUZZ_BUILD_DIR:-$root/build-fuzz}"
jobs="${VELLMOOR_JOBS:-$(nproc)}"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELLMOOR_PLAIN_ONLY=ON -DVELLMOOR_FUZZ=ON -DBUILD_TESTING=OFF -DVELLMOOR_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in "$build"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  seeds="$root/fuzz/corpus/${name#fuzz_}"
  # New inputs go to the build folder; the checked-in seeds stay small.
  work="$build/corpus/${name#fuzz_}"
  mkdir -p "$work" "$seeds"
  options=(-max_total_time="$seconds" -max_len=4096 -print_final_stats=1)
  dictionary="$root/fuzz/${name#fuzz_}.dict"
  [ -f "$dictionary" ] && options+=(-dict="$dictionary")
  echo "-- $name for ${seconds}s"
  "$target" "${options[@]}" "$work" "$seeds"
done
