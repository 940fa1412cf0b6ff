#!/usr/bin/env bash
# Builds the kit sheet tool and renders its PNG sheets into shots/ (or the folder given).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../shots/render.sh" kitsheet
out="${1:-$root/shots}"
shots_run "$out"
