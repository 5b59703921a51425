# The libFuzzer targets; each has its seeds in fuzz/corpus/<name without fuzz_>.
FUZZ_TARGETS=(fuzz_report_handler)
