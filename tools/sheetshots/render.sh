#!/usr/bin/env bash
# Builds sheetshots and renders the matchmaker sheet in each stage at twice its size into
# build/screenshots/sheet (or the folder given), at 390 by 844 and 375 by 667, in English, German
# and Chinese.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../shots/render.sh" sheetshots
out="${1:-$build/screenshots/sheet}"
QT_SCALE_FACTOR="${SCALE:-2}" shots_run "$out"
# The invitation prompt speaks the system's language: once per system language.
for locale in en_US.UTF-8 fr_FR.UTF-8 zh_CN.UTF-8; do
    QT_SCALE_FACTOR="${SCALE:-2}" LC_ALL="$locale" LANGUAGE= shots_run "$out" --invite
done
