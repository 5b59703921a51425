// SPDX-License-Identifier: MIT
// The simulated pedal unit answering behind the master end of an emulated hidraw pty.
#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "device/simulatedunit.h"

class PtyUnit {
public:
    // Starts moving reports at once; the unit is opened while someone holds
    // the node open and closed when nobody does.
    PtyUnit(int masterFd, std::shared_ptr<SimulatedPedalUnit> unit);
    ~PtyUnit();
    PtyUnit(const PtyUnit &) = delete;
    PtyUnit &operator=(const PtyUnit &) = delete;

    // Stops the thread and closes the unit; nothing touches the master after.
    void stop();

private:
    void run();

    const int master;
    std::shared_ptr<SimulatedPedalUnit> unit;
    std::atomic<bool> stopping{false};
    std::thread thread;
};
