#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds everything, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh --test
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)"
cd build
ctest --output-on-failure --parallel "$(nproc)"
cd ..
# The same suite built with Qt 6; the Qt-free Windows core build ran above.
cmake -S . -B build-qt6 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANTA_QT_MAJOR=6
cmake --build build-qt6 --parallel "$(nproc)"
cd build-qt6
ctest --output-on-failure --parallel "$(nproc)" -E '_win32$'
cd ..
# The package of each build installed on a clean Debian 12 root, the whole
# suite under AddressSanitizer+UBSan and under ThreadSanitizer, and a short run
# of every fuzz target. KORVANTA_QUICK=1 stops after the two plain suites above.
if [ "${KORVANTA_QUICK:-0}" != 1 ]; then
  BUILD=build/package packaging/smoke-install.sh --chroot
  BUILD=build-qt6/package KORVANTA_QT_MAJOR=6 packaging/smoke-install.sh --chroot
  fuzz/sanitizers.sh all
  fuzz/run-short.sh 20
fi
