// SPDX-License-Identifier: MIT
#pragma once
// The four HID calls the worker makes, and listing the attached units and
// opening one of them for the command line. The hidapi implementation is the
// real one; the simulated pedal unit and the simulated bus implement it too.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

// An attached unit with the pedal set's vendor and product ID.
struct UnitListing {
    std::string path;       // what openPath() takes: the device node (/dev/hidrawN) on Linux
    std::string serial;     // empty when the unit reports none
    std::string firmware;   // "major.minor" of its USB release number; empty when not known
    bool mayOpen = true;    // this user may open it (Windows: no other program holds it)
};

// The attached units and the one the worker opens (or waits for): its node,
// or its serial number while a unit chosen by serial has not been found;
// empty `chosen` before any was opened.
struct UnitChoice {
    std::vector<UnitListing> units;
    std::string chosen;
};

// The unit named at the start (--serial or --device); both empty for none.
struct UnitWanted {
    std::string serial;
    std::string path;
};

inline bool operator==(const UnitListing &a, const UnitListing &b)
{
    return a.path == b.path && a.serial == b.serial && a.firmware == b.firmware && a.mayOpen == b.mayOpen;
}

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
    // The attached units, in the order open() tries them. Links that cannot
    // list units list none.
    virtual std::vector<UnitListing> listUnits() { return {}; }
    // Opens only the unit listed at `path`; lastOpenFailure() tells why not.
    virtual bool openPath(const std::string &path)
    {
        (void)path;
        return false;
    }
};

std::unique_ptr<HidLink> makeHidapiLink();
