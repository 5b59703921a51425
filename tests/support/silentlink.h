// SPDX-License-Identifier: MIT
// A link that opens (or not) and then never delivers a report.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "device/hidlink.h"

// What became of the link after its owner let go of it.
struct LinkTrace {
    std::atomic<bool> closed{false};
    std::atomic<bool> destroyed{false};
};

class SilentLink : public HidLink {
public:
    explicit SilentLink(std::shared_ptr<LinkTrace> trace = nullptr, bool opens = true)
        : trace(std::move(trace)), opens(opens)
    {
    }
    ~SilentLink() override
    {
        if (trace)
            trace->destroyed = true;
    }
    bool open() override { return opens; }
    int readTimeout(uint8_t *, size_t, int milliseconds) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return 0;
    }
    int write(const uint8_t *, size_t length) override { return static_cast<int>(length); }
    void close() override
    {
        if (trace)
            trace->closed = true;
    }

private:
    std::shared_ptr<LinkTrace> trace;
    bool opens;
};
