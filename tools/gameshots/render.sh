#!/usr/bin/env bash
# Builds gameshots and renders the game screen's pictures into shots/game (or the folder given).
# Options after the folder go to the tool, e.g. `--languages en,fr,zh-Hans`.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../shots/render.sh" gameshots
out="${1:-$root/shots/game}"
shots_run "$out" "${@:2}"
# The disconnect alert speaks the system's language: once per system language.
for locale in en_US.UTF-8 fr_FR.UTF-8 zh_CN.UTF-8; do
    LC_ALL="$locale" LANGUAGE= shots_run "$out" --alerts
done
