// SPDX-License-Identifier: MIT
// The accent colour of pins, knobs, curves and bars, shared by the widgets, the window and the artwork.
#pragma once

#include <QColor>

// #77217c
inline QColor accentColor() { return QColor(0x77, 0x21, 0x7c); }
