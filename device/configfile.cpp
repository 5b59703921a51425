// SPDX-License-Identifier: MIT
// The content checks of a configuration file.
#include "device/configfile.h"

#include <cstring>

#include "device/pedal.h"

namespace {

// The limit itself passes: smoothing 2 against limit 2 adds nothing, while 3 adds an entry holding
// value 3 and limit 2. Values are unsigned, so no lower bound is needed.
void checkValue(std::vector<ConfigValueOutOfRange> &found, ConfigValueOutOfRange::Kind kind, uint8_t axis,
                uint8_t knot, unsigned value, unsigned limit)
{
    if (value > limit)
        found.push_back({kind, axis, knot, value, limit});
}

} // namespace

ConfigFieldValues fieldValuesOf(const config_report_ &c)
{
    ConfigFieldValues v{};
    for (size_t p = 0; p < PedalCount; ++p) {
        // The record stores clutch first, but results run throttle, brake, clutch; the member
        // pointers bridge the two orders.
        const PedalFields &f = fieldsOf(p);
        v.low[p] = c.*f.low;
        v.high[p] = c.*f.high;
        v.profile[p] = c.*f.profile;
        v.smoothing[p] = c.*f.smoothing;
    }
    v.clutchEnabled = c.clutch_enabled;
    // profileCurve returns null past index 2, so PROFILE_COUNT must not exceed 3, which is also
    // the number of rows in knots.
    for (uint8_t p = 0; p < PROFILE_COUNT; ++p)
        for (uint8_t k = 0; k < CURVE_KNOTS; ++k)
            v.knots[p][k] = profileCurve(c, p)[k];
    return v;
}

std::vector<ConfigValueOutOfRange> valuesOutOfRange(const ConfigFieldValues &v)
{
    using Kind = ConfigValueOutOfRange::Kind;
    std::vector<ConfigValueOutOfRange> found;
    for (uint8_t a = 0; a < PedalCount; ++a) {
        checkValue(found, Kind::LowPin, a, 0, v.low[a], FULL_SCALE);
        checkValue(found, Kind::HighPin, a, 0, v.high[a], FULL_SCALE);
        checkValue(found, Kind::Profile, a, 0, v.profile[a], MAX_PROFILE_INDEX);
        checkValue(found, Kind::Smoothing, a, 0, v.smoothing[a], MAX_SMOOTHING_LEVEL);
    }
    checkValue(found, Kind::ClutchFlag, Clutch, 0, v.clutchEnabled, MAX_CLUTCH_FLAG);
    // For knots the axis argument carries the curve index, not a pedal.
    for (uint8_t p = 0; p < PROFILE_COUNT; ++p)
        for (uint8_t k = 0; k < CURVE_KNOTS; ++k)
            checkValue(found, Kind::Knot, p, k, v.knots[p][k], FULL_SCALE);
    return found;
}

ConfigFileCheck checkConfigFileBytes(const uint8_t *data, size_t size)
{
    ConfigFileCheck check;
    check.size = size;
    // Must come before the memcpy, which always reads a whole record from data.
    if (size != sizeof(config_report_)) {
        check.refusal = ConfigFileRefusal::WrongSize;
        return check;
    }
    config_report_ c;
    std::memcpy(&c, data, sizeof c);
    // Only the six header bytes decide framing; CRC words and sequence bytes are not compared, so
    // stale ones pass.
    if (c.report_id != 3 || c.block_no != 1 || c.report_id_2 != 3 || c.block_no_2 != 2 || c.report_id_3 != 3
        || c.block_no_3 != 3) {
        check.refusal = ConfigFileRefusal::WrongFraming;
        return check;
    }
    // Out-of-range values are listed without setting a refusal, and the record is still filled in,
    // leaving the decision to recordToLoad.
    check.outOfRange = valuesOutOfRange(fieldValuesOf(c));
    check.record = c;
    return check;
}

std::optional<config_report_> recordToLoad(const ConfigFileCheck &check, bool outOfRangeAccepted)
{
    // Tested first because the user's consent covers values only; a refused check holds just a
    // zeroed record.
    if (check.refusal != ConfigFileRefusal::None)
        return std::nullopt;
    if (!check.outOfRange.empty() && !outOfRangeAccepted)
        return std::nullopt;
    // Accepted values go out as they stand in the file, not clamped.
    return check.record;
}
