// SPDX-License-Identifier: MIT
#pragma once
// A failed invariant stops the fuzzer at once, with the input that broke it.
#define CHECK(cond)                                                                                \
    do {                                                                                           \
        if (!(cond))                                                                               \
            __builtin_trap();                                                                      \
    } while (0)
