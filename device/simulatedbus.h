// SPDX-License-Identifier: MIT
// Several simulated pedal units on one bus, each at its own node with its own serial number. Plain C++17.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "device/hidlink.h"
#include "device/simulatedunit.h"

// What the system shows of the attached units: their nodes, serial numbers,
// firmware and whether this user may open them. Links onto the bus
// (makeSimulatedBusLink) list the present units and open any of them.
// Thread-safe.
class SimulatedBus {
public:
    // Attaches a unit (a new one unless given) at `path`; returns it.
    std::shared_ptr<SimulatedPedalUnit> add(const std::string &path, const std::string &serial,
                                            std::shared_ptr<SimulatedPedalUnit> unit = nullptr);
    // The unit at `path` is listed but may not be opened by this user.
    void setAccessDenied(const std::string &path, bool denied);
    // The unit at `path` is unplugged (not listed) or back.
    void setPresent(const std::string &path, bool present);

    // The present units, in the order they were attached.
    std::vector<UnitListing> units() const;
    // The unit at `path`, present or not; null for no such node.
    std::shared_ptr<SimulatedPedalUnit> unitAt(const std::string &path) const;

private:
    struct Attached {
        UnitListing listing;
        bool present = true;
        std::shared_ptr<SimulatedPedalUnit> unit;
    };
    mutable std::mutex mutex;
    std::vector<Attached> attached;
};

// A HidLink onto the bus: open() takes the first present unit that opens,
// openPath() the one at that node.
std::unique_ptr<HidLink> makeSimulatedBusLink(std::shared_ptr<SimulatedBus> bus);
