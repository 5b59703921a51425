// SPDX-License-Identifier: MIT
#pragma once
// The two live reports as values: each emission carries its own copy, so a
// queued receiver never reads a buffer the device loop has since overwritten.

#include <array>
#include <cstdint>

struct GamepadPacket {
    std::array<uint8_t, 7> bytes{};   // report id 0x01, then throttle, brake, clutch (LE16)
};

struct SensorPacket {
    std::array<uint8_t, 64> bytes{};  // 0x03, 0xC8, then throttle, brake, clutch (LE16)
};
