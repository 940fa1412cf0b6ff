#!/usr/bin/env bash
# Builds tutorialshots and renders the tutorial's pictures into shots/tutorial (or the folder given).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../shots/render.sh" tutorialshots
out="${1:-$root/shots/tutorial}"
shots_run "$out"
