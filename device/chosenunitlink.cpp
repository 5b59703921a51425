// SPDX-License-Identifier: MIT
// Opens the chosen unit among those the inner link lists.
#include "device/chosenunitlink.h"

// Wraps another link and narrows it to units whose serial or path equals one wanted string. Both
// ways of opening go through the inner link's list and record in found whether a match turned up,
// which later decides whose failure is reported. Reads, writes and close pass straight through.
ChosenUnitLink::ChosenUnitLink(std::unique_ptr<HidLink> inner, By by, std::string wanted)
    : inner(std::move(inner)), by(by), wanted(std::move(wanted))
{
}

bool ChosenUnitLink::chosen(const UnitListing &unit) const
{
    return (by == By::Serial ? unit.serial : unit.path) == wanted;
}

bool ChosenUnitLink::open()
{
    found = false;
    for (const UnitListing &unit : inner->listUnits()) {
        if (chosen(unit)) {
            found = true;
            // The first match decides: with two units of the same serial, the second isn't tried
            // even if this open fails.
            return inner->openPath(unit.path);
        }
    }
    return false;
}

bool ChosenUnitLink::openPath(const std::string &path)
{
    // Searches the filtered list, so another unit's path never reaches the inner link.
    for (const UnitListing &unit : listUnits()) {
        if (unit.path == path) {
            found = true;
            return inner->openPath(path);
        }
    }
    found = false;
    return false;
}

int ChosenUnitLink::readTimeout(uint8_t *buffer, size_t length, int milliseconds)
{
    return inner->readTimeout(buffer, length, milliseconds);
}

int ChosenUnitLink::write(const uint8_t *report, size_t length)
{
    return inner->write(report, length);
}

void ChosenUnitLink::close()
{
    inner->close();
}

OpenFailure ChosenUnitLink::lastOpenFailure() const
{
    // Without a match the inner link was not asked to open, so its last failure could belong to an
    // earlier attempt.
    return found ? inner->lastOpenFailure() : OpenFailure{};
}

std::vector<UnitListing> ChosenUnitLink::listUnits()
{
    std::vector<UnitListing> listed;
    for (const UnitListing &unit : inner->listUnits())
        if (chosen(unit))
            listed.push_back(unit);
    return listed;
}
