#!/usr/bin/env bash
# Start-up time and memory of the application against an empty Qt Quick window of its size, first
# offscreen (Qt Quick's software renderer here: no GL context), then under a virtual X server with
# Mesa, where both choose Qt Quick's software renderer too (OpenGL there is only Mesa's software
# rasteriser) and the floor is measured drawn with OpenGL as well. Arguments go to startupmeter
# (see main.cpp), e.g. --rounds 1 --games 3.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${VELLMOOR_BUILD_DIR:-$root/build}"
if [ ! -f "$build/build.ninja" ]; then
  bash "$root/scripts/deps.sh"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j "${VELLMOOR_JOBS:-3}" --target vellmoor startupmeter startupfloor >/dev/null
meter="$build/tools/startupmeter/startupmeter"

echo "== offscreen"
QT_QPA_PLATFORM=offscreen "$meter" "$@"
echo
echo "== Xvfb, Mesa"
xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$meter" "$@"
