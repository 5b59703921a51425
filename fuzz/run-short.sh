#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets (clang) and runs each for a short, bounded time
# from its seed corpus. Any crash fails the run; the input is left in
# build/fuzz/artifacts/.
#   fuzz/run-short.sh [seconds per target, default 20]
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-20}
source fuzz/targets.sh

fuzz_build "${FUZZ_TARGETS[@]}"
mkdir -p build/fuzz/artifacts
for target in "${FUZZ_TARGETS[@]}"; do
  corpus=fuzz/corpus/${target#fuzz_}
  # New inputs go to a scratch directory; the committed seeds stay as they are.
  scratch=$(mktemp -d)
  echo "fuzz: $target for ${SECONDS_EACH}s"
  if ! "build/fuzz/$target" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=4096 $(fuzz_args "$target") \
       -print_final_stats=1 -artifact_prefix=build/fuzz/artifacts/ "$scratch" "$corpus" \
       >"build/fuzz/$target.log" 2>&1; then
    tail -n 60 "build/fuzz/$target.log"
    rm -rf "$scratch"
    echo "fuzz: $target FAILED" >&2
    exit 1
  fi
  grep -E '^stat::number_of_executed_units' "build/fuzz/$target.log" || true
  rm -rf "$scratch"
done
echo "fuzz: all targets ran clean"
