// SPDX-License-Identifier: MIT
#pragma once
// Value <-> pixel arithmetic of the pedal trace, shared by its painting and
// the tests. Divisions truncate toward zero throughout.

#include <QtGlobal>

#include "device/scale.h"

namespace TraceGeometry {

// The trace shows the last ten seconds.
constexpr qint64 SpanMs = 10000;
// A time mark every two seconds.
constexpr qint64 TickMs = 2000;

// The plot area inside the widget, in pixels; never smaller than 2x2.
struct Layout {
    int left, top, width, height;
};

// The plot area of a widget of this size with room for the value captions
// on the left and the time captions below.
inline Layout layoutFor(int widgetWidth, int widgetHeight, int leftMargin, int topMargin, int rightMargin,
                        int bottomMargin)
{
    return {leftMargin, topMargin, qMax(2, widgetWidth - leftMargin - rightMargin),
            qMax(2, widgetHeight - topMargin - bottomMargin)};
}

// Row of a value 0..FULL_SCALE: FULL_SCALE on the top row, 0 on the bottom one.
inline int rowOfValue(int value, const Layout &l)
{
    return l.top + (l.height - 1) - value * (l.height - 1) / FULL_SCALE;
}

// Column of a value this many milliseconds older than the newest, 0..SpanMs:
// the newest on the right edge, SpanMs old on the left one.
inline int columnOfAge(qint64 ageMs, const Layout &l)
{
    return l.left + (l.width - 1) - static_cast<int>(ageMs * (l.width - 1) / SpanMs);
}

// Whether a value this old is on the trace.
inline bool onTrace(qint64 ageMs) { return ageMs >= 0 && ageMs <= SpanMs; }

// The row `step` columns of `steps` along the straight line from row `from`
// to row `to`: the trace's line across columns no value fell into.
inline int rowAcross(int from, int to, int step, int steps)
{
    return from + (to - from) * step / steps;
}

// Reports carry no time of their own: the i-th of a pass's n values (0 the
// oldest) is placed evenly over the spreadMs before the pass at passMs, the
// newest at passMs.
inline qint64 timeInPass(qint64 passMs, qint64 spreadMs, qint64 i, qint64 n)
{
    return passMs - spreadMs * (n - 1 - i) / n;
}

} // namespace TraceGeometry
