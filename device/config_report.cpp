#include "device/config_report.h"

#include <cstring>

#include "device/protocol.h"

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
