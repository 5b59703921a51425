// SPDX-License-Identifier: MIT
// The accent colour of pins, knobs, curves and bars, shared by the widgets, the window and the artwork.
#pragma once

#include <QColor>

// #77217c
inline QColor accentColor() { return QColor(0x77, 0x21, 0x7c); }

// A light tint of the accent for marks that must stand out on the dark
// background (hovered pins and knobs, the checked smoothing button): 6.6:1
// against the background.
inline QColor highlightColor() { return QColor(0xd3, 0x8f, 0xd8); }

// The dark style's background; texts on the bars are ringed with it so they
// read whatever lies behind them.
inline QColor haloColor() { return QColor(0x19, 0x23, 0x2d); }
