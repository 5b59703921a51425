// SPDX-License-Identifier: MIT
// The undo and redo arrows, drawn here rather than looked up in the desktop's icon theme.
#include "arrowicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "palette.h"

namespace {

QPixmap drawArrow(int side, bool forward)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = side;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0xe1, 0xe3)); // the dark sheet's text colour
    p.drawEllipse(QRectF(0.5, 0.5, s - 1, s - 1));

    // Drawn pointing right, mirrored for back.
    if (!forward)
        p.setTransform(QTransform(-1, 0, 0, 1, s, 0));
    QPainterPath arrow;
    arrow.moveTo(0.22 * s, 0.42 * s);
    arrow.lineTo(0.50 * s, 0.42 * s);
    arrow.lineTo(0.50 * s, 0.24 * s);
    arrow.lineTo(0.80 * s, 0.50 * s);
    arrow.lineTo(0.50 * s, 0.76 * s);
    arrow.lineTo(0.50 * s, 0.58 * s);
    arrow.lineTo(0.22 * s, 0.58 * s);
    arrow.closeSubpath();
    p.setBrush(haloColor());
    p.drawPath(arrow);
    return pixmap;
}

} // namespace

QIcon arrowIcon(bool forward)
{
    QIcon icon;
    for (int side : {16, 32})
        icon.addPixmap(drawArrow(side, forward));
    return icon;
}
