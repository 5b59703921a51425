// SPDX-License-Identifier: MIT
// What a configuration file must hold before Load may send it to the unit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "device/config_report.h"

// Highest values the unit takes besides the FULL_SCALE of pins and knots.
constexpr uint8_t MAX_PROFILE_INDEX = 2;
constexpr uint8_t MAX_SMOOTHING_LEVEL = 2;
constexpr uint8_t MAX_CLUTCH_FLAG = 1;

// Why a file is not loaded at all.
enum class ConfigFileRefusal {
    None,
    NotRegularFile,   // a pipe, device, directory...: never opened
    Unreadable,       // could not be opened or read
    WrongSize,        // not exactly one record
    WrongFraming,     // block headers other than 3/1, 3/2, 3/3
};

// A field whose value the unit does not accept.
struct ConfigValueOutOfRange {
    enum class Kind { LowPin, HighPin, Knot, Profile, Smoothing, ClutchFlag };
    Kind kind;
    uint8_t axis;    // 0 throttle, 1 brake, 2 clutch; for a knot its curve 0..2
    uint8_t knot;    // knots only: 0..CURVE_KNOTS-1
    unsigned value;
    unsigned limit;
};

struct ConfigFileCheck {
    ConfigFileRefusal refusal = ConfigFileRefusal::None;
    uint64_t size = 0;                            // bytes the file holds
    std::vector<ConfigValueOutOfRange> outOfRange;   // throttle, brake, clutch; curves 1..3
    config_report_ record{};                      // the file's bytes when not refused
};

// The fields the unit takes, as numbers wide enough for any a text form
// gives: per pedal (throttle, brake, clutch) its pins, profile and smoothing;
// the clutch flag; the knots of curves 1..3.
struct ConfigFieldValues {
    unsigned low[3];
    unsigned high[3];
    unsigned profile[3];
    unsigned smoothing[3];
    unsigned clutchEnabled;
    unsigned knots[3][CURVE_KNOTS];
};
ConfigFieldValues fieldValuesOf(const config_report_ &record);

// The values the unit does not accept: per pedal its pins, profile and
// smoothing, then the clutch flag, then the knots curve by curve.
std::vector<ConfigValueOutOfRange> valuesOutOfRange(const ConfigFieldValues &values);

// Checks the whole content of a file: exactly one record, framed as every
// saved file is, and lists the values outside the unit's ranges.
ConfigFileCheck checkConfigFileBytes(const uint8_t *data, size_t size);

// What Load sends: nothing for a refused file, and nothing for one with
// values out of range unless the user agreed to them.
std::optional<config_report_> recordToLoad(const ConfigFileCheck &check, bool outOfRangeAccepted);
