#!/usr/bin/env bash
# Builds the kit sheet tool and renders its PNG sheets into shots/ (or the folder given).
# Qt Quick's offscreen platform has no OpenGL here, so it would fall back to the software
# renderer, which draws no shader effects (glow, shadow, masks). A virtual X server with Mesa's
# llvmpipe gives real OpenGL instead.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${VELLMOOR_BUILD_DIR:-$root/build}"
out="${1:-$root/shots}"
bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${VELLMOOR_JOBS:-3}" --target kitsheet
xvfb-run -a -s "-screen 0 1920x1600x24" env QT_QPA_PLATFORM=xcb "$build/tools/kitsheet/kitsheet" "$out"
