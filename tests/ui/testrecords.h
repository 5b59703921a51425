/*
 * Zeroing a record before its fields are set lets two records be compared byte by byte, and
 * copying 16 knots into a vector lets curves be compared by value.
 */
#pragma once
// Small helpers the window tests share for building and comparing records.

#include <QVector>

#include <cstring>

#include "device/config_report.h"
#include "widgets/curveeditor.h"

// A zeroed record with the window's framing bytes (3/1, 3/2, 3/3).
inline config_report_ framedRecord()
{
    config_report_ c;
    std::memset(&c, 0, sizeof c);
    c.report_id = 3;
    c.block_no = 1;
    c.report_id_2 = 3;
    c.block_no_2 = 2;
    c.report_id_3 = 3;
    c.block_no_3 = 3;
    return c;
}

inline void fillKnots(uint16_t *curve, int start, int step)
{
    // Knot i gets start + i * step: start 100 and step 10 end at 250. A sum outside 16 bits wraps
    // in the cast.
    for (int i = 0; i < 16; ++i)
        curve[i] = static_cast<uint16_t>(start + i * step);
}

inline bool sameBytes(const config_report_ &a, const config_report_ &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

inline QVector<quint16> knotsOf(const CurveEditor *editor)
{
    QVector<quint16> v(16);
    editor->getKnobs(v.data(), 16);
    return v;
}

inline QVector<quint16> knotsOf(const uint16_t *curve)
{
    QVector<quint16> v(16);
    std::memcpy(v.data(), curve, 16 * sizeof(quint16));
    return v;
}
