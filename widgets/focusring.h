// SPDX-License-Identifier: MIT
// The keyboard focus ring of the pins and knots: a light line between two dark edges.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

#include <array>

#include "widgets/palette.h"

namespace FocusRing {

// White reads 15:1 on the background and 9:1 on the accent; the dark edges
// read 8.7:1 on the light grey fills and frames. Whatever lies behind, one of
// the three keeps at least 3:1 against it.
inline QColor lineColor() { return QColor(Qt::white); }
inline QColor edgeColor() { return haloColor(); }

// The ring's three one-pixel frames, outside in: edge, line, edge.
inline std::array<QRect, 3> frames(const QRect &line)
{
    return {line.adjusted(-1, -1, 1, 1), line, line.adjusted(1, 1, -1, -1)};
}

inline void draw(QPainter &painter, const QRect &line)
{
    painter.save();
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const std::array<QRect, 3> f = frames(line);
    const QColor colors[] = {edgeColor(), lineColor(), edgeColor()};
    for (size_t i = 0; i < f.size(); ++i) {
        painter.setPen(QPen(colors[i], 1));
        // An outlined rectangle covers one pixel more than its size.
        painter.drawRect(f[i].adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

} // namespace FocusRing
