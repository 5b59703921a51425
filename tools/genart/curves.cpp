// SPDX-License-Identifier: MIT
#include "art.h"

#include <QPainter>
#include <QtMath>

#include "device/scale.h"

namespace art {
namespace {

// Fritsch-Carlson monotone cubic: follows the knots without overshooting,
// so flat parts of a preset stay flat in its picture.
QVector<QPointF> monotoneCurve(const QVector<QPointF> &k, int samplesPerSpan)
{
    const int n = k.size();
    // d holds the slope of each span and m the tangent at each knot. This needs at least two knots
    // with strictly increasing x, or the slopes would divide by zero; presetIcon() spaces its
    // knots evenly.
    QVector<qreal> d(n - 1), m(n);
    for (int i = 0; i + 1 < n; ++i)
        d[i] = (k[i + 1].y() - k[i].y()) / (k[i + 1].x() - k[i].x());
    m[0] = d[0];
    m[n - 1] = d[n - 2];
    // A knot where the slope changes sign or one side is flat gets a level tangent, so the curve
    // cannot swing past it. Slopes 1 and 3 give 2, while 2 and -1 give 0.
    for (int i = 1; i + 1 < n; ++i)
        m[i] = (d[i - 1] * d[i] <= 0) ? 0 : (d[i - 1] + d[i]) / 2;
    for (int i = 0; i + 1 < n; ++i) {
        // Level tangents at both ends make the span a straight line, and skipping the rest avoids
        // dividing by a zero slope.
        if (d[i] == 0) {
            m[i] = m[i + 1] = 0;
            continue;
        }
        const qreal a = m[i] / d[i], b = m[i + 1] / d[i];
        const qreal s = a * a + b * b;
        // Tangents too steep for their span are shortened together onto a circle of radius 3. With
        // a = 4 and b = 3, s is 25 and t is 0.6, which leaves 2.4 and 1.8 times the slope.
        if (s > 9) {
            const qreal t = 3 / qSqrt(s);
            m[i] = t * a * d[i];
            m[i + 1] = t * b * d[i];
        }
    }
    QVector<QPointF> out;
    for (int i = 0; i + 1 < n; ++i) {
        const qreal h = k[i + 1].x() - k[i].x();
        for (int j = 0; j < samplesPerSpan; ++j) {
            // t stays below 1, because the next span starts with the shared knot; the last knot is
            // added after the loop. The factor h turns tangents per x into tangents per t.
            const qreal t = qreal(j) / samplesPerSpan;
            const qreal t2 = t * t, t3 = t2 * t;
            const qreal y = (2 * t3 - 3 * t2 + 1) * k[i].y() + (t3 - 2 * t2 + t) * h * m[i]
                + (-2 * t3 + 3 * t2) * k[i + 1].y() + (t3 - t2) * h * m[i + 1];
            out << QPointF(k[i].x() + t * h, y);
        }
    }
    out << k.last();
    return out;
}

QPainterPath polyline(const QVector<QPointF> &points)
{
    // first() needs at least one point.
    QPainterPath path(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    return path;
}

} // namespace

QImage presetIcon(const uint16_t (&knots)[CURVE_KNOTS])
{
    QImage img(180, 160, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    // The form shows these at 32 x 32, so the line is drawn heavy.
    const qreal pen = 11, margin = pen / 2 + 3;
    // The margin of 8.5 leaves a plot of 163 x 143, so the round caps, 5.5 beyond the line's ends,
    // stay inside the picture.
    const QRectF plot(margin, margin, img.width() - 2 * margin, img.height() - 2 * margin);
    QVector<QPointF> k;
    for (int i = 0; i < CURVE_KNOTS; ++i)
        k << QPointF(plot.left() + plot.width() * i / (CURVE_KNOTS - 1),
                     plot.bottom() - plot.height() * knots[i] / qreal(FULL_SCALE));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(polyline(monotoneCurve(k, 12)));
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

QImage smoothingPicture(Smoothing level)
{
    QImage img(102, 63, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0xfa, 0xfa, 0xfa));
    QPainter p(&img);
    p.setPen(QPen(QColor(0xd9, 0xdd, 0xe2), 1));
    for (int x = 5; x < img.width(); x += 12)
        p.drawLine(x, 0, x, img.height());
    for (int y = 4; y < img.height(); y += 12)
        p.drawLine(0, y, img.width(), y);

    // Switched on only after the grid, whose one-pixel lines are drawn without smoothing.
    p.setRenderHint(QPainter::Antialiasing);
    const qreal base = 54, peakX = 51, peakTop = 7;
    QVector<QPointF> raw = {{0, base}, {peakX - 4, base}, {peakX, peakTop}, {peakX + 4, base}, {qreal(img.width()), base}};
    p.setPen(QPen(QColor(0xe0, 0x1b, 0x1b), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(raw.constData(), raw.size());

    if (level != Smoothing::None) {
        // Same area under the curve as the spike: a smoothing filter spreads it out.
        const qreal sigma = level == Smoothing::Light ? 2.6 : 16.0;
        // The spike is a triangle 8 wide and 47 high, so its area is 188. Dividing by sigma times
        // the root of 2 pi gives a bell about 28.8 high for Light and 4.7 for Strong.
        const qreal area = (base - peakTop) * 4;
        const qreal height = area / (sigma * qSqrt(2 * M_PI));
        QVector<QPointF> smooth;
        // Runs one past the last pixel column so that the line reaches the right edge.
        for (int x = 0; x <= img.width(); ++x) {
            const qreal u = (x - peakX) / sigma;
            smooth << QPointF(x, base - height * qExp(-u * u / 2));
        }
        p.setPen(QPen(QColor(0x1e, 0x5b, 0xd6), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(smooth.constData(), smooth.size());
    }
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace art
