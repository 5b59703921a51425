// SPDX-License-Identifier: MIT
// The simulated pedal unit answering behind the master end of an emulated hidraw pty.
#include "tests/device/ptyunit.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "device/protocol.h"

namespace {

constexpr int PollMs = 2;

} // namespace

PtyUnit::PtyUnit(int masterFd, std::shared_ptr<SimulatedPedalUnit> u) : master(masterFd), unit(std::move(u))
{
    // A full pty drops the report, as a full hidraw queue does, instead of
    // blocking the unit.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    thread = std::thread([this] { run(); });
}

PtyUnit::~PtyUnit() { stop(); }

void PtyUnit::stop()
{
    stopping = true;
    if (thread.joinable())
        thread.join();
}

void PtyUnit::run()
{
    SimulatedPedalUnit::Report in{};
    size_t have = 0;
    bool opened = false;
    while (!stopping) {
        pollfd p{master, POLLIN, 0};
        const int r = poll(&p, 1, PollMs);
        // The master reports a hang-up whenever nobody has the node open,
        // also before the first open: that is not the end of the unit.
        const bool held = r >= 0 && !(p.revents & POLLHUP);
        if (held && !opened)
            opened = unit->hostOpen();
        else if (!held && opened) {
            unit->hostClose();
            opened = false;
            have = 0;
        }
        if (p.revents & POLLIN) {
            // Each report is exactly one 64-byte read; a larger read would
            // merge reports, which a pty does not keep apart.
            const ssize_t n = read(master, in.data() + have, in.size() - have);
            if (n > 0) {
                have += static_cast<size_t>(n);
                if (have == in.size()) {
                    if (opened)
                        unit->hostWrite(in.data(), in.size());
                    have = 0;
                }
            }
        }
        if (!held) {
            std::this_thread::sleep_for(std::chrono::milliseconds(PollMs));
            continue;
        }
        SimulatedPedalUnit::Report out;
        int n;
        while (opened && (n = unit->hostRead(out.data(), out.size(), 0)) > 0) {
            std::memset(out.data() + n, 0, out.size() - static_cast<size_t>(n));
            if (write(master, out.data(), out.size()) < 0)
                break;
        }
    }
    if (opened)
        unit->hostClose();
}
