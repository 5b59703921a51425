// SPDX-License-Identifier: MIT
// The accent colour of pins, knobs, curves and bars, and the pedals' own colours, shared by the widgets, the window and the artwork.
#pragma once

#include <QColor>

// #77217c
inline QColor accentColor() { return QColor(0x77, 0x21, 0x7c); }

// A light tint of the accent for marks that must stand out on the dark
// background (hovered pins and knobs, the checked smoothing button): 6.6:1
// against the background.
inline QColor highlightColor() { return QColor(0xd3, 0x8f, 0xd8); }

// The bars' fills (the output, the sensor between the pins, the capture):
// a lighter accent, 3.8:1 against the background (the accent itself is 1.7:1).
inline QColor barFillColor() { return QColor(0xb0, 0x5b, 0xb6); }

// Marks that carry a value at rest (the pins, the curve's knots' rims): a
// light accent, 4.8:1 against the background.
inline QColor pinRestColor() { return QColor(0xc0, 0x70, 0xc6); }

// The curve editor's grid: dark enough that the curve (highlightColor) stands
// out from its lines by 3:1, light enough to see on the background.
inline QColor gridColor() { return QColor(0x36, 0x41, 0x4d); }
inline QColor gridAccentColor() { return QColor(0x45, 0x53, 0x64); }

// The dark style's background; texts on the bars are ringed with it so they
// read whatever lies behind them.
inline QColor haloColor() { return QColor(0x19, 0x23, 0x2d); }
// Each pedal's own colour (throttle, brake, clutch: the order of the live
// packets), for its marker on the curves. Each stands out from the curve's
// accent and reads at 3:1 or better on the dark sheet's #19232D.
inline QColor pedalColor(int pedal)
{
    switch (pedal) {
    case 0:
        return QColor(0x4c, 0xaf, 0x50); // green, 5.7:1
    case 1:
        return QColor(0xef, 0x53, 0x50); // red, 4.6:1
    default:
        return QColor(0x42, 0xa5, 0xf5); // blue, 6.0:1
    }
}
