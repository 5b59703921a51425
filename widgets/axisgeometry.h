// SPDX-License-Identifier: MIT
#pragma once
// Value <-> pixel arithmetic of the axis calibration widget. Painting, mouse
// handling and the tests all go through these, so the integer rounding is
// written down once. Divisions truncate toward zero throughout.

#include <QLine>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QVector>
#include <QtGlobal>

#include <utility>

#include "device/scale.h"

namespace AxisGeometry {

// Pin kinds as the limit routine names them.
constexpr char LowPin = 'L';
constexpr char HighPin = 'R';

inline int valueAxisLength(int width, int height, bool horizontal)
{
    return horizontal ? width : height;
}

inline int pointerCoordinate(const QPoint &pos, bool horizontal)
{
    return horizontal ? pos.x() : pos.y();
}

// Signed, so that a stored pin beyond the scale lands past its end instead of
// wrapping round to the far side.
inline int pixelOfValue(int value, int length, int margin, int maximum, bool horizontal)
{
    const int span = length - 2 * margin;
    if (horizontal)
        return margin + value * span / maximum;
    return (length - margin) - value * span / maximum;
}

// Keeps a pin position on its own side of the other pin. The arithmetic is
// signed and the result is held within 0..65535, so a pin pushed past the
// widget's edge sticks at the edge rather than wrapping to a huge position.
inline quint16 limitPinPosition(char pin, int p, int otherPos, int length, int margin,
                                bool horizontal)
{
    if (pin == LowPin) {
        if (horizontal) {
            if (p >= otherPos)
                p = otherPos - 1;
            if (p < margin)
                p = margin;
        } else {
            if (p <= otherPos)
                p = otherPos + 1;
            if (p > length)
                p = length;
        }
    } else if (pin == HighPin) {
        if (horizontal) {
            if (p <= otherPos)
                p = otherPos + 1;
            if (p >= length - margin)
                p = length - margin - 1;
        } else {
            // Deliberately 11 pixels: the high pin's marks sit below its
            // position and must not cover the low pin's.
            if (p >= otherPos)
                p = otherPos - 11;
            if (p < margin)
                p = margin;
        }
    }
    return static_cast<quint16>(qBound(0, p, 0xFFFF));
}

inline quint16 valueOfPosition(int p, int length, int margin, int maximum, bool horizontal)
{
    const int span = length - 2 * margin;
    if (span <= 0)
        return 0;
    if (horizontal)
        return static_cast<quint16>((p - margin) * maximum / span);
    return static_cast<quint16>(maximum + (margin - p) * maximum / span);
}

// The values a pin can take that the drag's clamping leaves in place: on its
// own side of the other pin and inside the widget. Keys move a pin only
// within it, so they stop where a drag stops. first > second: no such value.
inline std::pair<int, int> pinValueRange(char pin, int otherPos, int length, int margin, int maximum,
                                         bool horizontal)
{
    int first = maximum + 1, last = -1;
    for (int v = 0; v <= maximum; ++v) {
        const int p = pixelOfValue(v, length, margin, maximum, horizontal);
        if (limitPinPosition(pin, p, otherPos, length, margin, horizontal) != p)
            continue;
        first = qMin(first, v);
        last = v;
    }
    return {first, last};
}

inline bool withinHitRange(int coordinate, int pinPos, int hitRange)
{
    return pinPos - hitRange < coordinate && coordinate < pinPos + hitRange;
}

inline bool withinMoveRange(int coordinate, int length, int margin)
{
    return margin <= coordinate && coordinate < length - margin;
}

inline int percentOf(int value, int maximum)
{
    return qMin(value * 100 / maximum, 100);
}

// Rectangle given by its top row and height, both corners included.
inline QRect rectFromTop(int x1, int y, int x2, int height)
{
    return QRect(QPoint(x1, y), QPoint(x2, y + height - 1));
}

// Rectangle given by its left column and width, both corners included.
inline QRect rectFromLeft(int x, int y1, int width, int y2)
{
    return QRect(QPoint(x, y1), QPoint(x + width - 1, y2));
}

// Everything painting needs to place its shapes.
struct PaintLayout {
    int width = 0;
    int height = 0;
    int margin = 0;
    int barOffset = 19;
    int gap = 5;
    int stripThickness = 10;
    int stripCount = 3;
    int maximum = FULL_SCALE;
    bool horizontal = true;

    // Strip unit across the value axis: from the width in the vertical
    // orientation, from the height in the horizontal one.
    int stripUnit() const { return horizontal ? height / stripCount : width / stripCount; }
    // The texts use the width-based unit in both orientations.
    int textUnit() const { return width / stripCount; }

    // Row of a value in the vertical orientation.
    int rowOf(int v) const { return height - (height - margin) * v / maximum; }
    // Column of a value in the horizontal orientation.
    int columnOf(int v) const { return margin + (width - margin) * v / maximum; }
    // Right edge of the sensor fills in the vertical orientation.
    int fillRight() const { return barOffset + stripUnit() - 2 * gap - 2; }

    QRect pinStripFrame() const
    {
        const int M = margin, B = barOffset, U = stripUnit();
        if (horizontal)
            return QRect(QPoint(M, B), QPoint(width - 2, U - 2));
        return QRect(QPoint(B, M), QPoint(U - 2, height - 2));
    }

    QRect outputStripFrame() const
    {
        const int M = margin, G = gap, U = stripUnit();
        if (horizontal)
            return QRect(QPoint(M, U + 2 * G), QPoint(M + width - 2, 2 * U - 1));
        return QRect(QPoint(U + 2 * G, M), QPoint(2 * U + 2 * G - 1, height - 2));
    }

