// SPDX-License-Identifier: MIT
#pragma once
// A pedal unit in software: the unit's side of the report protocol, live
// sensor/gamepad streaming into a bounded input queue the way the operating
// system queues HID reports, and the faults a real unit and cable produce.
// Used by the tests and the demo program. Plain C++17; thread-safe (the worker
// thread reads while another thread moves pedals or injects faults).

#include <array>
#include <condition_variable>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "device/config_report.h"
#include "device/hidlink.h"
#include "device/protocol.h"

class SimulatedPedalUnit {
public:
    using Report = ::Report;

    // Input reports the host has not read yet; when full, new reports are
    // dropped (as Linux hidraw does).
    static constexpr size_t QueueCapacity = 64;
    static constexpr uint8_t FirmwareMinor = 7;

    // What the unit ships with: pins 0/FULL_SCALE, the linear curve (knot i at i*KNOT_SPACING)
    // in all three profiles, no smoothing, clutch enabled, valid CRCs.
    static config_report_ factoryConfig();

    SimulatedPedalUnit();
    ~SimulatedPedalUnit();
    SimulatedPedalUnit(const SimulatedPedalUnit &) = delete;
    SimulatedPedalUnit &operator=(const SimulatedPedalUnit &) = delete;

    // Host side, reached through makeSimulatedLink(); same contract as HidLink.
    bool hostOpen();
    int hostRead(uint8_t *buffer, size_t length, int milliseconds);
    int hostWrite(const uint8_t *report, size_t length);
    void hostClose();
    OpenFailure hostOpenFailure() const;   // why the last failed hostOpen failed

    void setPresent(bool present);   // absent: opens fail
    // Attached, but the operating system refuses to open it (no access to its
    // node, or another program holds it): opens fail with NoAccess on DeviceNode.
    void setAccessDenied(bool denied);
    static constexpr const char *DeviceNode = "/dev/hidraw3";
    void unplug();                   // opens fail, and an open handle's reads/writes fail
    void replug();                   // present again; the host must open anew
    bool isOpen() const;

    // Streaming: one sensor report and one gamepad report per tick.
    void setReportRate(int hz);      // default 100; 0 stops the stream
    // Deterministic default motion: pedals pressed and released in turn.
    void useScript();
    // Fixed raw sensor values (0..FULL_SCALE); stops the script.
    void setPedals(uint16_t throttle, uint16_t brake, uint16_t clutch);
    // Sensor noise of a pedal (0 throttle, 1 brake, 2 clutch): each report's
    // raw value is off its position by up to ±amplitude counts (uniform,
    // within 0..FULL_SCALE), and the outputs follow the noisy value, as a
    // real sensor's would. 0, the default, is none; currentSensors() stays
    // the position.
    void setNoise(size_t pedal, uint16_t amplitude);
    // Queues one sensor and one gamepad report now, whatever the rate; with the
    // stream stopped each such tick moves the script on by 10 ms.
    void emitLiveReports();

    config_report_ config() const;           // as the unit stores it (report id 3, valid CRCs)
    void setConfig(const config_report_ &config);
    void sendConfig();                       // queues the three blocks unasked

    // 1..3: that read-back block goes out with a wrong CRC, in the next `times`
    // read-backs (-1: all); 0 off.
    void setBadCrcBlock(int block, int times = -1);
    // 1..3: that read-back block is not sent at all, as if lost; 0 off.
    void setDroppedBlock(int block, int times = -1);
    enum class AckFault { None, Stale, Missing };
    // Block 1..3, or 0 for all; the next `times` acknowledgements it affects (-1: all).
    void setAckFault(AckFault fault, int block = 0, int times = -1);
    // Host writes of this REPORT_HOST code fail (hid_write's -1) and never reach
    // the unit, the next `times` of them (-1: all); 0 off.
    void failHostWrites(uint8_t code, int times = -1);
    // The unit is unplugged right after it received a host report with this code; 0 off.
    void unplugOnHostCode(uint8_t code);
    // A momentary reconnect: the read after the unit received a host report
    // with this code fails (the handle is lost, what was queued with it), the
    // next `times` such reports (-1: all); the unit stays attached, so the
    // host's reopen succeeds at once. 0 off.
    void failReadOnHostCode(uint8_t code, int times = 1);
    // At the next open the host finds another unit in its place: it holds
    // `config` and none of the blocks the previous one had received.
    void swapUnitAtReopen(const config_report_ &config);
    void setShortReads(size_t bytes);        // reads return at most this many bytes; 0 off
    void injectReport(const uint8_t *bytes, size_t length);   // queued as received from the unit
    void injectRandomReports(size_t count, uint32_t seed);

    // Outputs the unit computes from its sensors and configuration.
    // Sensor bytes TickByte..TickByte+3 of each streamed report carry a running
    // tick number (little-endian) so tests can tell how old a delivered packet is.
    static constexpr size_t TickByte = 8;
    struct Outputs { uint16_t throttle, brake, clutch; };
    Outputs currentOutputs() const;
    std::array<uint16_t, 3> currentSensors() const;    // throttle, brake, clutch
    static uint16_t mapToPins(uint16_t raw, uint16_t low, uint16_t high);
    static uint16_t applyCurve(uint16_t value, const uint16_t knots[CURVE_KNOTS]);

    std::vector<Report> hostReports() const;  // everything the host wrote since the last clear
    void clearHostReports();
    size_t hostCodeCount(uint8_t code) const; // REPORT_HOST reports with that code since the last clear
    uint32_t writesTaken() const;            // configurations adopted on HOST_WRITE_END
    std::vector<config_report_> takenConfigs() const;   // each of them, in order
    uint32_t openCount() const;
    uint32_t droppedReports() const;         // reports lost to a full queue
    size_t queuedReports() const;
    uint32_t newestTickHandedOut() const;    // tick of the newest sensor report a read has returned
    uint32_t currentTick() const;

private:
    struct State;
    std::unique_ptr<State> s;
    mutable std::mutex mutex;
    std::condition_variable arrived;
};

// A HidLink onto the simulated unit; several links may share one unit, one
// of them open at a time.
std::unique_ptr<HidLink> makeSimulatedLink(std::shared_ptr<SimulatedPedalUnit> unit);
