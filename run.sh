#!/usr/bin/env bash
# Installs what is missing, builds, and starts the Korvanta Pedal Tuning Utility.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)" --target Korvanta_app
exec build/app/Korvanta_app "$@"
