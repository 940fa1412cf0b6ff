#!/usr/bin/env bash
# Builds gameshots and renders the game screen's pictures into shots/game (or the folder given),
# under a virtual X server so shader effects draw (see ui/README.md). Options after the folder go to
# the tool, e.g. `--languages en,fr,zh-Hans`.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${VELLMOOR_BUILD_DIR:-$root/build}"
out="${1:-$root/shots/game}"
bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${VELLMOOR_JOBS:-3}" --target gameshots
xvfb-run -a -s "-screen 0 1920x1600x24" env QT_QPA_PLATFORM=xcb "$build/tools/gameshots/gameshots" "$out" "${@:2}"
# The disconnect alert speaks the system's language: once per system language.
for locale in en_US.UTF-8 fr_FR.UTF-8 zh_CN.UTF-8; do
    xvfb-run -a -s "-screen 0 1920x1600x24" env QT_QPA_PLATFORM=xcb LC_ALL="$locale" LANGUAGE= \
        "$build/tools/gameshots/gameshots" "$out" --alerts
done
