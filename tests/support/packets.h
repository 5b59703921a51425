// SPDX-License-Identifier: MIT
// Live packets as the worker hands them to the window.
#pragma once

#include "device/packets.h"
#include "device/protocol.h"

// Builds packets byte by byte, an id first and then throttle, brake and clutch as 16-bit values,
// low byte first: throttle 0x0123 puts 0x23 in byte 1 and 0x01 in byte 2.
inline GamepadPacket gamepadPacket(uint16_t throttle, uint16_t brake, uint16_t clutch, uint8_t id = 1)
{
    GamepadPacket p;
    p.bytes[0] = id;
    putLe16(&p.bytes[1], throttle);
    putLe16(&p.bytes[3], brake);
    putLe16(&p.bytes[5], clutch);
    return p;
}

// The code in byte 1 moves the axes one byte further than in a gamepad packet, to offsets 2, 4 and
// 6; only bytes 0 to 7 are written here.
inline SensorPacket sensorPacket(uint16_t throttle, uint16_t brake, uint16_t clutch, uint8_t id = 3,
                                 uint8_t code = 200)
{
    SensorPacket p;
    p.bytes[0] = id;
    p.bytes[1] = code;
    putLe16(&p.bytes[2], throttle);
    putLe16(&p.bytes[4], brake);
    putLe16(&p.bytes[6], clutch);
    return p;
}
