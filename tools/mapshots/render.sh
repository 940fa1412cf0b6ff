#!/usr/bin/env bash
# Builds mapshots and renders the map pages and the credits card at twice their size into
# build/screenshots/maps (or the folder given), at 390 by 844 and 375 by 667. A virtual X server
# gives Qt Quick real OpenGL (Mesa), so shader effects (the seal's iris, outlines) are drawn.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${VELLMOOR_BUILD_DIR:-$root/build}"
out="${1:-$build/screenshots/maps}"
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j "${VELLMOOR_JOBS:-3}" --target mapshots
xvfb-run -a -s "-screen 0 1920x1800x24" env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="${SCALE:-2}" \
    "$build/tools/mapshots/mapshots" "$out"
