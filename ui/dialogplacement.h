// SPDX-License-Identifier: MIT
#pragma once
// Where a dialog goes so that it leaves a part of the window in view.

#include <QPoint>
#include <QRect>
#include <QSize>

// The top left corner (global) of a dialog whose frame is `frame` big, such
// that it does not cover `keepClear`: over `over` when it fits there, else
// beside `window` where the screen's free area `screen` has room, else
// wherever on the screen it covers the least of `keepClear`.
QPoint placeClearOf(const QSize &frame, const QRect &keepClear, const QRect &over, const QRect &window,
                    const QRect &screen);
