#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh --test
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)"
cd build
ctest --output-on-failure --parallel "$(nproc)"
cd ..
# The package installed on a clean Debian 12 root, the whole suite under
# AddressSanitizer+UBSan and under ThreadSanitizer, and a short run of every
# fuzz target. KORVANTA_QUICK=1 stops after the plain suite above.
if [ "${KORVANTA_QUICK:-0}" != 1 ]; then
  BUILD=build/package packaging/smoke-install.sh --chroot
  fuzz/sanitizers.sh all
  fuzz/run-short.sh 20
fi
