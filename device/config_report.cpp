// SPDX-License-Identifier: MIT
#include "device/config_report.h"

#include <cstring>

#include "device/protocol.h"

// Fills and compares config reports made of three blocks, each with its own report id, block
// number, sequence and CRC. Both fill functions stamp the ids and block numbers here, then write
// the settings. They leave sequence and CRC as the caller had them, and the comparison ignores
// those fields.
void frameAsReadBack(config_report_ &c)
{
    c.report_id = c.report_id_2 = c.report_id_3 = REPORT_DEVICE;
    c.block_no = BLOCK1;
    c.block_no_2 = BLOCK2;
    c.block_no_3 = BLOCK3;
}

void fillEmptyConfig(config_report_ &c)
{
    frameAsReadBack(c);
    c.clutch_low = c.brake_low = c.gas_low = 0;
    c.clutch_high = c.brake_high = c.gas_high = FULL_SCALE;
    std::memset(c.curve_1, 0, sizeof c.curve_1);
    std::memset(c.curve_2, 0, sizeof c.curve_2);
    std::memset(c.curve_3, 0, sizeof c.curve_3);
    c.clutch_profile = c.brake_profile = c.gas_profile = 0;
    c.clutch_smoothing = c.brake_smoothing = c.gas_smoothing = 0;
    c.fw_minor = 1;
    c.clutch_enabled = 0;
}

void fillFactoryConfig(config_report_ &c)
{
    frameAsReadBack(c);
    c.clutch_low = c.brake_low = c.gas_low = 0;
    c.clutch_high = c.brake_high = c.gas_high = FULL_SCALE;
    // A straight line: knot 0 gets 0, knot 1 KNOT_SPACING, knot 2 twice that, the same for all
    // three pedals.
    for (uint8_t i = 0; i < CURVE_KNOTS; ++i)
        c.curve_1[i] = c.curve_2[i] = c.curve_3[i] = static_cast<uint16_t>(i * KNOT_SPACING);
    c.clutch_profile = c.brake_profile = c.gas_profile = 0;
    c.clutch_smoothing = c.brake_smoothing = c.gas_smoothing = 0;
    c.clutch_enabled = 1;
}

bool equalButSequenceAndCrc(const config_report_ &a, const config_report_ &b)
{
    config_report_ x = a;
    config_report_ y = b;
    // Cleared in copies, so the caller's reports keep their values.
    x.sequence = x.sequence_2 = x.sequence_3 = y.sequence = y.sequence_2 = y.sequence_3 = 0;
    x.crc = x.crc_2 = x.crc_3 = y.crc = y.crc_2 = y.crc_3 = 0;
    // Compares raw bytes, so a difference in any other field, fw_minor included, makes the reports
    // unequal.
    return std::memcmp(&x, &y, sizeof x) == 0;
}
