// SPDX-License-Identifier: MIT
#pragma once
// A fixed-size ring of timed pedal triples: the newest values kept, the oldest overwritten.

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <vector>

class TraceRing {
public:
    using Values = std::array<quint16, 3>; // throttle, brake, clutch
    struct Sample {
        qint64 timeMs;
        Values values;
    };

    explicit TraceRing(size_t capacity) : samples(capacity) {}

    void push(qint64 timeMs, const Values &values)
    {
        samples[(first + count) % samples.size()] = {timeMs, values};
        if (count < samples.size())
            ++count;
        else
            first = (first + 1) % samples.size();
    }
    void clear() { first = count = 0; }
    size_t size() const { return count; }
    size_t capacity() const { return samples.size(); }
    // 0 is the oldest kept.
    const Sample &at(size_t i) const { return samples[(first + i) % samples.size()]; }

private:
    std::vector<Sample> samples;
    size_t first = 0;
    size_t count = 0;
};
