// SPDX-License-Identifier: MIT
// Case tables of the live report decoder: reports of its kind, of another kind, the byte order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "device/livereport.h"
#include "tests/device/cases.h"

namespace cases {

// Wire bytes written out by hand rather than with putLe16, so a decoder and
// an encoder sharing one byte-order mistake still fail.
struct LivePacket {
    // Chosen by the row and not derived from the first byte, so a row can put a wrong report id
    // inside either packet type.
    bool sensor;   // a SensorPacket, else a GamepadPacket
    // May be shorter than the packet, as in the rows holding just an id; gamepadOf and sensorOf
    // leave the remaining packet bytes as the packet type initialises them.
    std::vector<uint8_t> bytes;
};

// Copies the shorter of the two lengths, so neither a short row nor an overlong one runs past its
// buffer. For {0x01} just the id is copied, and the table expects the three pedals to decode as
// zero.
inline GamepadPacket gamepadOf(const std::vector<uint8_t> &bytes)
{
    GamepadPacket p;
    std::copy_n(bytes.begin(), std::min(bytes.size(), p.bytes.size()), p.bytes.begin());
    return p;
}

// Works like gamepadOf for the larger sensor packet.
inline SensorPacket sensorOf(const std::vector<uint8_t> &bytes)
{
    SensorPacket p;
    std::copy_n(bytes.begin(), std::min(bytes.size(), p.bytes.size()), p.bytes.begin());
    return p;
}

// Text for failure messages. A missing value reads "nothing", which keeps a refused packet apart
// from one decoded to 0x0/0x0/0x0.
inline std::string triple(const std::optional<PedalTriple> &v)
{
    if (!v)
        return "nothing";
    return hex((*v)[0]) + "/" + hex((*v)[1]) + "/" + hex((*v)[2]);
}

// Distinct values per pedal, with both bytes of each distinct, so swapped
// pedals or swapped bytes both show.
inline LivePacket gamepad123() { return {false, {0x01, 0x34, 0x12, 0xCD, 0xAB, 0xFF, 0x00}}; }
// After the two leading bytes, 01 02 gives 0x0201, 03 04 gives 0x0403 and 00 FF gives 0xFF00. The
// two 0x77 bytes lie past the third pedal and must not affect the result.
inline LivePacket sensor456() { return {true, {0x03, 0xC8, 0x01, 0x02, 0x03, 0x04, 0x00, 0xFF, 0x77, 0x77}}; }
constexpr PedalTriple Gamepad123{0x1234, 0xABCD, 0x00FF};
constexpr PedalTriple Sensor456{0x0201, 0x0403, 0xFF00};

// One packet and what its decoder must make of it; nullopt means the packet is refused, which is
// not the same as three zeros.
struct DecodeCase {
    const char *name;
    LivePacket packet;
    std::optional<PedalTriple> expected;
};

inline std::vector<DecodeCase> decodeCases()
{
    return {
        {"gamepad, little-endian per pedal", gamepad123(), Gamepad123},
        {"gamepad, all ones", {false, {0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}, PedalTriple{0xFFFF, 0xFFFF, 0xFFFF}},
        {"gamepad of no unit", {false, {0x01}}, PedalTriple{0, 0, 0}},
        {"gamepad bytes under a device id", {false, {0x03, 0x34, 0x12, 0xCD, 0xAB, 0xFF, 0x00}}, std::nullopt},
        {"gamepad bytes under a host id", {false, {0x02, 0x34, 0x12}}, std::nullopt},
        {"gamepad bytes, id zero", {false, {0x00, 0x34, 0x12}}, std::nullopt},
        {"sensors, little-endian per pedal, tail ignored", sensor456(), Sensor456},
        {"sensors of no unit", {true, {0x03, 0xC8}}, PedalTriple{0, 0, 0}},
        {"sensor bytes under the gamepad id", {true, {0x01, 0xC8, 0x01, 0x02}}, std::nullopt},
        {"sensor bytes under a host id", {true, {0x02, 0xC8, 0x01, 0x02}}, std::nullopt},
        {"read-back block 1", {true, {0x03, 0x01, 0x01, 0x02}}, std::nullopt},
        {"write acknowledgement", {true, {0x03, 0x0A, 0x01, 0x02}}, std::nullopt},
    };
}

// The sensor flag picks the decoder. The optionals are compared whole, so a refusal where zeros
// were expected fails too.
inline std::string checkDecode(const DecodeCase &c)
{
    const std::optional<PedalTriple> got =
        c.packet.sensor ? sensorValues(sensorOf(c.packet.bytes)) : gamepadOutputs(gamepadOf(c.packet.bytes));
    if (got != c.expected)
        return std::string(c.name) + ": decoded " + triple(got) + ", expected " + triple(c.expected);
    return {};
}

// LiveValues after `before`, then `last` taken.
struct LiveCase {
    const char *name;
    // Taken in order to set up the state; what these calls return is not checked.
    std::vector<LivePacket> before;
    LivePacket last;
    bool changed;   // what taking `last` returns
    // Follows the sensor packets, while output below follows the gamepad packets. An empty
    // initialiser in the table stands for three zeros.
    PedalTriple raw;
    PedalTriple output;
};

inline std::vector<LiveCase> liveCases()
{
    // Carries id 0x03 instead of the gamepad's 0x01, with values unlike those of gamepad123, so a
    // wrongly accepted packet would show in the outputs.
    const LivePacket otherGamepad{false, {0x03, 0x11, 0x11, 0x22, 0x22, 0x33, 0x33}};
    const LivePacket block{true, {0x03, 0x01, 0x11, 0x11, 0x22, 0x22, 0x33, 0x33}};
    const LivePacket noGamepad{false, {0x01}};
    return {
        {"first gamepad", {}, gamepad123(), true, {}, Gamepad123},
        {"same gamepad again", {gamepad123()}, gamepad123(), false, {}, Gamepad123},
        {"gamepad of another kind keeps outputs", {gamepad123()}, otherGamepad, false, {}, Gamepad123},
        {"gamepad of no unit clears outputs", {gamepad123(), sensor456()}, noGamepad, true, Sensor456, {}},
        {"sensors keep outputs", {gamepad123()}, sensor456(), true, Sensor456, Gamepad123},
        {"same sensors again", {sensor456()}, sensor456(), false, Sensor456, {}},
        {"read-back block keeps raw values", {sensor456()}, block, false, Sensor456, {}},
    };
}

// Replays the packets on a fresh LiveValues, then gathers every mismatch into one message. The
// return value, raw and output can therefore all be reported for the same row.
inline std::string checkLive(const LiveCase &c)
{
    LiveValues v;
    auto take = [&v](const LivePacket &p) {
        return p.sensor ? v.takeSensors(sensorOf(p.bytes)) : v.takeGamepad(gamepadOf(p.bytes));
    };
    for (const LivePacket &p : c.before)
        take(p);
    const bool changed = take(c.last);
    std::string failure;
    if (changed != c.changed)
        failure += std::string("; take returned ") + (changed ? "true" : "false");
    if (v.raw != c.raw)
        failure += "; raw " + triple(v.raw) + ", expected " + triple(c.raw);
    if (v.output != c.output)
        failure += "; output " + triple(v.output) + ", expected " + triple(c.output);
    return failure.empty() ? failure : std::string(c.name) + failure;
}

} // namespace cases
