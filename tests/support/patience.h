// SPDX-License-Identifier: MIT
// How long a test waits for something that should happen; only a failing wait ever reaches it.
#pragma once

// Generous, because the sanitizer runs share the machine with every other
// test program at once.
constexpr int Patience = 60000;   // ms
