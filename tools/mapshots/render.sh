#!/usr/bin/env bash
# Builds mapshots and renders the map pages and the credits card at twice their size into
# build/screenshots/maps (or the folder given), at 390 by 844 and 375 by 667.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../shots/render.sh" mapshots
out="${1:-$build/screenshots/maps}"
QT_SCALE_FACTOR="${SCALE:-2}" shots_run "$out"
