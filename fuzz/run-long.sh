#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs each libFuzzer target for longer, on all cores, growing a working
# corpus under build/fuzz/corpus-<target> (seeded from fuzz/corpus/).
#   fuzz/run-long.sh [seconds per target, default 1800] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-1800}
shift || true
source fuzz/targets.sh
[ $# -gt 0 ] && FUZZ_TARGETS=("$@")

fuzz_build "${FUZZ_TARGETS[@]}"
mkdir -p build/fuzz/artifacts
for target in "${FUZZ_TARGETS[@]}"; do
  work=build/fuzz/corpus-${target#fuzz_}
  mkdir -p "$work"
  echo "fuzz: $target for ${SECONDS_EACH}s on $(nproc) jobs, corpus $work"
  "build/fuzz/$target" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=4096 $(fuzz_args "$target") \
    -fork="$(nproc)" -ignore_crashes=0 -print_final_stats=1 \
    -artifact_prefix=build/fuzz/artifacts/ "$work" "fuzz/corpus/${target#fuzz_}"
done
echo "fuzz: done; new crashes (if any) are in build/fuzz/artifacts/"
[ $# -gt 0 ] || fuzz/soak-long.sh "$SECONDS_EACH"   # the window soak as long, unless targets were named
