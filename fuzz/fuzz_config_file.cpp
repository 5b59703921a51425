// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes, up to 1 MiB, to the check Load runs on a file, and
// checks its verdict and that nothing refused would ever be sent.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "device/configfile.h"
#include "device/protocol.h"

#include "check.h"

namespace {

size_t expectedOutOfRange(const uint8_t *b)
{
    size_t n = 0;
    for (size_t off : {offsetof(config_report_, clutch_low), offsetof(config_report_, brake_low),
                       offsetof(config_report_, gas_low), offsetof(config_report_, clutch_high),
                       offsetof(config_report_, brake_high), offsetof(config_report_, gas_high)})
        n += le16(b + off) > FULL_SCALE;
    for (size_t curve : {offsetof(config_report_, curve_1), offsetof(config_report_, curve_2),
                         offsetof(config_report_, curve_3)})
        for (size_t k = 0; k < CURVE_KNOTS; ++k)
            n += le16(b + curve + 2 * k) > FULL_SCALE;
    for (size_t off = offsetof(config_report_, clutch_profile); off <= offsetof(config_report_, gas_smoothing); ++off)
        n += b[off] > 2;
    n += b[offsetof(config_report_, clutch_enabled)] > 1;
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ConfigFileCheck check = checkConfigFileBytes(data, size);
    CHECK(check.size == size);
    const bool framed = size == sizeof(config_report_) && data[0] == 3 && data[1] == 1 && data[64] == 3
                        && data[65] == 2 && data[128] == 3 && data[129] == 3;
    if (size != sizeof(config_report_))
        CHECK(check.refusal == ConfigFileRefusal::WrongSize);
    else if (!framed)
        CHECK(check.refusal == ConfigFileRefusal::WrongFraming);
    else
        CHECK(check.refusal == ConfigFileRefusal::None);

    const std::optional<config_report_> declined = recordToLoad(check, false);
    const std::optional<config_report_> agreed = recordToLoad(check, true);
    if (!framed) {
        // A refused file sends nothing, whatever the user answers.
        CHECK(!declined && !agreed);
        return 0;
    }
    CHECK(check.outOfRange.size() == expectedOutOfRange(data));
    for (const ConfigValueOutOfRange &v : check.outOfRange)
        CHECK(v.value > v.limit);
    // Values out of range go only with the user's Yes; what goes is the file as it is.
    CHECK(declined.has_value() == check.outOfRange.empty());
    CHECK(agreed && std::memcmp(&*agreed, data, size) == 0);
    return 0;
}
