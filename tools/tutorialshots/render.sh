#!/usr/bin/env bash
# Builds tutorialshots and renders the tutorial's pictures into shots/tutorial (or the folder given),
# under a virtual X server so shader effects draw (see ui/README.md).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${VELLMOOR_BUILD_DIR:-$root/build}"
out="${1:-$root/shots/tutorial}"
bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${VELLMOOR_JOBS:-3}" --target tutorialshots
xvfb-run -a -s "-screen 0 1920x1600x24" env QT_QPA_PLATFORM=xcb "$build/tools/tutorialshots/tutorialshots" "$out"
