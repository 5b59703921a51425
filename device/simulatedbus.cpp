// SPDX-License-Identifier: MIT
// The simulated bus and its link, which opens a unit through that unit's own link.
#include "device/simulatedbus.h"

#include <string>

// Keeps a mutex-guarded list of attached units and gives links a way onto it. A link takes a
// copied listing of the present units, looks a path up on the bus, and opens the unit found
// through an inner link from makeSimulatedLink; reads and writes then go straight to that inner
// link without touching the bus. The bus's lock is let go before a unit is called, so it is not
// held while a unit takes its own. A link holds one inner link at a time and shares ownership of
// the bus.
std::shared_ptr<SimulatedPedalUnit> SimulatedBus::add(const std::string &path, const std::string &serial,
                                                      std::shared_ptr<SimulatedPedalUnit> unit)
{
    if (!unit)
        unit = std::make_shared<SimulatedPedalUnit>();
    std::lock_guard<std::mutex> lock(mutex);
    Attached entry;
    entry.listing.path = path;
    entry.listing.serial = serial;
    entry.listing.firmware = "1." + std::to_string(SimulatedPedalUnit::FirmwareMinor);
    entry.unit = unit;
    attached.push_back(entry);
    return unit;
}

void SimulatedBus::setAccessDenied(const std::string &path, bool denied)
{
    // Carries the unit out of the locked block, so that its own lock is taken after the bus's is
    // released. It stays null for an unknown path, which then changes nothing.
    std::shared_ptr<SimulatedPedalUnit> unit;
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (Attached &entry : attached) {
            if (entry.listing.path == path) {
                entry.listing.mayOpen = !denied;
                unit = entry.unit;
            }
        }
    }
    if (unit)
        unit->setAccessDenied(denied);
}

void SimulatedBus::setPresent(const std::string &path, bool present)
{
    std::shared_ptr<SimulatedPedalUnit> unit;
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (Attached &entry : attached) {
            if (entry.listing.path == path) {
                // The entry stays in the list while unplugged, so its place in the order and its
                // unit survive until it is back.
                entry.present = present;
                unit = entry.unit;
            }
        }
    }
    if (unit)
        unit->setPresent(present);
}

std::vector<UnitListing> SimulatedBus::units() const
{
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<UnitListing> listed;
    for (const Attached &entry : attached)
        if (entry.present)
            listed.push_back(entry.listing);
    return listed;
}

std::shared_ptr<SimulatedPedalUnit> SimulatedBus::unitAt(const std::string &path) const
{
    std::lock_guard<std::mutex> lock(mutex);
    for (const Attached &entry : attached)
        if (entry.listing.path == path)
            return entry.unit;
    return nullptr;
}

namespace {

class SimulatedBusLink : public HidLink {
public:
    explicit SimulatedBusLink(std::shared_ptr<SimulatedBus> bus) : bus(std::move(bus)) {}
    ~SimulatedBusLink() override { close(); }

    bool open() override
    {
        close();
        OpenFailure first;
        bool failed = false;
        // The loop runs over a copy, so a unit plugged or unplugged meanwhile cannot upset it;
        // openPath looks at the bus afresh.
        for (const UnitListing &unit : bus->units()) {
            if (openPath(unit.path))
                return true;
            // The first refusal is the one to tell, as with the first unit hidapi lists.
            if (!failed || first.kind == OpenFailure::Kind::NotFound)
                first = failure;
            failed = true;
        }
        // Each openPath call overwrites failure, so the one to report is put back after the loop.
        // With no unit present this is a default OpenFailure.
        failure = first;
        return false;
    }
    bool openPath(const std::string &path) override
    {
        close();
        failure = {};
        bool listed = false;
        // unitAt also returns unplugged units; only the listing tells whether this one is present.
        for (const UnitListing &unit : bus->units())
            listed = listed || unit.path == path;
        const std::shared_ptr<SimulatedPedalUnit> unit = bus->unitAt(path);
        if (!listed || !unit)
            return false;
        std::unique_ptr<HidLink> link = makeSimulatedLink(unit);
        if (!link->open()) {
            failure = link->lastOpenFailure();
            // The unit's own node name is the bus's.
            if (failure.kind == OpenFailure::Kind::NoAccess)
                failure.path = path;
            return false;
        }
        // Kept only once it is open, so a non-null current means that an open succeeded and close
        // has not been called since.
        current = std::move(link);
        return true;
    }
    int readTimeout(uint8_t *buffer, size_t length, int milliseconds) override
    {
        return current ? current->readTimeout(buffer, length, milliseconds) : -1;
    }
    int write(const uint8_t *report, size_t length) override
    {
        return current ? current->write(report, length) : -1;
    }
    void close() override
    {
        if (current)
            current->close();
        current.reset();
    }
    OpenFailure lastOpenFailure() const override { return failure; }
    std::vector<UnitListing> listUnits() override { return bus->units(); }

private:
    std::shared_ptr<SimulatedBus> bus;
    std::unique_ptr<HidLink> current;
    OpenFailure failure;
};

} // namespace

std::unique_ptr<HidLink> makeSimulatedBusLink(std::shared_ptr<SimulatedBus> bus)
{
    return std::make_unique<SimulatedBusLink>(std::move(bus));
}
