// SPDX-License-Identifier: MIT
// The content checks of a configuration file.
#include "device/configfile.h"

#include <cstring>

namespace {

void checkValue(ConfigFileCheck &check, ConfigValueOutOfRange::Kind kind, uint8_t axis, uint8_t knot,
                unsigned value, unsigned limit)
{
    if (value > limit)
        check.outOfRange.push_back({kind, axis, knot, value, limit});
}

} // namespace

ConfigFileCheck checkConfigFileBytes(const uint8_t *data, size_t size)
{
    ConfigFileCheck check;
    check.size = size;
    if (size != sizeof(config_report_)) {
        check.refusal = ConfigFileRefusal::WrongSize;
        return check;
    }
    config_report_ c;
    std::memcpy(&c, data, sizeof c);
    if (c.report_id != 3 || c.block_no != 1 || c.report_id_2 != 3 || c.block_no_2 != 2 || c.report_id_3 != 3
        || c.block_no_3 != 3) {
        check.refusal = ConfigFileRefusal::WrongFraming;
        return check;
    }
    using Kind = ConfigValueOutOfRange::Kind;
    const uint16_t lows[3] = {c.gas_low, c.brake_low, c.clutch_low};
    const uint16_t highs[3] = {c.gas_high, c.brake_high, c.clutch_high};
    const uint8_t profiles[3] = {c.gas_profile, c.brake_profile, c.clutch_profile};
    const uint8_t levels[3] = {c.gas_smoothing, c.brake_smoothing, c.clutch_smoothing};
    for (uint8_t a = 0; a < 3; ++a) {
        checkValue(check, Kind::LowPin, a, 0, lows[a], FULL_SCALE);
        checkValue(check, Kind::HighPin, a, 0, highs[a], FULL_SCALE);
        checkValue(check, Kind::Profile, a, 0, profiles[a], MAX_PROFILE_INDEX);
        checkValue(check, Kind::Smoothing, a, 0, levels[a], MAX_SMOOTHING_LEVEL);
    }
    checkValue(check, Kind::ClutchFlag, 2, 0, c.clutch_enabled, MAX_CLUTCH_FLAG);
    for (uint8_t p = 0; p < 3; ++p) {
        const uint16_t *curve = profileCurve(c, p);
        for (uint8_t k = 0; k < CURVE_KNOTS; ++k)
            checkValue(check, Kind::Knot, p, k, curve[k], FULL_SCALE);
    }
    check.record = c;
    return check;
}

std::optional<config_report_> recordToLoad(const ConfigFileCheck &check, bool outOfRangeAccepted)
{
    if (check.refusal != ConfigFileRefusal::None)
        return std::nullopt;
    if (!check.outOfRange.empty() && !outOfRangeAccepted)
        return std::nullopt;
    return check.record;
}
