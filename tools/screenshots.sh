#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Regenerates docs/screenshots/: starts the demo (simulated pedal set, pedals
# moving) in a 1280x1024 Xvfb screen and saves the pictures the README shows.
# With --all it saves every language at 951x742, 900x600 and the minimum size,
# every page, connected, absent and without access (for looking, not for the README).
#   tools/screenshots.sh [--all] [output dir, default docs/screenshots]
set -euo pipefail
cd "$(dirname "$0")/.."
ALL=()
if [ "${1:-}" = "--all" ]; then ALL=(--all); shift; fi
OUT=${1:-docs/screenshots}
BUILD=${BUILD:-build/screenshots}
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (apt-get install xvfb xauth)" >&2; exit 1; }

cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)" --target korvanta_screenshots >/dev/null
mkdir -p "$OUT"
env -u QT_QPA_PLATFORM LANG=en_GB.UTF-8 LC_ALL= LANGUAGE= \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$BUILD/bench/korvanta_screenshots" "$OUT" "${ALL[@]}"
