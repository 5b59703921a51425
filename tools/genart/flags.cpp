// SPDX-License-Identifier: MIT
#include "art.h"

#include <QPainter>
#include <QtMath>
#include <cstring>
#include <functional>

namespace art {
namespace {

constexpr int kScale = 8; // supersampling of the wave

// Paints the flat flag into a face image, then bends it along a sine wave with
// light and shade following the slope, and reduces it to the final size.
QImage wavingFlag(int width, int height, const std::function<void(QPainter &, const QRectF &)> &paintFace)
{
    const int W = width * kScale;
    const int H = height * kScale;
    const qreal amplitude = H * 0.09;
    // Leaves room for the wave to swing both ways plus kScale pixels of margin above and below. A
    // 32 x 20 flag becomes 256 x 160 with an amplitude of 14.4, so the face is 240 x 116. It
    // starts at row 22, and the shifted flag stays between about 7.6 and 152.4.
    const int faceH = H - int(2 * amplitude) - 2 * kScale;
    const int faceW = W - 2 * kScale;

    QImage face(faceW, faceH, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    {
        // The inner block ends the painter before the face's pixels are read below.
        QPainter p(&face);
        p.setRenderHint(QPainter::Antialiasing);
        paintFace(p, QRectF(0, 0, faceW, faceH));
    }

    QImage big(W, H, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    const qreal waves = 1.25;
    const qreal top0 = (H - faceH) / 2.0;
    // Works backwards: for each target pixel it looks up the place on the face it came from, so
    // the bend leaves no gaps. A column is shifted as a whole, which means only rows need
    // interpolating.
    for (int x = 0; x < faceW; ++x) {
        const qreal phase = 2 * M_PI * waves * x / faceW;
        // The hoist is held still; the fly end waves freely.
        const qreal reach = 0.35 + 0.65 * x / faceW;
        const qreal offset = amplitude * reach * qSin(phase);
        const qreal slope = qCos(phase) * reach;
        // The light follows the cosine of the phase, scaled by the same reach as the shift, and
        // stays between 0.72 and 1.28. At the hoist it is about 1.1.
        const qreal light = 1.0 + 0.28 * slope;
        const int ox = x + kScale;
        for (int y = 0; y < H; ++y) {
            const qreal fy = y - top0 - offset;
            const int sy = int(qFloor(fy));
            // The blend below also reads row sy + 1, so the last face row cannot be a start.
            // Target pixels that miss the face stay transparent.
            if (sy < 0 || sy >= faceH - 1)
                continue;
            const qreal t = fy - sy;
            const QRgb a = face.pixel(x, sy);
            const QRgb b = face.pixel(x, sy + 1);
            auto mix = [t](int u, int v) { return u + (v - u) * t; };
            const qreal al = mix(qAlpha(a), qAlpha(b));
            // The pixels are premultiplied, so a colour channel must not exceed its alpha. The
            // bound keeps brightened colours valid: opaque white at a light of 1.28 stays at 255.
            auto lit = [&](int u, int v) { return qBound(0, int(mix(u, v) * light), int(al)); };
            big.setPixel(ox, y, qRgba(lit(qRed(a), qRed(b)), lit(qGreen(a), qGreen(b)),
                                      lit(qBlue(a), qBlue(b)), int(al)));
        }
    }
    {
        // A faint edge keeps the white parts readable on light buttons.
        QPainter p(&big);
        // Paints only where the flag already has pixels, so the outer half of the outline does not
        // spill onto the transparent ground.
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        QPainterPath edge;
        // Traces the top edge from hoist to fly, then the bottom edge back, as one closed path.
        // The offset formula repeats the one used for bending; if either changes alone, the
        // outline leaves the cloth.
        for (int x = 0; x < faceW; x += 2) {
            const qreal phase = 2 * M_PI * waves * x / faceW;
            const qreal offset = amplitude * (0.35 + 0.65 * x / faceW) * qSin(phase);
            if (x == 0)
                edge.moveTo(x + kScale, top0 + offset);
            else
                edge.lineTo(x + kScale, top0 + offset);
        }
        for (int x = faceW - 1; x >= 0; x -= 2) {
            const qreal phase = 2 * M_PI * waves * x / faceW;
            const qreal offset = amplitude * (0.35 + 0.65 * x / faceW) * qSin(phase);
            edge.lineTo(x + kScale, top0 + offset + faceH - 1);
        }
        edge.closeSubpath();
        p.setRenderHint(QPainter::Antialiasing);
        // The pen is 7.2 wide here and 0.9 after the reduction by kScale, and about half of that
        // falls outside the flag and is dropped.
        p.setPen(QPen(QColor(0, 0, 0, 90), kScale * 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawPath(edge);
    }
    return big.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

void horizontalBands(QPainter &p, const QRectF &r, const QVector<QColor> &colours)
{
    const qreal h = r.height() / colours.size();
    // Each band is one pixel taller than its share, so no seam shows when the height does not
    // divide evenly. The next band covers the excess, and the last one's runs off the face.
    for (int i = 0; i < colours.size(); ++i)
        p.fillRect(QRectF(r.left(), r.top() + i * h, r.width(), h + 1), colours[i]);
}

void verticalBands(QPainter &p, const QRectF &r, const QVector<QColor> &colours)
{
    const qreal w = r.width() / colours.size();
    // The extra pixel of width closes seams in the same way, with the bands painted from left to
    // right.
    for (int i = 0; i < colours.size(); ++i)
        p.fillRect(QRectF(r.left() + i * w, r.top(), w + 1, r.height()), colours[i]);
}

} // namespace

QImage flagFinland()
{
    return wavingFlag(32, 20, [](QPainter &p, const QRectF &r) {
        p.fillRect(r, Qt::white);
        // 18 : 11 with a cross of 3 units, its upright 5 units from the hoist.
        const qreal u = r.width() / 18.0;
        const QColor blue(0x00, 0x2f, 0x6c);
        p.fillRect(QRectF(5 * u, 0, 3 * u, r.height()), blue);
        // The height has its own unit, an eleventh of the face, because the face is not 18 : 11 in
        // shape. At 240 x 116, a unit is about 13.3 across but 10.5 down.
        p.fillRect(QRectF(0, r.height() / 2 - 1.5 * r.height() / 11, r.width(), 3 * r.height() / 11), blue);
    });
}

QImage flagUnitedKingdom()
{
    return wavingFlag(32, 16, [](QPainter &p, const QRectF &r) {
        const QColor blue(0x01, 0x21, 0x69), red(0xc8, 0x10, 0x2e);
        p.fillRect(r, blue);
        p.save();
        // From here on the coordinates are on a grid of 60 x 30, whatever the face's size; pen
        // widths scale with it.
        p.scale(r.width() / 60.0, r.height() / 30.0);
        p.setPen(QPen(Qt::white, 6));
        p.drawLine(QLineF(0, 0, 60, 30));
        p.drawLine(QLineF(60, 0, 0, 30));
        // The red saltire is counterchanged: each arm sits off the diagonal.
        p.setPen(QPen(red, 2));
        const qreal d = 1.0;
        p.save();
        p.setClipRect(QRectF(0, 0, 30, 15));
        p.drawLine(QLineF(0, d * 2, 60, 30 + d * 2));
        p.setClipRect(QRectF(30, 15, 30, 15));
        p.drawLine(QLineF(0, -d * 2, 60, 30 - d * 2));
        p.setClipRect(QRectF(30, 0, 30, 15));
        p.drawLine(QLineF(60 - d * 4, 0, 0 - d * 4, 30));
        p.setClipRect(QRectF(0, 15, 30, 15));
        p.drawLine(QLineF(60 + d * 4, 0, 0 + d * 4, 30));
        // Drops the clip but keeps the 60 x 30 scale for the upright cross, which must come last
        // to cover the diagonals where they meet.
        p.restore();
        p.fillRect(QRectF(25, 0, 10, 30), Qt::white);
        p.fillRect(QRectF(0, 10, 60, 10), Qt::white);
        p.fillRect(QRectF(27, 0, 6, 30), red);
        p.fillRect(QRectF(0, 12, 60, 6), red);
        p.restore();
    });
}

QImage flagGermany()
{
    return wavingFlag(32, 19, [](QPainter &p, const QRectF &r) {
        horizontalBands(p, r, {QColor(0x10, 0x10, 0x10), QColor(0xdd, 0x00, 0x00), QColor(0xff, 0xce, 0x00)});
    });
}

QImage flagFrance()
{
    return wavingFlag(32, 21, [](QPainter &p, const QRectF &r) {
        verticalBands(p, r, {QColor(0x00, 0x23, 0x95), Qt::white, QColor(0xed, 0x29, 0x39)});
    });
}

QImage flagRussia()
{
    return wavingFlag(32, 21, [](QPainter &p, const QRectF &r) {
        horizontalBands(p, r, {Qt::white, QColor(0x00, 0x39, 0xa6), QColor(0xd5, 0x2b, 0x1e)});
    });
}

QImage languageFlag(const char *code)
{
    static const struct {
        const char *code;
        QImage (*draw)();
    } drawings[] = {
        {"fi", flagFinland}, {"en", flagUnitedKingdom}, {"de", flagGermany}, {"fr", flagFrance}, {"ru", flagRussia},
    };
    // The match is exact and case-sensitive, so "EN" or "en-GB" gets the null image. The code must
    // not be a null pointer, because strcmp reads it. The flag is drawn anew at each call.
    for (const auto &d : drawings)
        if (std::strcmp(d.code, code) == 0)
            return d.draw();
    return QImage();
}

} // namespace art
