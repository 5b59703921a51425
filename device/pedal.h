// SPDX-License-Identifier: MIT
#pragma once
// The three pedals and where each keeps its settings in the record. Plain C++:
// the window, the command line and the tests read the one table.

#include <array>
#include <cstddef>
#include <cstdint>

#include "device/config_report.h"

// Throttle, brake, clutch: the order of the live reports.
enum Pedal : uint8_t { Gas, Brake, Clutch, PedalCount };

// Smoothing levels the unit knows: none, light, strong.
constexpr uint8_t SMOOTHING_LEVELS = 3;
// Response curves, one per profile.
constexpr uint8_t PROFILE_COUNT = 3;

struct PedalFields {
    uint16_t config_report_::*low;
    uint16_t config_report_::*high;
    uint8_t config_report_::*profile;
    uint8_t config_report_::*smoothing;
};

inline constexpr std::array<PedalFields, PedalCount> PEDAL_FIELDS = {{
    {&config_report_::gas_low, &config_report_::gas_high, &config_report_::gas_profile,
     &config_report_::gas_smoothing},
    {&config_report_::brake_low, &config_report_::brake_high, &config_report_::brake_profile,
     &config_report_::brake_smoothing},
    {&config_report_::clutch_low, &config_report_::clutch_high, &config_report_::clutch_profile,
     &config_report_::clutch_smoothing},
}};

inline const PedalFields &fieldsOf(size_t pedal) { return PEDAL_FIELDS[pedal]; }

// A disabled clutch shapes nothing and is on no curve.
inline bool pedalInUse(const config_report_ &c, size_t pedal) { return pedal != Clutch || c.clutch_enabled != 0; }
