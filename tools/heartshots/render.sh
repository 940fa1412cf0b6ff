#!/usr/bin/env bash
# Builds heartshots and renders the hearts screens at twice their size into build/screenshots/hearts
# (or the folder given). A virtual X server gives Qt Quick real OpenGL (Mesa), so the shader effects
# are drawn; the offscreen platform would fall back to the software renderer, which skips them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${VELLMOOR_BUILD_DIR:-$root/build}"
out="${1:-$build/screenshots/hearts}"
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j "${VELLMOOR_JOBS:-3}" --target heartshots
xvfb-run -a -s "-screen 0 1920x1800x24" env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="${SCALE:-2}" \
    "$build/tools/heartshots/heartshots" "$out"
