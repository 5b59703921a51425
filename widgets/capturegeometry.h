// SPDX-License-Identifier: MIT
#pragma once
// Layout arithmetic of the capture bar: where a sensor value stands on the
// bar across, shared by painting and the tests.

#include <QRect>
#include <QSize>
#include <QtGlobal>

#include "device/scale.h"

namespace CaptureGeometry {

// Room at the ends for a mark's width, and how far a mark reaches past the bar.
constexpr int Inset = 4;
constexpr int MarkReach = 5;
constexpr int MarkWidth = 3;

// The bar's frame inside a widget of this size.
inline QRect barFrame(const QSize &widget)
{
    return QRect(Inset, MarkReach, qMax(2, widget.width() - 2 * Inset), qMax(2, widget.height() - 2 * MarkReach));
}

// The column of a value, 0 at the frame's left edge, FULL_SCALE at its right.
inline int columnOf(int value, const QRect &frame)
{
    return frame.left() + qBound(0, value, int(FULL_SCALE)) * (frame.width() - 1) / FULL_SCALE;
}

// The fill from 0 up to the value, inside the frame.
inline QRect fillOf(int value, const QRect &frame)
{
    return QRect(QPoint(frame.left() + 1, frame.top() + 1), QPoint(columnOf(value, frame), frame.bottom() - 1));
}

// A mark at a value: a column across the bar and past its edges.
inline QRect markOf(int value, const QRect &frame)
{
    return QRect(columnOf(value, frame) - MarkWidth / 2, frame.top() - MarkReach + 1, MarkWidth,
                 frame.height() + 2 * MarkReach - 2);
}

} // namespace CaptureGeometry
