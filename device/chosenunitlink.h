// SPDX-License-Identifier: MIT
// A link that opens only the unit the user chose, by serial number or by device node. Plain C++17.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "device/hidlink.h"

// Looked up anew at every open, so a unit plugged in again under another
// node is still found by its serial number. Any other unit is never opened.
class ChosenUnitLink : public HidLink {
public:
    enum class By { Serial, Path };
    ChosenUnitLink(std::unique_ptr<HidLink> inner, By by, std::string wanted);

    // Whether a listed unit is the chosen one.
    bool chosen(const UnitListing &unit) const;

    bool open() override;
    int readTimeout(uint8_t *buffer, size_t length, int milliseconds) override;
    int write(const uint8_t *report, size_t length) override;
    void close() override;
    // "Not found" while no listed unit is the chosen one.
    OpenFailure lastOpenFailure() const override;
    // Only the chosen unit.
    std::vector<UnitListing> listUnits() override;
    bool openPath(const std::string &path) override;

private:
    std::unique_ptr<HidLink> inner;
    By by;
    std::string wanted;
    bool found = false;   // the last open() found the chosen unit listed
};
