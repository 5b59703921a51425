#pragma once
// The value scale and curve size shared by the device core, the widgets and
// the window. Plain C++ so the core builds without Qt.

#include <cstdint>

// Pins, knots, sensor and output values run 0..FULL_SCALE.
constexpr uint16_t FULL_SCALE = 4095;

// Knots in each response curve.
constexpr uint8_t CURVE_KNOTS = 16;

// Input distance between neighbouring knots: knot i sits at i * KNOT_SPACING.
constexpr uint16_t KNOT_SPACING = FULL_SCALE / (CURVE_KNOTS - 1);
