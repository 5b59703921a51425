#!/usr/bin/env bash
# Installs what is missing, builds, and starts the tool against a simulated
# pedal unit (for anyone without the pedal set).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)" --target Korvanta_app_demo
exec build/app/Korvanta_app_demo "$@"
