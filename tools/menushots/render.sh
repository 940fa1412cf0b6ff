#!/usr/bin/env bash
# Builds menushots and renders the main menu's scenes into build/screenshots/menu (or the folder
# given) at 390 by 844 and 375 by 667, under a virtual X server so that Qt Quick draws with OpenGL
# (Mesa) as on a device: the iris and the outlines are shader effects.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${VELLMOOR_BUILD_DIR:-$root/build}"
out="${1:-$build/screenshots/menu}"
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j "${VELLMOOR_JOBS:-3}" --target menushots
for size in "390 844" "375 667"; do
    xvfb-run -a -s "-screen 0 1200x1800x24" env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="${SCALE:-2}" \
        "$build/tools/menushots/menushots" "$out" $size
done
