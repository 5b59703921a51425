// SPDX-License-Identifier: MIT
#include "art.h"

#include <QPainterPathStroker>

namespace art {
namespace {

// Centre lines on a grid ten units high; returns the advance width in units.
qreal glyph(QChar c, QPainterPath &p)
{
    // y runs from 0 at the top of a capital to 10 at the baseline. Lower-case letters, spaces and
    // characters outside Latin-1 fall through to the blank.
    switch (c.toLatin1()) {
    case 'A':
        p.moveTo(0, 10); p.lineTo(3.5, 0); p.lineTo(7, 10);
        p.moveTo(1.4, 6.3); p.lineTo(5.6, 6.3);
        return 7;
    case 'C':
        p.arcMoveTo(QRectF(0, 0, 7, 10), 50);
        p.arcTo(QRectF(0, 0, 7, 10), 50, 260);
        return 6.5;
    case 'D':
        p.moveTo(0, 0); p.lineTo(2.5, 0);
        // The box spans -1.5 to 6.5, so its middle is x = 2.5 and the bowl begins exactly where
        // the top line ends.
        p.arcTo(QRectF(-1.5, 0, 8, 10), 90, -180);
        p.lineTo(0, 10); p.closeSubpath();
        return 6.5;
    case 'E':
        p.moveTo(6, 0); p.lineTo(0, 0); p.lineTo(0, 10); p.lineTo(6, 10);
        p.moveTo(0, 5); p.lineTo(5, 5);
        return 6;
    case 'I':
        p.moveTo(0, 0); p.lineTo(0, 10);
        // A single upright has no width of its own; both callers add the stroke's width to every
        // advance.
        return 0;
    case 'K':
        p.moveTo(0, 0); p.lineTo(0, 10);
        p.moveTo(6, 0); p.lineTo(0, 6.2);
        p.moveTo(2.2, 4); p.lineTo(6.2, 10);
        return 6.2;
    case 'N':
        p.moveTo(0, 10); p.lineTo(0, 0); p.lineTo(6, 10); p.lineTo(6, 0);
        return 6;
    case 'O':
        p.addEllipse(QRectF(0, 0, 7, 10));
        return 7;
    case 'R':
        p.moveTo(0, 10); p.lineTo(0, 0); p.lineTo(3, 0);
        p.arcTo(QRectF(0.5, 0, 5, 5.5), 90, -180);
        p.lineTo(0, 5.5);
        p.moveTo(3, 5.5); p.lineTo(6, 10);
        return 6;
    case 'S':
        p.arcMoveTo(QRectF(0, 0, 6, 5), 30);
        p.arcTo(QRectF(0, 0, 6, 5), 30, 240);
        // The first arc ends at the bottom of the upper box and this one starts at the top of the
        // lower, both at (3, 5), so the stroke is continuous.
        p.arcTo(QRectF(0, 5, 6, 5), 90, -240);
        return 6;
    case 'T':
        p.moveTo(0, 0); p.lineTo(6, 0);
        p.moveTo(3, 0); p.lineTo(3, 10);
        return 6;
    case 'V':
        p.moveTo(0, 0); p.lineTo(3.5, 10); p.lineTo(7, 0);
        return 7;
    default:
        return 5; // blank
    }
}

constexpr qreal kGap = 2.6;

} // namespace

qreal strokeTextWidth(const QString &text, qreal height, qreal strokeWidth)
{
    // Ten units plus one stroke fill the height: 20 with a stroke of 2 gives 1.8. "IN" then
    // measures 2 + 4.68 + 12.8 = 19.48. The advances must match those in strokeText(), except that
    // no gap follows the last letter here.
    const qreal unit = (height - strokeWidth) / 10.0;
    qreal x = 0;
    for (int i = 0; i < text.size(); ++i) {
        QPainterPath scratch;
        x += glyph(text.at(i), scratch) * unit + strokeWidth;
        if (i + 1 < text.size())
            x += kGap * unit;
    }
    return x;
}

QPainterPath strokeText(const QString &text, qreal height, qreal strokeWidth)
{
    const qreal unit = (height - strokeWidth) / 10.0;
    const qreal half = strokeWidth / 2;
    QPainterPath centre;
    qreal x = 0;
    for (const QChar c : text) {
        QPainterPath g;
        const qreal w = glyph(c, g);
        QTransform t;
        // Points are scaled first and then moved. The half stroke keeps the outline's left and top
        // edges from going below zero.
        t.translate(x + half, half);
        t.scale(unit, unit);
        centre.addPath(t.map(g));
        x += w * unit + strokeWidth + kGap * unit;
    }
    QPainterPathStroker stroker;
    stroker.setWidth(strokeWidth);
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setMiterLimit(8);
    // Cut the miter points of N, A and V at cap height and baseline, as type does.
    QPainterPath band;
    // The band is wider than the text on both sides, so it trims only above and below.
    band.addRect(QRectF(-strokeWidth, 0, x + 2 * strokeWidth, height));
    return stroker.createStroke(centre).simplified().intersected(band);
}

} // namespace art
