// SPDX-License-Identifier: MIT
#pragma once
// Layout arithmetic of the response-curve editor, shared by painting, mouse
// handling and the tests. Divisions truncate toward zero throughout.

#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>
#include <QtGlobal>

#include "device/scale.h"

namespace CurveGeometry {

struct Layout {
    int knobSize = 16; // K: knob diameter and plot inset
    int plotWidth = 0;
    int plotHeight = 0;
};

// Only the width picks the knob size.
inline Layout layoutFor(int width, int height)
{
    Layout l;
    const int inset = width >= 200 ? 32 : 2;
    l.knobSize = width >= 200 ? 16 : 1;
    l.plotWidth = width - inset;
    l.plotHeight = height - inset;
    return l;
}

inline int knobX(int index, const Layout &l)
{
    return index * l.plotWidth / (CURVE_KNOTS - 1) + l.knobSize / 2;
}

// Top row of a knob at the given level, kept inside the plot.
inline int knobY(int value, const Layout &l)
{
    const int half = l.knobSize / 2;
    const int y = (FULL_SCALE - value) * l.plotHeight / FULL_SCALE + half;
    return qMax(0, qMin(y, l.plotHeight + half));
}

// A dragged knob moves only while the pointer is strictly inside the plot's
// height.
inline bool dragRowAccepted(int y, const Layout &l)
{
    return l.knobSize < y && y < l.knobSize + l.plotHeight;
}

inline int snapped(int value)
{
    if (value >= 4070)
        return FULL_SCALE;
    if (value <= 25)
        return 0;
    return value;
}

// Level of a knob whose top row is `top`, snapped to the ends of the scale.
inline quint16 valueOfKnobTop(int top, const Layout &l)
{
    if (l.plotHeight <= 0)
        return 0;
    const int v = (l.plotHeight - top + l.knobSize / 2) * FULL_SCALE / l.plotHeight;
    return static_cast<quint16>(qBound(0, snapped(v), int(FULL_SCALE)));
}

// The light line of the focus ring round a knob as it is drawn (its circle
// covers one pixel more than its rectangle), with a pixel of room for the
// ring's dark inner edge and a pixel of gap.
inline QRect knobFocusRing(const QRect &knob)
{
    return knob.adjusted(-3, -3, 4, 4);
}

inline int interpolate(int p1, int p2, int distance)
{
    return p1 + (p2 - p1) * distance / 256;
}

// Point f (0..255) of the dotted segment from one knob's top-left corner to
// the next one's, shifted onto the knob centres.
inline QPoint curvePoint(const QPoint &from, const QPoint &to, int f, const Layout &l)
{
    const int half = l.knobSize / 2;
    return QPoint(from.x() + half + (to.x() - from.x()) * f / 256,
                  from.y() + half + (to.y() - from.y()) * f / 256);
}

inline int gridRowY(int i, int rows, const Layout &l)
{
    return l.plotHeight + l.knobSize - l.plotHeight * i / rows;
}

inline int gridColumnX(int i, int columns, const Layout &l)
{
    return l.plotWidth * i / columns + l.knobSize;
}

// Centre of a pedal's live marker: its input (where the sensor stands between
// the pins) across, its output up, both on the 0..FULL_SCALE scale. On the grid
// of the knob centres, so a pedal at a knot's input sits on that knob's centre
// and in between on the dotted line.
inline QPoint markerCentre(int input, int output, const Layout &l)
{
    const int half = l.knobSize / 2;
    const int in = qBound(0, input, int(FULL_SCALE));
    const int out = qBound(0, output, int(FULL_SCALE));
    return QPoint(in * l.plotWidth / FULL_SCALE + half + half,
                  (FULL_SCALE - out) * l.plotHeight / FULL_SCALE + half + half);
}

// Smaller in the previews, whose knobs are single pixels.
inline int markerRadius(const Layout &l)
{
    return l.knobSize > 1 ? 6 : 3;
}

inline QRect markerDot(const QPoint &centre, const Layout &l)
{
    const int r = markerRadius(l);
    return QRect(centre.x() - r, centre.y() - r, 2 * r + 1, 2 * r + 1);
}

// A marker's name beside its dot, on the right unless that runs past the
// widget's right edge.
inline QRect markerLabel(const QPoint &centre, const QSize &text, int widgetWidth, const Layout &l)
{
    const int gap = markerRadius(l) + 2;
    int left = centre.x() + gap;
    if (left + text.width() > widgetWidth)
        left = centre.x() - gap - text.width();
    return QRect(QPoint(left, centre.y() - text.height() / 2), text);
}

// A knot's input (its place across) and a level, in whole percent.
inline int knotInputPercent(int index)
{
    return (index * 100 + (CURVE_KNOTS - 1) / 2) / (CURVE_KNOTS - 1);
}

inline int percentOfScale(int value)
{
    return (qBound(0, value, int(FULL_SCALE)) * 100 + FULL_SCALE / 2) / FULL_SCALE;
}

// A mark of the editor's scale: 0, 50 or 100 % and where its text goes.
struct ScaleMark {
    int percent;
    QRect box;
    int alignment;
};

// The output's marks up the left edge, inside the plot and right of the
// first knob; the input's along the bottom, under the plot.
inline QVector<ScaleMark> scaleMarks(const Layout &l, const QFontMetrics &metrics)
{
    const int K = l.knobSize, P = l.plotWidth, Q = l.plotHeight;
    const int h = metrics.height();
    const int w = metrics.horizontalAdvance(QStringLiteral("100%")) + 2;
    // Clear of the first and last knobs' focus rings (three pixels round them).
    const int clearOfKnob = K / 2 + 8;
    const int left = K + clearOfKnob;
    QVector<ScaleMark> marks;
    marks.append({100, QRect(left, K + 1, w, h), int(Qt::AlignLeft | Qt::AlignTop)});
    marks.append({50, QRect(left, K + Q / 2 - h, w, h), int(Qt::AlignLeft | Qt::AlignBottom)});
    marks.append({0, QRect(left, K + Q - h, w, h), int(Qt::AlignLeft | Qt::AlignBottom)});
    const int top = K + Q + 1;
    const int below = qMax(h, K - 1);
    marks.append({0, QRect(K + clearOfKnob, top, w, below), int(Qt::AlignLeft | Qt::AlignTop)});
    marks.append({50, QRect(K + P / 2 - w / 2, top, w, below), int(Qt::AlignHCenter | Qt::AlignTop)});
    marks.append({100, QRect(K + P - clearOfKnob - w, top, w, below), int(Qt::AlignRight | Qt::AlignTop)});
    return marks;
}

// Where a knob's values show: above it, or below it at the top, inside the widget.
inline QRect knobValueBox(const QRect &knob, const QSize &text, const QSize &widget, const Layout &)
{
    QRect box(QPoint(), text);
    box.moveCenter(QPoint(knob.center().x(), 0));
    box.moveBottom(knob.top() - 2);
    if (box.top() < 0)
        box.moveTop(knob.bottom() + 2);
    if (box.right() >= widget.width())
        box.moveRight(widget.width() - 1);
    if (box.left() < 0)
        box.moveLeft(0);
    return box;
}

// Where a marker's name may go, in the order tried: right of the dot, left
// of it, then above and below it on either side.
inline QVector<QRect> markerLabelPlaces(const QPoint &centre, const QSize &text, const Layout &l)
{
    const int gap = markerRadius(l) + 2;
    const int midTop = centre.y() - text.height() / 2;
    const int right = centre.x() + gap, left = centre.x() - gap - text.width();
    const int above = centre.y() - gap - text.height(), below = centre.y() + gap;
    QVector<QRect> places;
    for (const QPoint at : {QPoint(right, midTop), QPoint(left, midTop), QPoint(right, above), QPoint(right, below),
                            QPoint(left, above), QPoint(left, below), QPoint(centre.x() - text.width() / 2, above),
                            QPoint(centre.x() - text.width() / 2, below)})
        places.append(QRect(at, text));
    // Further up or down, a line at a time, where knobs crowd the dot.
    for (int step = 1; step <= 3; ++step) {
        const int up = above - step * text.height(), down = below + step * text.height();
        for (const QPoint at : {QPoint(right, up), QPoint(right, down), QPoint(left, up), QPoint(left, down)})
            places.append(QRect(at, text));
    }
    return places;
}

} // namespace CurveGeometry
