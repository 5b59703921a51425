// SPDX-License-Identifier: MIT
// The sample unit record the window tests start from, and helpers to build and compare records.
#pragma once

#include <QSignalSpy>
#include <QVector>

#include <cstring>

#include "device/config_report.h"
#include "device/scale.h"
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
    for (int i = 0; i < CURVE_KNOTS; ++i)
        curve[i] = static_cast<uint16_t>(start + i * step);
}

// Every field in range, each axis and curve unlike the others, and telling
// values in the reserved bytes and CRCs, so a field taken from the wrong place
// shows. A test copies it and changes the fields it is about.
inline config_report_ unitRecord()
{
    config_report_ c = framedRecord();
    c.gas_low = 110;
    c.gas_high = 3910;
    c.brake_low = 220;
    c.brake_high = 3820;
    c.clutch_low = 330;
    c.clutch_high = 3730;
    fillKnots(c.curve_1, 0, 273);
    fillKnots(c.curve_2, 1000, 100);
    fillKnots(c.curve_3, 4000, -200);
    c.gas_profile = 2;
    c.brake_profile = 1;
    c.clutch_profile = 0;
    c.gas_smoothing = 1;
    c.brake_smoothing = 2;
    c.clutch_smoothing = 0;
    c.fw_minor = 9;
    c.sequence = c.sequence_2 = c.sequence_3 = 42;
    c.clutch_enabled = 1;
    c.reserved_1[0] = 0xA1;
    c.reserved_2[3] = 0xA2;
    c.reserved_3[24] = 0xA3;
    c.crc = 0x11111111;
    c.crc_2 = 0x22222222;
    c.crc_3 = 0x33333333;
    return c;
}

inline config_report_ emptyRecordLike(const config_report_ &base)
{
    config_report_ c = base;
    fillEmptyConfig(c);
    return c;
}

inline bool sameBytes(const config_report_ &a, const config_report_ &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every field the unit acts on alike: all bytes but the framing, the sequence
// numbers and the CRCs, which the unit sets itself.
inline bool samePayload(const config_report_ &a, const config_report_ &b)
{
    config_report_ x = a, y = b;
    for (config_report_ *c : {&x, &y}) {
        c->report_id = c->report_id_2 = c->report_id_3 = 0;
        c->block_no = c->block_no_2 = c->block_no_3 = 0;
        c->sequence = c->sequence_2 = c->sequence_3 = 0;
        c->crc = c->crc_2 = c->crc_3 = 0;
    }
    return sameBytes(x, y);
}

inline QVector<quint16> knotsOf(const CurveEditor *editor)
{
    QVector<quint16> v(CURVE_KNOTS);
    editor->getKnobs(v.data(), CURVE_KNOTS);
    return v;
}

inline QVector<quint16> knotsOf(const uint16_t *curve)
{
    QVector<quint16> v(CURVE_KNOTS);
    std::memcpy(v.data(), curve, CURVE_KNOTS * sizeof(quint16));
    return v;
}

// The record a signal carried, from a spy on the window's putConfigPacket.
inline config_report_ sentRecord(const QSignalSpy &spy, int index)
{
    return spy.at(index).at(0).value<config_report_>();
}
