#!/usr/bin/env bash
# Builds menushots and renders the main menu's scenes into build/screenshots/menu (or the folder
# given) at 390 by 844 and 375 by 667, at twice their size.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../shots/render.sh" menushots
out="${1:-$build/screenshots/menu}"
for size in "390 844" "375 667"; do
    QT_SCALE_FACTOR="${SCALE:-2}" shots_run "$out" $size
done
