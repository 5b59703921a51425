// SPDX-License-Identifier: MIT
// An emulated USB pedal unit under the real hidraw stack: sysfs, udev data and a pty node.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "device/simulatedunit.h"
#include "tests/device/ptyunit.h"

struct _UMockdevTestbed;
struct _UMockdevIoctlBase;

// Needs the process to run under umockdev-wrapper. Each plug adds the unit
// under a fresh USB port and the next node name (hidraw0, hidraw1, ...), with
// serial number KV0000N (N the port, from 1) and USB release 1.7. Several may
// be plugged at once.
class HidrawTestbed {
public:
    HidrawTestbed();
    ~HidrawTestbed();
    HidrawTestbed(const HidrawTestbed &) = delete;
    HidrawTestbed &operator=(const HidrawTestbed &) = delete;

    static bool inMockEnvironment();

    // Empty on success, otherwise what went wrong.
    std::string plug(std::shared_ptr<SimulatedPedalUnit> unit);
    // As a cable pulled: the unit plugged last leaves sysfs, then its open node hangs up.
    void unplug();
    // The node of the unit plugged last as the program sees it, e.g.
    // "/dev/hidraw1"; empty when none is plugged.
    std::string node() const { return plugged.empty() ? std::string() : plugged.back().devnode; }
    // Of the unit plugged last.
    bool setNodeMode(mode_t mode);
    // Lets another user reach the emulated sysfs and dev trees (the node's own mode aside).
    bool openToOtherUsers();

private:
    _UMockdevTestbed *bed;
    _UMockdevIoctlBase *ioctls = nullptr;
    int plugs = 0;
    struct Plugged {
        std::string usbPath;
        std::string devnode;
        int masterFd = -1;
        std::unique_ptr<PtyUnit> answering;
    };
    std::vector<Plugged> plugged;
    std::vector<int> heldSlaves;
};
