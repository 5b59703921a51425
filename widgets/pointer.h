// SPDX-License-Identifier: MIT
// The widget pixel under the mouse pointer, the same under Qt 5 and Qt 6.
#pragma once

#include <QMouseEvent>
#include <QPoint>

#include <cmath>

// On a scaled screen the position has fractions; the pixel under the pointer
// is the one the position lies in, not the nearest corner that rounding
// (QMouseEvent::pos()) picks.
inline QPoint pointerPixel(const QMouseEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QPointF p = event->position();
#else
    const QPointF p = event->localPos();
#endif
    return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}
