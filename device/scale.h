// SPDX-License-Identifier: MIT
#pragma once
// The value scale and curve size shared by the device core, the widgets and
// the window. Plain C++ so the core builds without Qt.

#include <algorithm>
#include <cstdint>

// Pins, knots, sensor and output values run 0..FULL_SCALE.
constexpr uint16_t FULL_SCALE = 4095;

// Knots in each response curve.
constexpr uint8_t CURVE_KNOTS = 16;

// Input distance between neighbouring knots: knot i sits at i * KNOT_SPACING.
constexpr uint16_t KNOT_SPACING = FULL_SCALE / (CURVE_KNOTS - 1);

// Where a raw sensor value stands between a pedal's pins, 0..FULL_SCALE. The
// pins may come in either order: the travel runs from low towards high.
inline uint16_t inputBetweenPins(uint16_t raw, uint16_t low, uint16_t high)
{
    const int r = raw, lo = low, hi = high;
    if (lo == hi)
        return r >= hi ? FULL_SCALE : 0;
    const int v = (r - lo) * int(FULL_SCALE) / (hi - lo);
    return static_cast<uint16_t>(std::clamp(v, 0, int(FULL_SCALE)));
}
