#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the whole project with AddressSanitizer + UndefinedBehaviorSanitizer
# and with ThreadSanitizer, and runs the whole test suite in each tree.
#   fuzz/sanitizers.sh [asan|tsan|all]    (trees in build/asan and build/tsan)
set -euo pipefail
cd "$(dirname "$0")/.."
SRC=$PWD
JOBS=${JOBS:-$(nproc)}
WHICH=${1:-all}

COMMON=(-DCMAKE_BUILD_TYPE=Debug -DKORVANTA_WITH_DARKSTYLE=ON -DKORVANTA_TEST_TIME_SCALE=4)
# The Windows cross build runs uninstrumented code under Wine; the plain tree
# runs it once already.
SKIP='_win32$'

run_tree() {
  local name=$1 flags=$2
  cmake -S "$SRC" -B "build/$name" "${COMMON[@]}" \
    -DCMAKE_CXX_FLAGS="-O1 -g -fno-omit-frame-pointer $flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
  cmake --build "build/$name" --parallel "$JOBS"
  (cd "build/$name" && ctest --output-on-failure --no-tests=error --parallel "$JOBS" -E "$SKIP")
}

if [ "$WHICH" = asan ] || [ "$WHICH" = all ]; then
  # Full unwinding on malloc so that leak suppressions can match frames inside
  # Qt, which is built without frame pointers. The hidraw test runs under
  # umockdev-wrapper, whose preload library comes before the ASan runtime.
  export ASAN_OPTIONS="verify_asan_link_order=0:detect_leaks=1:fast_unwind_on_malloc=0:strict_string_checks=1:detect_stack_use_after_return=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$SRC/fuzz/lsan.supp:print_suppressions=0"
  run_tree asan "-fsanitize=address,undefined -fno-sanitize-recover=all"
  unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS
fi

if [ "$WHICH" = tsan ] || [ "$WHICH" = all ]; then
  # Reports go to files and do not change exit codes; tsan-check.py then fails
  # the run on every report in which both accesses are our own code (Qt is not
  # instrumented, see fuzz/tsan.supp).
  LOGS=$SRC/build/tsan/tsan-logs
  rm -rf "$LOGS" && mkdir -p "$LOGS"
  export TSAN_OPTIONS="halt_on_error=0:exitcode=0:log_path=$LOGS/tsan:second_deadlock_stack=1:suppressions=$SRC/fuzz/tsan.supp:print_suppressions=0"
  run_tree tsan "-fsanitize=thread"
  unset TSAN_OPTIONS
  python3 fuzz/tsan-check.py "$LOGS"
fi
