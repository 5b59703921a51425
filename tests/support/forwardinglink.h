// SPDX-License-Identifier: MIT
// A link that passes every call to another; subclasses watch or change the calls they override.
#pragma once

#include <memory>

#include "device/hidlink.h"

class ForwardingLink : public HidLink {
public:
    explicit ForwardingLink(std::unique_ptr<HidLink> inner) : inner(std::move(inner)) {}
    bool open() override { return inner->open(); }
    int readTimeout(uint8_t *buffer, size_t length, int milliseconds) override
    {
        return inner->readTimeout(buffer, length, milliseconds);
    }
    int write(const uint8_t *report, size_t length) override { return inner->write(report, length); }
    void close() override { inner->close(); }
    OpenFailure lastOpenFailure() const override { return inner->lastOpenFailure(); }
    std::vector<UnitListing> listUnits() override { return inner->listUnits(); }
    bool openPath(const std::string &path) override { return inner->openPath(path); }

protected:
    std::unique_ptr<HidLink> inner;
};
