#!/usr/bin/env bash
# Builds heartshots and renders the hearts screens at twice their size into build/screenshots/hearts
# (or the folder given).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../shots/render.sh" heartshots
out="${1:-$build/screenshots/hearts}"
QT_SCALE_FACTOR="${SCALE:-2}" shots_run "$out"
