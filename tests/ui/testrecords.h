#pragma once
// Small helpers the window tests share for building and comparing records.

#include <QVector>

#include <cstring>

#include "device/config_report.h"
#include "widgets/curveeditor.h"

inline void fillKnots(uint16_t *curve, int start, int step)
{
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
