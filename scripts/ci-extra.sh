#!/usr/bin/env bash
# Quick runs of every benchmark (to prove they build and run), of the start-up meter and of the fuzz
# targets.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELLMOOR_BUILD_DIR:-$root/build}"
for bench in "$build"/bench/bench_*; do
  [ -f "$bench" ] && [ -x "$bench" ] || continue
  echo "-- $(basename "$bench")"
  "$bench" --benchmark_min_time=0.01
done
# Start-up time and memory against an empty window: reported in the log so a regression shows,
# never a reason to fail.
echo "-- start-up time and memory"
bash "$root/tools/startupmeter/measure.sh" --rounds 1 --games 3 || echo "startupmeter could not measure (reported only)"
if [ -x "$root/scripts/fuzz.sh" ]; then
  bash "$root/scripts/fuzz.sh" 30
fi
