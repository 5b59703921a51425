// SPDX-License-Identifier: MIT
#pragma once
// The four HID calls the worker makes. The hidapi implementation is the real
// one; the simulated pedal unit implements it too.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// Why the last open() failed, for telling the user what to do about it.
struct OpenFailure {
    enum class Kind {
        NotFound,   // no unit with the pedal set's IDs is attached
        NoAccess,   // a unit is attached, but opening it was refused
    };
    Kind kind = Kind::NotFound;
    // The unit's device node (/dev/hidrawN on Linux) for NoAccess; may be empty.
    std::string path;
};

class HidLink {
public:
    virtual ~HidLink() = default;
    // Opens the first unit with the pedal set's vendor and product ID.
    virtual bool open() = 0;
    // Bytes read (report id in byte 0); 0 on time-out with the buffer left as it
    // was; negative on error (unit gone).
    virtual int readTimeout(uint8_t *buffer, size_t length, int milliseconds) = 0;
    // Result is not examined by the worker.
    virtual int write(const uint8_t *report, size_t length) = 0;
    virtual void close() = 0;
    // Meaningful after open() returned false. Links that cannot tell the cases
    // apart report "not found".
    virtual OpenFailure lastOpenFailure() const { return {}; }
};

std::unique_ptr<HidLink> makeHidapiLink();