    QLineF outputGradientLine() const
    {
        const int M = margin, G = gap, U = stripUnit();
        if (horizontal)
            return QLineF(QPointF(M, U + 2 * G), QPointF(width - 1, height - 1));
        return QLineF(QPointF(U + 2 * G, M), QPointF(U, height));
    }

    QRect outputBar(int out) const
    {
        const int M = margin, G = gap, U = stripUnit(), W = width, H = height;
        if (horizontal)
            return QRect(QPoint(M, U + 2 * G), QPoint(M + W * out / maximum - 1, U + 2 * G + H - 2));
        return QRect(QPoint(U + 2 * G, H - (H - M) * out / maximum), QPoint(2 * U + 2 * G - 1, H - 1));
    }

    struct Fill {
        QRect rect;
        bool zone; // between the pins; otherwise outside them
    };

    // The sensor level in the pin strip. The three cases are separate tests,
    // so with crossed pins both the first and the third may be drawn.
    QVector<Fill> sensorFills(int sens, int lo, int hi) const
    {
        QVector<Fill> fills;
        const int M = margin, B = barOffset, T = stripThickness, W = width, H = height;
        const int V = stripUnit();
        if (horizontal) {
            if (sens < lo)
                fills.append({QRect(QPoint(M, B), QPoint(M + (W - 1 - M) * sens / maximum - 1, V - 2)), false});
            if (lo < sens && sens < hi) {
                fills.append({QRect(QPoint(M, B), QPoint(columnOf(lo) - 1, V - 2)), false});
                fills.append({QRect(QPoint(columnOf(lo) + 1, B),
                                    QPoint(columnOf(lo) + (sens - lo) * (W - M) / maximum, V - 2)),
                              true});
            }
            if (hi <= sens) {
                fills.append({QRect(QPoint(M, B), QPoint(columnOf(lo) - 1, V - 2)), false});
                fills.append({QRect(QPoint(columnOf(hi) + 1, B),
                                    QPoint(columnOf(hi) + 1 + (sens - hi) * (W - M) / maximum, B + T - 1)),
                              false});
                fills.append({rectFromLeft(M + 1 + (W - M - 1) * lo / maximum, B,
                                           (hi - lo) * (W - M) / maximum, B + T - 1),
                              true});
            }
            return fills;
        }
        const int R = fillRight();
        if (sens < lo) {
            // Scales with H - 1 and runs past the bottom edge; the overhang is
            // simply clipped.
            fills.append({rectFromTop(B, H - sens * (H - 1) / maximum, R, H - M), false});
        }
        if (lo < sens && sens < hi) {
            fills.append({QRect(QPoint(B, rowOf(lo)), QPoint(R, H - 1)), false});
            fills.append({rectFromTop(B, rowOf(sens), R, (sens - lo) * (H - M) / maximum), true});
        }
        if (hi <= sens) {
            fills.append({QRect(QPoint(B, rowOf(lo)), QPoint(R, H - 1)), false});
            fills.append({rectFromTop(B, rowOf(sens) + 1, R, (sens - hi) * (H - M) / maximum), false});
            fills.append({rectFromTop(B, rowOf(hi), R, (hi - lo) * (H - M) / maximum), true});
        }
        return fills;
    }

    // A pin's marks: three rows just inside the calibrated range in the
    // vertical orientation, one column in the horizontal one.
    QVector<QLine> pinLines(char pin, int pinPos) const
    {
        const int B = barOffset, G = gap, U = stripUnit();
        if (horizontal)
            return {QLine(pinPos, B - G, pinPos, U + G)};
        const int x1 = B - G, x2 = U + G;
        if (pin == LowPin)
            return {QLine(x1, pinPos - 1, x2, pinPos - 1), QLine(x1, pinPos - 2, x2, pinPos - 2),
                    QLine(x1, pinPos - 3, x2, pinPos - 3)};
        return {QLine(x1, pinPos, x2, pinPos), QLine(x1, pinPos + 1, x2, pinPos + 1),
                QLine(x1, pinPos + 2, x2, pinPos + 2)};
    }

    // The light line of the focus ring round a pin's marks, with a pixel of
    // room for the ring's dark inner edge and a pixel of gap.
    QRect pinFocusRing(char pin, int pinPos) const
    {
        QRect marks;
        for (const QLine &line : pinLines(pin, pinPos))
            marks |= QRect(line.p1(), line.p2()).normalized();
        return marks.adjusted(-3, -3, 3, 3);
    }

    // What an assistive tool points at for a pin: its marks.
    QRect pinArea(char pin, int pinPos) const { return pinFocusRing(pin, pinPos).adjusted(2, 2, -2, -2); }

    QRect percentTextRect(int percentTextOffset) const
    {
        const int U = textUnit();
        return QRect(QPoint(percentTextOffset + U, 0), QPoint(percentTextOffset + 2 * U - 1, height - 1));
    }

    QRect sensorTextRect(int sensorTextOffset) const
    {
        const int U = textUnit();
        return QRect(QPoint(sensorTextOffset, 0), QPoint(sensorTextOffset + U - 1, height - 1));
    }

    // Origin of a caption drawn rotated by 90 degrees so it ends `advance`
    // pixels above the bottom edge.
    QPointF captionOrigin(int x, qreal advance) const { return QPointF(x, height - advance); }

    // Less room below the low pin than the given text width.
    bool lowPinCrowdsCaption(qreal fourSpaces, int lowPinPos) const
    {
        return fourSpaces > height - lowPinPos;
    }
};

} // namespace AxisGeometry
