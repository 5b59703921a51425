#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them all; prints a Markdown table
# and keeps it in build/bench/results.md. Figures only: nothing passes or fails
# on a time.
#   bench/run.sh [startup|resize|cpu|latency|drag|memory ...]
# Runs under Xvfb (the xcb platform, as on a desktop) when xvfb-run is there,
# else under the offscreen platform; KORVANTA_BENCH_PLATFORM=offscreen forces it.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build/bench}
WHICH=("$@")
[ ${#WHICH[@]} -gt 0 ] || WHICH=(startup resize cpu latency drag memory)

cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)" --target korvanta_bench bench_child_tool bench_child_bare >/dev/null

PLATFORM=${KORVANTA_BENCH_PLATFORM:-}
if [ -z "$PLATFORM" ]; then
  if command -v xvfb-run >/dev/null; then PLATFORM=xvfb; else PLATFORM=offscreen; fi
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
       "platform $PLATFORM; $(date -u +%Y-%m-%d)"
  echo
  echo "| Benchmark | Figure | Notes |"
  echo "|---|---|---|"
  for w in "${WHICH[@]}"; do
    case "$w" in
      startup) run startup 21 ;;
      resize)  run resize 41 ;;
      cpu)     run cpu 0 10; run cpu 100 10; run cpu 1000 10 ;;
      latency) run latency 100 10; run latency 1000 10 ;;
      drag)    run drag 41 ;;
      memory)  run memory 10 ;;
      *) echo "unknown benchmark $w" >&2; exit 2 ;;
    esac
  done
} | tee "$OUT"
