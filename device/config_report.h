// SPDX-License-Identifier: MIT
#pragma once
// The 192-byte configuration record: the wire image of the three configuration
// blocks and the content of a .kcf file. Plain C++ so it builds without Qt.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "device/scale.h"

#pragma pack(push, 1)
struct config_report_ {
    // Block 1
    uint8_t report_id;
    uint8_t block_no;
    uint16_t clutch_low;
    uint16_t brake_low;
    uint16_t gas_low;
    uint16_t clutch_high;
    uint16_t brake_high;
    uint16_t gas_high;
    uint16_t curve_1[CURVE_KNOTS];
    uint8_t clutch_profile;
    uint8_t brake_profile;
    uint8_t gas_profile;
    uint8_t clutch_smoothing;
    uint8_t brake_smoothing;
    uint8_t gas_smoothing;
    uint8_t fw_minor;
    uint8_t sequence;
    uint8_t clutch_enabled;
    uint8_t reserved_1[5];
    uint32_t crc;
    // Block 2
    uint8_t report_id_2;
    uint8_t block_no_2;
    uint16_t curve_2[CURVE_KNOTS];
    uint8_t sequence_2;
    uint8_t reserved_2[25];
    uint32_t crc_2;
    // Block 3
    uint8_t report_id_3;
    uint8_t block_no_3;
    uint16_t curve_3[CURVE_KNOTS];
    uint8_t sequence_3;
    uint8_t reserved_3[25];
    uint32_t crc_3;
};
#pragma pack(pop)

// The byte image is the format on the wire and in files; pin it down for every
// compiler we ship with (GCC, MinGW and MSVC, 32 and 64 bit).
static_assert(sizeof(config_report_) == 192, "config_report_ must be 192 bytes");
static_assert(std::is_trivially_copyable<config_report_>::value, "config_report_ is copied as bytes");
static_assert(std::is_standard_layout<config_report_>::value, "offsetof needs standard layout");
static_assert(offsetof(config_report_, report_id) == 0, "");
static_assert(offsetof(config_report_, block_no) == 1, "");
static_assert(offsetof(config_report_, clutch_low) == 2, "");
static_assert(offsetof(config_report_, brake_low) == 4, "");
static_assert(offsetof(config_report_, gas_low) == 6, "");
static_assert(offsetof(config_report_, clutch_high) == 8, "");
static_assert(offsetof(config_report_, brake_high) == 10, "");
static_assert(offsetof(config_report_, gas_high) == 12, "");
static_assert(offsetof(config_report_, curve_1) == 14, "");
static_assert(offsetof(config_report_, clutch_profile) == 46, "");
static_assert(offsetof(config_report_, brake_profile) == 47, "");
static_assert(offsetof(config_report_, gas_profile) == 48, "");
static_assert(offsetof(config_report_, clutch_smoothing) == 49, "");
static_assert(offsetof(config_report_, brake_smoothing) == 50, "");
static_assert(offsetof(config_report_, gas_smoothing) == 51, "");
static_assert(offsetof(config_report_, fw_minor) == 52, "");
static_assert(offsetof(config_report_, sequence) == 53, "");
static_assert(offsetof(config_report_, clutch_enabled) == 54, "");
static_assert(offsetof(config_report_, reserved_1) == 55, "");
static_assert(offsetof(config_report_, crc) == 60, "");
static_assert(offsetof(config_report_, report_id_2) == 64, "");
static_assert(offsetof(config_report_, block_no_2) == 65, "");
static_assert(offsetof(config_report_, curve_2) == 66, "");
static_assert(offsetof(config_report_, sequence_2) == 98, "");
static_assert(offsetof(config_report_, reserved_2) == 99, "");
static_assert(offsetof(config_report_, crc_2) == 124, "");
static_assert(offsetof(config_report_, report_id_3) == 128, "");
static_assert(offsetof(config_report_, block_no_3) == 129, "");
static_assert(offsetof(config_report_, curve_3) == 130, "");
static_assert(offsetof(config_report_, sequence_3) == 162, "");
static_assert(offsetof(config_report_, reserved_3) == 163, "");
static_assert(offsetof(config_report_, crc_3) == 188, "");

// The curve a profile index (0..2) names; null for any other index.
inline uint16_t *profileCurve(config_report_ &config, uint8_t profile)
{
    switch (profile) {
    case 0: return config.curve_1;
    case 1: return config.curve_2;
    case 2: return config.curve_3;
    default: return nullptr;
    }
}
inline const uint16_t *profileCurve(const config_report_ &config, uint8_t profile)
{
    return profileCurve(const_cast<config_report_ &>(config), profile);
}

// The framing bytes of a record read back from the unit (3/1, 3/2, 3/3), as
// the window keeps them and files carry them.
void frameAsReadBack(config_report_ &config);

// Writes the values of the record the window holds while no unit is connected.
// The sequence bytes, CRC words and reserved bytes keep what they held.
void fillEmptyConfig(config_report_ &config);

// Writes what a unit ships with: pins 0/FULL_SCALE, the linear curve in all
// three profiles, every pedal on profile 1, no smoothing, clutch in use. The
// firmware version, sequence bytes, CRC words and reserved bytes keep what they
// held, so a reset leaves what belongs to the unit alone.
void fillFactoryConfig(config_report_ &config);

// Equal but for the sequence bytes and CRC words, which every transfer stamps anew.
bool equalButSequenceAndCrc(const config_report_ &a, const config_report_ &b);
