// SPDX-License-Identifier: MIT
// Sensor noise: a sliding window of each pedal's reports, its peak-to-peak and the smoothing it calls for.
#include "device/sensornoise.h"

using T = SensorNoiseThresholds;

void SensorNoise::take(int64_t timeMs, const std::array<uint16_t, 3> &raw)
{
    if (any && timeMs < newestMs)
        timeMs = newestMs;
    if (!any || timeMs - newestMs > T::MaxGapMs) {
        clear();
        any = true;
        watchedSinceMs = timeMs;
    }
    newestMs = timeMs;
    const int64_t oldest = timeMs - T::RestMs;
    for (size_t p = 0; p < tracks.size(); ++p) {
        Track &t = tracks[p];
        const uint16_t v = raw[p];
        t.times.push_back(timeMs);
        while (!t.lows.empty() && t.lows.back().value >= v)
            t.lows.pop_back();
        t.lows.push_back({timeMs, v});
        while (!t.highs.empty() && t.highs.back().value <= v)
            t.highs.pop_back();
        t.highs.push_back({timeMs, v});
        while (t.times.front() < oldest)
            t.times.pop_front();
        while (t.lows.front().timeMs < oldest)
            t.lows.pop_front();
        while (t.highs.front().timeMs < oldest)
            t.highs.pop_front();
    }
}

void SensorNoise::clear()
{
    tracks = {};
    newestMs = watchedSinceMs = 0;
    any = false;
}

uint8_t SensorNoise::levelFor(double percentOfTravel)
{
    if (percentOfTravel <= T::LightPercent)
        return 0;
    return percentOfTravel <= T::StrongPercent ? 1 : 2;
}

SensorNoise::Reading SensorNoise::reading(size_t pedal, uint16_t low, uint16_t high) const
{
    Reading r;
    if (!any || pedal >= tracks.size())
        return r;
    const Track &t = tracks[pedal];
    r.peakToPeak = static_cast<uint16_t>(t.highs.front().value - t.lows.front().value);
    // The travel runs from low towards high, either way round (inputBetweenPins);
    // pins on one value leave none to scale the noise by.
    const int travel = high > low ? high - low : low - high;
    if (travel == 0)
        return r;
    r.percentOfTravel = 100.0 * r.peakToPeak / travel;
    r.suggestedLevel = levelFor(r.percentOfTravel);
    r.resting = newestMs - watchedSinceMs >= T::RestMs && t.times.size() >= T::MinSamples
                && r.percentOfTravel <= T::MovingPercent;
    return r;
}
