#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and starts the Korvanta Pedal Tuning Utility.
# With --demo it starts the same window against a simulated pedal unit.
set -euo pipefail
cd "$(dirname "$0")"
target=Korvanta_app
if [ "${1:-}" = "--demo" ]; then target=Korvanta_app_demo; shift; fi
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)" --target "$target"
exec "build/app/$target" "$@"
