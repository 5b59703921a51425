// SPDX-License-Identifier: MIT
#pragma once
// The six preset response curves, knot 0 to knot 15. The window applies them
// and the icon generator draws the preset buttons' pictures from them, so the
// two can never disagree. Plain C++: the generator builds without the library.

#include <cstdint>

#include "device/scale.h"

enum CurvePreset { PresetLinear, PresetArctg, PresetExp1, PresetExp2, PresetTg, PresetInverse, PresetCount };

inline constexpr uint16_t CURVE_PRESETS[PresetCount][CURVE_KNOTS] = {
    {0, 273, 546, 819, 1092, 1365, 1638, 1911, 2184, 2457, 2730, 3003, 3276, 3549, 3822, 4095},
    {0, 0, 0, 0, 120, 307, 642, 1378, 2743, 3385, 3773, 3961, 4095, 4095, 4095, 4095},
    {0, 0, 0, 0, 0, 0, 0, 0, 53, 147, 294, 548, 976, 1646, 2569, 4095},
    {0, 833, 1607, 2205, 2710, 3156, 3543, 3825, 3989, 4095, 4095, 4095, 4095, 4095, 4095, 4095},
    // The dip at knots 6..7 is in the shipped table and stays.
    {0, 762, 1243, 1548, 1724, 1842, 1865, 1853, 1877, 1936, 2076, 2217, 2440, 2862, 3308, 4095},
    {4095, 3822, 3549, 3276, 3003, 2730, 2457, 2184, 1911, 1638, 1365, 1092, 819, 546, 273, 0},
};
