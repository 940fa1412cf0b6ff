#!/usr/bin/env bash
# Builds sheetshots and renders the matchmaker sheet in each stage at twice its size into
# build/screenshots/sheet (or the folder given), at 390 by 844 and 375 by 667, in English, German
# and Chinese. A virtual X server gives Qt Quick real OpenGL (Mesa), as a phone would have.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${VELLMOOR_BUILD_DIR:-$root/build}"
out="${1:-$build/screenshots/sheet}"
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j "${VELLMOOR_JOBS:-3}" --target sheetshots
xvfb-run -a -s "-screen 0 1920x1800x24" env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="${SCALE:-2}" \
    "$build/tools/sheetshots/sheetshots" "$out"
# The invitation prompt speaks the system's language: once per system language.
for locale in en_US.UTF-8 fr_FR.UTF-8 zh_CN.UTF-8; do
    xvfb-run -a -s "-screen 0 1920x1800x24" env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="${SCALE:-2}" \
        LC_ALL="$locale" LANGUAGE= "$build/tools/sheetshots/sheetshots" "$out" --invite
done
