// SPDX-License-Identifier: MIT
// Case tables of the sensor noise analysis: report sequences it must judge, and noise amplitudes of the simulated unit whose suggestion must keep the outputs steady.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "device/livereport.h"
#include "device/pedal.h"
#include "device/scale.h"
#include "device/sensornoise.h"
#include "device/simulatedunit.h"
#include "tests/device/cases.h"

namespace cases {

// A stretch of reports of one pedal (the others stay at 1000): every stepMs
// for ms, from `from` to `to` in a straight line, each report `wobble` off
// it, alternately up and down. A step of 0 is a pause without reports.
struct Stretch {
    int64_t ms;
    int64_t stepMs;
    uint16_t from;
    uint16_t to;
    uint16_t wobble;
};

struct RestCase {
    const char *name;
    std::vector<Stretch> stretches;
    uint16_t low, high;
    bool resting;
    uint16_t peakToPeak;
    uint8_t level;
};

inline std::vector<RestCase> restCases()
{
    constexpr uint16_t Full = FULL_SCALE;
    return {
        {"still for two seconds, quiet", {{2000, 1, 1000, 1000, 5}}, 0, Full, true, 10, 0},
        {"still for less than two seconds", {{1990, 1, 1000, 1000, 5}}, 0, Full, false, 10, 0},
        {"noise that calls for light smoothing", {{2000, 1, 1000, 1000, 15}}, 0, Full, true, 30, 1},
        {"noise that calls for strong smoothing", {{2000, 1, 1000, 1000, 30}}, 0, Full, true, 60, 2},
        {"noise beyond smoothing counts as movement", {{2000, 1, 1000, 1000, 70}}, 0, Full, false, 140, 2},
        // The window still holds the last 100 ms of the press: 2600 - 5 up to 3000 + 5.
        {"pressed, held for less than two seconds", {{500, 1, 1000, 3000, 5}, {1900, 1, 3000, 3000, 5}}, 0, Full,
         false, 410, 2},
        {"pressed, held for two seconds", {{500, 1, 1000, 3000, 5}, {2000, 1, 3000, 3000, 5}}, 0, Full, true, 10, 0},
        {"a long pause in the reports starts the watch again",
         {{1500, 1, 1000, 1000, 5}, {500, 0, 0, 0, 0}, {1000, 1, 1000, 1000, 5}}, 0, Full, false, 10, 0},
        {"a short pause does not", {{1500, 1, 1000, 1000, 5}, {100, 0, 0, 0, 0}, {500, 1, 1000, 1000, 5}}, 0, Full,
         true, 10, 0},
        {"too few reports", {{2000, 200, 1000, 1000, 5}}, 0, Full, false, 10, 0},
        // 20 counts: 0.49 % of the whole scale, 1.33 % of this travel.
        {"judged against the calibrated travel", {{2000, 1, 1000, 1000, 10}}, 1000, 2500, true, 20, 2},
        {"pins the other way round", {{2000, 1, 1000, 1000, 10}}, 2500, 1000, true, 20, 2},
        {"pins on one value", {{2000, 1, 1000, 1000, 5}}, 1000, 1000, false, 10, 0},
    };
}

inline std::string checkRest(const RestCase &c)
{
    SensorNoise noise;
    int64_t t = 0;
    int n = 0;
    auto put = [&](uint16_t v) {
        noise.take(t, {1000, v, 1000});
        ++n;
    };
    const Stretch &first = c.stretches.front();
    put(static_cast<uint16_t>(first.from - first.wobble));
    for (const Stretch &s : c.stretches) {
        if (s.stepMs == 0) {
            t += s.ms;
            continue;
        }
        const int64_t count = s.ms / s.stepMs;
        for (int64_t i = 1; i <= count; ++i) {
            t += s.stepMs;
            const int line = s.from + static_cast<int>((s.to - s.from) * i / count);
            put(static_cast<uint16_t>(n % 2 ? line + s.wobble : line - s.wobble));
        }
    }
    const SensorNoise::Reading r = noise.reading(Brake, c.low, c.high);
    std::string failure;
    if (r.resting != c.resting)
        failure += std::string("; ") + (r.resting ? "resting" : "not resting");
    if (r.peakToPeak != c.peakToPeak)
        failure += "; peak to peak " + std::to_string(r.peakToPeak) + ", expected " + std::to_string(c.peakToPeak);
    if (r.suggestedLevel != c.level)
        failure += "; level " + std::to_string(r.suggestedLevel) + ", expected " + std::to_string(c.level);
    const SensorNoise::Reading other = noise.reading(Gas, 0, FULL_SCALE);
    if (other.peakToPeak != 0)
        failure += "; the throttle took the brake's noise";
    return failure.empty() ? failure : std::string(c.name) + failure;
}

// The simulated unit's brake at rest with this much noise, its pins at
// low/high: what the analysis makes of its reports, and whether the
// suggested level keeps the brake's output within the target.
struct UnitNoiseCase {
    const char *name;
    uint16_t amplitude;
    uint16_t low, high;
    bool resting;
    uint8_t level;
};

inline std::vector<UnitNoiseCase> unitNoiseCases()
{
    return {
        {"no noise", 0, 0, FULL_SCALE, true, 0},
        {"+-5 over the whole scale", 5, 0, FULL_SCALE, true, 0},
        {"+-10 over the whole scale", 10, 0, FULL_SCALE, true, 0},
        {"+-12 over the whole scale", 12, 0, FULL_SCALE, true, 1},
        {"+-20 over the whole scale", 20, 0, FULL_SCALE, true, 1},
        {"+-25 over the whole scale", 25, 0, FULL_SCALE, true, 2},
        {"+-40 over the whole scale", 40, 0, FULL_SCALE, true, 2},
        {"+-80 over the whole scale", 80, 0, FULL_SCALE, false, 2},
        {"+-8 over 3000 counts of travel", 8, 200, 3200, true, 1},
        {"+-20 over 3000 counts of travel", 20, 200, 3200, true, 2},
        {"+-30 over 3000 counts of travel", 30, 200, 3200, true, 2},
        {"+-50 over 3000 counts of travel", 50, 200, 3200, false, 2},
    };
}

// The brake's output peak to peak over 2 s at 100 reports a second, once
// the smoothing has settled, in % of the output's range.
inline double unitOutputJitter(const UnitNoiseCase &c, uint8_t level)
{
    SimulatedPedalUnit unit;
    config_report_ config = SimulatedPedalUnit::factoryConfig();
    config.brake_low = c.low;
    config.brake_high = c.high;
    config.brake_smoothing = level;
    unit.setConfig(config);
    unit.setReportRate(0);
    unit.setPedals(1000, 1700, 1000);
    unit.setNoise(Brake, c.amplitude);
    unit.hostOpen();
    uint16_t lowest = FULL_SCALE, highest = 0;
    for (int tick = 0; tick < 1200; ++tick) {
        unit.emitLiveReports();
        if (tick >= 1000) {
            const uint16_t out = unit.currentOutputs().brake;
            lowest = std::min(lowest, out);
            highest = std::max(highest, out);
        }
        uint8_t report[REPORT_SIZE];
        while (unit.hostRead(report, sizeof report, 0) > 0) {
        }
    }
    return 100.0 * (highest - lowest) / FULL_SCALE;
}

inline std::string checkUnitNoise(const UnitNoiseCase &c)
{
    SimulatedPedalUnit unit;
    config_report_ config = SimulatedPedalUnit::factoryConfig();
    config.brake_low = c.low;
    config.brake_high = c.high;
    unit.setConfig(config);
    unit.setReportRate(0);
    unit.setPedals(1000, 1700, 1000);
    unit.setNoise(Brake, c.amplitude);
    unit.hostOpen();
    SensorNoise noise;
    // 2.5 s of reports at 100 a second, on the analysis' clock.
    for (int tick = 0; tick <= 250; ++tick) {
        unit.emitLiveReports();
        uint8_t report[REPORT_SIZE];
        int n;
        while ((n = unit.hostRead(report, sizeof report, 0)) > 0) {
            SensorPacket p;
            std::copy_n(report, std::min<size_t>(size_t(n), p.bytes.size()), p.bytes.begin());
            if (const auto raw = sensorValues(p))
                noise.take(tick * 10, *raw);
        }
    }
    const SensorNoise::Reading r = noise.reading(Brake, c.low, c.high);
    std::string failure;
    if (r.resting != c.resting)
        failure += std::string("; ") + (r.resting ? "resting" : "not resting");
    if (r.suggestedLevel != c.level)
        failure += "; level " + std::to_string(r.suggestedLevel) + ", expected " + std::to_string(c.level);
    // The analysis sees what the unit sends: up to twice the amplitude.
    if (r.peakToPeak > 2 * c.amplitude)
        failure += "; peak to peak " + std::to_string(r.peakToPeak) + " beyond the noise";
    if (r.resting) {
        // Strong smoothing reaches the target up to about 2 % of the travel;
        // the table lists no resting row beyond that.
        const double jitter = unitOutputJitter(c, r.suggestedLevel);
        if (jitter > SensorNoiseThresholds::TargetPercent)
            failure += "; the suggested level leaves " + std::to_string(jitter) + " % of jitter";
        // And a weaker level would not have done.
        if (r.suggestedLevel > 0) {
            const double weaker = unitOutputJitter(c, static_cast<uint8_t>(r.suggestedLevel - 1));
            if (weaker <= SensorNoiseThresholds::TargetPercent)
                failure += "; a weaker level keeps the jitter to " + std::to_string(weaker) + " %";
        }
    }
    return failure.empty() ? failure : std::string(c.name) + failure;
}

} // namespace cases
