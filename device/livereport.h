// SPDX-License-Identifier: MIT
#pragma once
// The two live reports decoded: the window, the command line and the benchmarks
// read pedal values through these, never through wire offsets. Plain C++.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "device/packets.h"
#include "device/protocol.h"

// Throttle, brake, clutch.
using PedalTriple = std::array<uint16_t, 3>;

// The outputs a gamepad report carries; nothing for a report of another kind.
inline std::optional<PedalTriple> gamepadOutputs(const GamepadPacket &p)
{
    const uint8_t *b = p.bytes.data();
    if (b[0] != REPORT_GAMEPAD)
        return std::nullopt;
    return PedalTriple{le16(b + 1), le16(b + 3), le16(b + 5)};
}

// The raw sensor values a sensor report carries; nothing for a report of another kind.
inline std::optional<PedalTriple> sensorValues(const SensorPacket &p)
{
    const uint8_t *b = p.bytes.data();
    if (b[0] != REPORT_DEVICE || b[1] != DEV_SENSORS)
        return std::nullopt;
    return PedalTriple{le16(b + 2), le16(b + 4), le16(b + 6)};
}

// The raw values of every sensor report of one worker pass, in order.
struct SensorSamples {
    std::vector<PedalTriple> raw;
};

// The outputs of every gamepad report of one worker pass, in order.
struct OutputSamples {
    std::vector<PedalTriple> outputs;
};

// The newest raw and output values of the three pedals.
struct LiveValues {
    PedalTriple raw{};
    PedalTriple output{};

    // Each takes a report; true when it was of its kind and changed a value.
    bool takeGamepad(const GamepadPacket &p)
    {
        const auto v = gamepadOutputs(p);
        if (!v || *v == output)
            return false;
        output = *v;
        return true;
    }
    bool takeSensors(const SensorPacket &p)
    {
        const auto v = sensorValues(p);
        if (!v || *v == raw)
            return false;
        raw = *v;
        return true;
    }
};
