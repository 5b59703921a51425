#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Regenerates docs/screenshots/: starts the demo (simulated pedal set, pedals
# moving) in a 1280x1024 Xvfb screen and saves the pictures the README shows.
# With --all it saves every language at 951x742, 900x600 and the minimum size,
# both pages, connected, absent and without access (for looking, not for the
# README), and the same again on a 1920x1080 screen scaled by 1.5 (in
# DIR/scale-1.5; there the first size is the one the window starts at).
# --scale S takes one run on a 1920x1080 screen scaled by S instead.
#   tools/screenshots.sh [--all] [--scale S] [output dir, default docs/screenshots]
set -euo pipefail
cd "$(dirname "$0")/.."
ALL=()
SCALES=(1)
while [ $# -gt 0 ]; do
  case "$1" in
    --all) ALL=(--all); SCALES=(1 1.5); shift ;;
    --scale) SCALES=("$2"); shift 2 ;;
    *) break ;;
  esac
done
OUT=${1:-docs/screenshots}
BUILD=${BUILD:-build/screenshots}
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (apt-get install xvfb xauth)" >&2; exit 1; }

cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)" --target korvanta_screenshots >/dev/null
for scale in "${SCALES[@]}"; do
  dir=$OUT
  screen=1280x1024x24
  if [ "$scale" != 1 ]; then
    screen=1920x1080x24
    if [ ${#ALL[@]} -gt 0 ] || [ "$OUT" = docs/screenshots ]; then dir=$OUT/scale-$scale; fi
  fi
  mkdir -p "$dir"
  env -u QT_QPA_PLATFORM LANG=en_GB.UTF-8 LC_ALL= LANGUAGE= QT_SCALE_FACTOR="$scale" \
    xvfb-run -a -s "-screen 0 $screen" "$BUILD/bench/korvanta_screenshots" "$dir" "${ALL[@]}"
done
