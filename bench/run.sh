#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks (Release) and runs them all under the offscreen platform
# and under Xvfb (when xvfb-run is installed); prints one Markdown table, each
# figure beside its reference from the same run, and keeps it in
# build/bench/bench/results.md. Figures only: nothing fails on a time.
#   bench/run.sh [startup|resize|cpu|cpuwindow|cputrace|stalls|latency|drag|memory ...]
#   KORVANTA_BENCH_PLATFORMS="offscreen" bench/run.sh
#   BUILD=build-perf BUILD_TYPE=RelWithDebInfo bench/run.sh    # another tree, symbols for perf
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build/bench}
BUILD_TYPE=${BUILD_TYPE:-Release}
WHICH=("$@")
[ ${#WHICH[@]} -gt 0 ] || WHICH=(startup stalls cpuwindow cputrace resize cpu memory latency drag)

cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE="$BUILD_TYPE" -DBUILD_TESTING=OFF >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)" \
  --target korvanta_bench bench_child_tool bench_child_bare bench_child_bars >/dev/null

PLATFORMS=${KORVANTA_BENCH_PLATFORMS:-}
if [ -z "$PLATFORMS" ]; then
  PLATFORMS=offscreen
  if command -v xvfb-run >/dev/null; then PLATFORMS="offscreen xvfb"; fi
fi
B="$BUILD/bench/korvanta_bench"
run() {
  if [ "$PLATFORM" = xvfb ]; then
    env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1920x1080x24" "$B" "$@" 2>>"$BUILD/bench/stderr.log"
  else
    QT_QPA_PLATFORM=offscreen "$B" "$@" 2>>"$BUILD/bench/stderr.log"
  fi
}

OUT="$BUILD/bench/results.md"
: >"$BUILD/bench/stderr.log"
{
  cpu=$(lscpu | sed -n 's/^Model name: *//p' | head -n1)
  echo "Machine: ${cpu:-unknown CPU}, $(nproc) cores, $(free -g | awk '/^Mem:/ {print $2}') GiB;" \
       "$(. /etc/os-release && echo "$PRETTY_NAME"), kernel $(uname -r), Qt $(pkg-config --modversion Qt5Core);" \
       "load average at start $(cut -d' ' -f1-3 /proc/loadavg); $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo
  echo "| Figure | Platform | Tool | Reference, same run | Ratio | Goal | Notes |"
  echo "|---|---|---|---|---|---|---|"
  for w in "${WHICH[@]}"; do
    for PLATFORM in $PLATFORMS; do
      case "$w" in
        startup) run startup 21 ;;
        stalls)  run stalls 5 ;;
        cpuwindow) run cpuwindow 100 10 3 ;;
        cputrace) run cputrace 100 10 3; run cputrace 1000 10 3 ;;
        resize)  run resize 41 ;;
        cpu)     run cpu 100 20; run cpu 1000 20; run cpu 0 5 ;;
        latency) run latency 100 10; run latency 1000 10 ;;
        drag)    run drag 41 ;;
        memory)  run memory 10 ;;
        *) echo "unknown benchmark $w" >&2; exit 2 ;;
      esac
    done
  done
} | tee "$OUT"
