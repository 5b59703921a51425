// SPDX-License-Identifier: MIT
// A link with no pedal set behind it: every open fails, or the first never returns.
#pragma once

#include <condition_variable>
#include <mutex>

#include "device/hidlink.h"

class AbsentUnit : public HidLink {
public:
    // A hanging open keeps the worker in its first attempt, so its thread
    // emits nothing for as long as the program runs.
    enum class Open { Fails, NeverReturns };

    explicit AbsentUnit(Open mode = Open::Fails) : mode(mode) {}

    bool open() override
    {
        if (mode == Open::NeverReturns) {
            std::unique_lock<std::mutex> lock(mutex);
            never.wait(lock, [] { return false; });
        }
        return false;
    }
    int readTimeout(uint8_t *, size_t, int) override { return -1; }
    int write(const uint8_t *, size_t) override { return -1; }
    void close() override {}

private:
    Open mode;
    std::mutex mutex;
    std::condition_variable never;
};
