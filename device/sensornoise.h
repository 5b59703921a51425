// SPDX-License-Identifier: MIT
#pragma once
// Sensor noise of the three pedals while they rest, and the smoothing level it calls for. Plain C++17.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>

// The thresholds, in peak-to-peak counts over the last RestMs as a percentage
// of the pedal's calibrated travel (between the pins, either way round). Between its pins the
// unit scales that travel to its whole output, so this is the jitter a game
// sees. Measured against the simulated unit's smoothing (tests/device/
// sensornoise_cases.h): light smoothing halves the jitter, strong quarters it
// (down to a floor of about 0.3 %), and each suggestion keeps the output
// within 0.5 % of its range, below what a driver notices.
struct SensorNoiseThresholds {
    // How long a pedal must stay within its noise to count as resting.
    static constexpr int64_t RestMs = 2000;
    // Fewer reports than this over RestMs say too little about the noise.
    static constexpr size_t MinSamples = 20;
    // A pause in the reports longer than this starts the watch again: the
    // pedal may have moved meanwhile.
    static constexpr int64_t MaxGapMs = 250;
    // The jitter the suggestions aim to keep the output within.
    static constexpr double TargetPercent = 0.5;
    // Up to this, no smoothing: the output jitters by no more than the target.
    static constexpr double LightPercent = TargetPercent;
    // Up to this, light smoothing; above it, strong.
    static constexpr double StrongPercent = 1.0;
    // Above this the pedal is moving (or its sensor is beyond smoothing):
    // no reading.
    static constexpr double MovingPercent = 3.0;
};

class SensorNoise {
public:
    struct Reading {
        // Still within its noise for RestMs; the rest is meaningful only then.
        bool resting = false;
        // Peak to peak over the last RestMs, in counts.
        uint16_t peakToPeak = 0;
        // The same in % of the calibrated travel.
        double percentOfTravel = 0;
        // 0 none, 1 light, 2 strong.
        uint8_t suggestedLevel = 0;
    };

    // One report's raw values (throttle, brake, clutch) at timeMs on any
    // steady clock; times do not go back (an earlier time counts as the last).
    void take(int64_t timeMs, const std::array<uint16_t, 3> &raw);
    // Forgets everything (the unit left).
    void clear();
    // What the reports say of this pedal, judged against its pins.
    Reading reading(size_t pedal, uint16_t low, uint16_t high) const;

    // The level a jitter of this many % of the travel calls for.
    static uint8_t levelFor(double percentOfTravel);

private:
    struct Entry {
        int64_t timeMs;
        uint16_t value;
    };
    // The last RestMs of one pedal: every report's time, and the reports that
    // may still become the window's lowest or highest value (rising and
    // falling values respectively), so the peak-to-peak costs no scan.
    struct Track {
        std::deque<int64_t> times;
        std::deque<Entry> lows;
        std::deque<Entry> highs;
    };

    std::array<Track, 3> tracks;
    int64_t newestMs = 0;
    int64_t watchedSinceMs = 0;
    bool any = false;
};
