# SPDX-License-Identifier: MIT
# The libFuzzer targets; each has its seeds in fuzz/corpus/<name without fuzz_>.
FUZZ_TARGETS=(fuzz_report_handler fuzz_config_file fuzz_record_text)

# Extra libFuzzer flags per target.
fuzz_args() {
  case "$1" in
    fuzz_config_file) echo "-max_len=1048576 -len_control=0" ;;
    *) echo "" ;;
  esac
}

# No leak checks on the build's own tools.
fuzz_build() {
  cmake -S fuzz -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug >/dev/null
  ASAN_OPTIONS=detect_leaks=0 cmake --build build/fuzz --parallel "$(nproc)" --target "$@"
}

export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan-fuzz.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
