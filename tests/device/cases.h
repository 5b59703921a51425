// SPDX-License-Identifier: MIT
// Records and comparisons shared by the device tables and the device tests.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#include "device/config_report.h"
#include "device/protocol.h"
#include "device/simulatedunit.h"

// The tables (protocol_cases.h, simulatedunit_cases.h) are shared by the
// Qt-free core test, also built for 32-bit Windows, and the Qt tests. Each
// checker returns an empty string on success, otherwise what went wrong.
namespace cases {

inline std::string hex(uint32_t v)
{
    std::ostringstream s;
    s << "0x" << std::hex << std::uppercase << v;
    return s.str();
}

inline config_report_ recordWith(uint8_t fill)
{
    config_report_ c;
    std::memset(&c, fill, sizeof c);
    return c;
}

inline const uint8_t *bytesOf(const config_report_ &c) { return reinterpret_cast<const uint8_t *>(&c); }

// A record with distinct payload bytes, garbage framing and wrong CRCs.
inline config_report_ distinctRecord()
{
    config_report_ c;
    uint8_t *b = reinterpret_cast<uint8_t *>(&c);
    for (size_t i = 0; i < sizeof c; ++i)
        b[i] = static_cast<uint8_t>(i * 7 + 3);
    c.report_id = c.report_id_2 = c.report_id_3 = 0xEE;
    c.block_no = c.block_no_2 = c.block_no_3 = 0x77;
    c.crc = c.crc_2 = c.crc_3 = 0xDEADBEEFu;
    return c;
}

inline bool sameBytes(const config_report_ &a, const config_report_ &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Payload of every block (past the framing, before the CRC) except the sequence byte.
inline bool samePayload(const config_report_ &a, const config_report_ &b)
{
    const std::array<Report, 3> x = recordToBlocks(a), y = recordToBlocks(b);
    for (int k = 1; k <= 3; ++k)
        for (size_t i = 2; i < BLOCK_CRC_BYTE; ++i)
            if (i != blockSequenceByte(k) && x[k - 1][i] != y[k - 1][i])
                return false;
    return true;
}

inline config_report_ editedConfig()
{
    config_report_ c = SimulatedPedalUnit::factoryConfig();
    c.gas_low = 300;
    c.brake_high = 3000;
    c.curve_2[7] = 100;
    c.clutch_profile = 1;
    c.brake_smoothing = 2;
    c.clutch_enabled = 0;
    c.reserved_3[4] = 0x5C;
    return c;
}

} // namespace cases
