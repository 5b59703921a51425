#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the window soak (bench/tst_soak windowUnderRandomFaults) again and again
# with random seeds, one run after another, printing each seed and whether it
# passed. A failing run's output is kept as build/soak/failures/seed-<seed>.txt;
# rerun it with KORVANTA_SOAK_SEED=<seed> KORVANTA_SOAK_ROUNDS=<rounds>.
#   fuzz/soak-long.sh [seconds in all, default 1800] [rounds per run, default 300]
set -euo pipefail
cd "$(dirname "$0")/.."
TOTAL_SECONDS=${1:-1800}
ROUNDS=${2:-300}

cmake -S . -B build/soak -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/soak --parallel "$(nproc)" --target tst_soak
mkdir -p build/soak/failures

export QT_QPA_PLATFORM=offscreen KORVANTA_SOAK_ROUNDS="$ROUNDS"
# A round takes well under a second on average; Qt Test's own limit is five minutes.
export QTEST_FUNCTION_TIMEOUT=$(( (ROUNDS * 3 + 600) * 1000 ))
runs=0 failed=0
end=$(( SECONDS + TOTAL_SECONDS ))
while [ "$SECONDS" -lt "$end" ]; do
  seed=$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')
  out=build/soak/failures/seed-$seed.txt
  runs=$((runs + 1))
  if build/soak/bench/tst_soak windowUnderRandomFaults -o "$out",txt >/dev/null 2>&1; then
    rm -f "$out"
    echo "soak: seed $seed passed $ROUNDS rounds"
  else
    failed=$((failed + 1))
    echo "soak: seed $seed FAILED: $(grep -m1 -E '^(FAIL|QFATAL)' "$out" | cut -c1-2000)"
  fi
done
echo "soak: $runs runs of $ROUNDS rounds, $failed failed; their output is in build/soak/failures/"
[ "$failed" -eq 0 ]
