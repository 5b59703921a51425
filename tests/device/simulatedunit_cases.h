// SPDX-License-Identifier: MIT
// Case tables of the simulated pedal unit: its arithmetic, its script, whole
// transfers through it and its faults.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/device/cases.h"

namespace cases {

// Runs the simulated pedal unit against the host's protocol code in one thread and reports the
// outcome of each check as a string, empty for a pass and otherwise naming the first mismatch. The
// two tables feed the pin and curve arithmetic row by row, while the larger checks build a unit,
// wrap it in a link and drive that link through CoreHost. Time exists only as passes: a CoreHost
// pass opens the link if needed, drains the waiting reports, sends what the state asks for and
// collects notices. The units run at report rate 0, so live values come when a check asks for
// them. Pass counts and the order of arming a fault, staging a write and running passes are
// therefore part of what is tested.
struct PinCase {
    const char *name;
    uint16_t raw, low, high, expected;
};

inline std::vector<PinCase> pinCases()
{
    // Midway is 1500 of a 3000 span, half of full scale with the fraction dropped. With reversed
    // pins a raw value at the high pin gives full scale although it lies below the low pin. Equal
    // pins leave no span to divide by, so the result is a step: 999 gives 0 and 1000 gives full
    // scale.
    return {
        {"factory pins pass through", 1234, 0, FULL_SCALE, 1234},
        {"at low pin", 500, 500, 3500, 0},
        {"below low pin clamps", 100, 500, 3500, 0},
        {"at high pin", 3500, 500, 3500, FULL_SCALE},
        {"above high pin clamps", 4000, 500, 3500, FULL_SCALE},
        {"midway", 2000, 500, 3500, 2047},
        {"reversed pins", 500, 3500, 500, FULL_SCALE},
        {"equal pins below", 999, 1000, 1000, 0},
        {"equal pins at", 1000, 1000, 1000, FULL_SCALE},
    };
}

inline std::string checkPins(const PinCase &c)
{
    const uint16_t got = SimulatedPedalUnit::mapToPins(c.raw, c.low, c.high);
    return got == c.expected ? std::string() : std::string(c.name) + ": got " + std::to_string(got);
}

struct CurveCase {
    const char *name;
    int shape;          // 0 linear, 1 flat 1000, 2 100 per knot, 3 inverted
    uint16_t input, expected;
};

inline std::vector<CurveCase> curveCases()
{
    // On the 100-per-knot curve, knot 5 gives 500. Half a spacing further expects 549 rather than
    // 550, because both the halved spacing and the interpolation are integer arithmetic that drops
    // fractions.
    return {
        {"linear keeps 0", 0, 0, 0},
        {"linear keeps full scale", 0, FULL_SCALE, FULL_SCALE},
        {"linear keeps 1500", 0, 1500, 1500},
        {"flat curve", 1, 3000, 1000},
        {"on a knot", 2, KNOT_SPACING * 5, 500},
        {"between knots", 2, KNOT_SPACING * 5 + KNOT_SPACING / 2, 549},
        {"inverted", 3, 0, FULL_SCALE},
        {"inverted end", 3, FULL_SCALE, 0},
    };
}

// Builds the knot table from the row's shape number, so the rows stay short. Any shape other than
// 0, 1 or 2 falls through to the inverted curve.
inline std::string checkCurve(const CurveCase &c)
{
    uint16_t knots[CURVE_KNOTS];
    for (int i = 0; i < CURVE_KNOTS; ++i)
        knots[i] = static_cast<uint16_t>(c.shape == 0   ? i * KNOT_SPACING
                                         : c.shape == 1 ? 1000
                                         : c.shape == 2 ? i * 100
                                                        : FULL_SCALE - i * KNOT_SPACING);
    const uint16_t got = SimulatedPedalUnit::applyCurve(c.input, knots);
    return got == c.expected ? std::string() : std::string(c.name) + ": got " + std::to_string(got);
}

// Tests the record twice: as the three blocks that travel over the link, then field by field. A
// wrong default is thus told apart from wrong framing.
inline std::string checkFactoryConfig()
{
    const config_report_ c = SimulatedPedalUnit::factoryConfig();
    const std::array<Report, 3> blocks = recordToBlocks(c);
    for (int k = 1; k <= 3; ++k) {
        // Blocks are numbered from 1 on the wire but stored from 0, so block 1 is blocks[0] and
        // must carry 1 in its second byte.
        const Report &b = blocks[size_t(k - 1)];
        if (b[0] != REPORT_DEVICE || b[1] != k || !blockCrcValid(b.data()))
            return "factory block " + std::to_string(k) + " framing or CRC";
    }
    // Low pins at 0 and high pins at full scale make the pin mapping an identity, as in the first
    // row of pinCases.
    if (c.clutch_low || c.brake_low || c.gas_low || c.clutch_high != FULL_SCALE || c.brake_high != FULL_SCALE
        || c.gas_high != FULL_SCALE)
        return "factory pins";
    // Each knot holds its own input position, so the factory curves return their input unchanged.
    for (int i = 0; i < CURVE_KNOTS; ++i)
        if (c.curve_1[i] != i * KNOT_SPACING || c.curve_2[i] != i * KNOT_SPACING || c.curve_3[i] != i * KNOT_SPACING)
            return "factory curve knot " + std::to_string(i);
    if (c.clutch_smoothing || c.brake_smoothing || c.gas_smoothing || c.clutch_profile || c.brake_profile
        || c.gas_profile)
        return "factory profiles or smoothing";
    if (c.fw_minor != SimulatedPedalUnit::FirmwareMinor || c.clutch_enabled != 1)
        return "factory fw_minor or clutch";
    return {};
}

// The default motion with the stream stopped: reports made on demand follow
// the same script, each pedal pressed and released in turn, throttle first.
inline std::string checkScript()
{
    // Two separate units run the same steps, and comparing the runs shows that the motion depends
    // on the step alone and not on clock time or leftover state.
    std::vector<std::array<uint16_t, 3>> runs[2];
    for (auto &run : runs) {
        auto unit = std::make_shared<SimulatedPedalUnit>();
        unit->setReportRate(0);
        auto link = makeSimulatedLink(unit);
        if (!link->open())
            return "script: open";
        for (int i = 0; i < 600; ++i) {
            unit->emitLiveReports();
            run.push_back(unit->currentSensors());
            uint8_t buffer[REPORT_SIZE];
            // Empties the queue after each step. It holds 64 reports, so 600 steps without reading
            // would overflow it.
            while (link->readTimeout(buffer, sizeof buffer, 0) > 0) {
            }
        }
    }
    if (runs[0] != runs[1])
        return "script: two units moved differently";
    std::vector<int> pressedOrder;
    for (const auto &sensors : runs[0]) {
        // Stays -1 when no sensor is strictly above both others, so pedals at rest or level with
        // each other count as no press.
        int pressed = -1;
        for (int a = 0; a < 3; ++a) {
            // The remainder wraps the index to the other two pedals: for a = 2 it compares with 0
            // and 1.
            if (sensors[a] <= sensors[(a + 1) % 3] || sensors[a] <= sensors[(a + 2) % 3])
                continue;
            pressed = a;
        }
        // A press counts once it passes 3000, and only if it differs from the last one recorded,
        // so 0, 0, 1, 1, 2 becomes 0, 1, 2.
        if (pressed >= 0 && sensors[pressed] > 3000 && (pressedOrder.empty() || pressedOrder.back() != pressed))
            pressedOrder.push_back(pressed);
    }
    // The match is exact: if the 600 steps ran into a second round, another 0 would follow the 2
    // and fail here. A change to the script's length needs the step count changed with it.
    if (pressedOrder != std::vector<int>{0, 1, 2})
        return "script: pedals not pressed in turn";
    return {};
}

// The host loop of one pass, without threads or pauses, over any link.
struct CoreHost {
    explicit CoreHost(std::unique_ptr<HidLink> l) : link(std::move(l)) {}

    std::unique_ptr<HidLink> link;
    LinkState state;
    bool open = false;
    // Advances only in passes that reach their end, and wraps from 255 to 0.
    uint8_t passCounter = 0;
    std::vector<config_report_> configs;
    std::vector<GamepadPacket> gamepads;
    std::vector<SensorPacket> sensors;
    LinkNotices notices;   // every notice raised so far

    // A failed write is reported to the state but leaves the link open; only a failed read closes
    // it.
    void send(const Report &r)
    {
        if (link->write(r.data(), r.size()) < 0)
            sendFailed(state, r);
    }
    // Merges with "or", so a notice raised in an early pass can still be checked after many later
    // ones. Nothing resets it within one host.
    void takeNoticesOnce()
    {
        const LinkNotices n = takeNotices(state);
        notices.configUnreadable = notices.configUnreadable || n.configUnreadable;
        notices.changeNotConfirmed = notices.changeNotConfirmed || n.changeNotConfirmed;
        notices.changeDropped = notices.changeDropped || n.changeDropped;
    }

    // Reading comes before sending, so an acknowledgement that arrived since the last pass can
    // already shape this pass's sends. A failed open or read ends the pass early, without sends or
    // notices; the reopen is tried in the next pass.
    void pass()
    {
        if (!open) {
            open = link->open();
            if (!open) {
                linkClosed(state);
                return;
            }
            linkOpened(state);
        }
        uint8_t buffer[REPORT_SIZE] = {};
        // The bound keeps a pass finite even if replies make the unit queue new reports while the
        // loop is reading.
        for (int i = 0; i < 128; ++i) {
            const int n = link->readTimeout(buffer, sizeof buffer, 0);
            if (n < 0) {
                link->close();
                open = false;
                linkClosed(state);
                return;
            }
            if (n == 0)
                break;
            const ReportEffect e = handleReport(state, buffer, static_cast<size_t>(n));
            // Replies go out before the next read, so each one follows the report that caused it.
            if (e.reply)
                send(*e.reply);
            if (e.config)
                configs.push_back(*e.config);
            if (e.gamepad)
                gamepads.push_back(*e.gamepad);
            if (e.sensor)
                sensors.push_back(*e.sensor);
        }
        for (const Report &r : passSends(state, passCounter))
            send(r);
        takeNoticesOnce();
        ++passCounter;
    }
    void passes(int n)
    {
        for (int i = 0; i < n; ++i)
            pass();
    }
};

inline std::string checkFullTransfer()
{
    auto unit = std::make_shared<SimulatedPedalUnit>();
    unit->setReportRate(0);
    CoreHost host(makeSimulatedLink(unit));
    host.passes(3);
    if (host.configs.size() != 1)
        return "read: " + std::to_string(host.configs.size()) + " configurations delivered";
    // The whole record must match here, whereas after the write the payload and the sequence
    // fields are compared separately, because the write puts its own number into them.
    if (!sameBytes(host.configs[0], unit->config()))
        return "read: delivered record differs from the unit's";
    if (host.state.configRequested)
        return "read: request still open";

    const config_report_ edited = editedConfig();
    stageWrite(host.state, edited, host.state.connection);
    // Forgets the codes of the first read, so that the list checked below holds those of the write
    // alone.
    unit->clearHostReports();
    host.passes(4);
    if (unit->writesTaken() != 1)
        return "write: unit took " + std::to_string(unit->writesTaken()) + " writes";
    const config_report_ stored = unit->config();
    if (!samePayload(stored, edited) || stored.sequence != 1 || stored.sequence_2 != 1 || stored.sequence_3 != 1)
        return "write: unit holds something else";
    std::vector<uint8_t> codes;
    // Heartbeats are left out because they may fall between any two sends. Everything else counts,
    // so a repeated block or an unexpected read request also fails.
    for (const Report &r : unit->hostReports())
        if (r[1] != HOST_HEARTBEAT)
            codes.push_back(r[1]);
    const std::vector<uint8_t> expected{BLOCK1, BLOCK2, BLOCK3, HOST_WRITE_END};
    if (codes != expected)
        return "write: sends out of order";

    // The unit answers a later request with what it took.
    host.state.configRequested = true;
    host.passes(3);
    if (host.configs.size() != 2 || !samePayload(host.configs.back(), edited))
        return "read after write: not the written configuration";

    // Live values: computed from the sensors through pins, curve, smoothing, clutch.
    unit->setPedals(1000, 2000, 3000);
    unit->emitLiveReports();
    host.pass();
    if (host.sensors.empty() || host.gamepads.empty())
        return "live: nothing delivered";
    // The newest packet is taken, since the vectors keep everything delivered since the host was
    // made.
    const SensorPacket &s = host.sensors.back();
    const GamepadPacket &g = host.gamepads.back();
    // Sensor values start at byte 2, after the report id and code; gamepad values start at byte 1,
    // after the id alone. Both are little-endian 16-bit.
    if (le16(&s.bytes[2]) != 1000 || le16(&s.bytes[4]) != 2000 || le16(&s.bytes[6]) != 3000)
        return "live: sensor values";
    // The unit now runs on the edited record, so 1000 is measured from a low pin of 300. The
    // comparison is exact, so curve and smoothing must leave the throttle alone.
    const uint16_t throttle = SimulatedPedalUnit::mapToPins(1000, 300, FULL_SCALE);
    if (le16(&g.bytes[1]) != throttle)
        return "live: throttle output " + std::to_string(le16(&g.bytes[1])) + ", expected "
               + std::to_string(throttle);
    // Only a range is checked for the brake: one report must move it off 0 but not yet to its
    // target, 2000 of a 3000 span.
    const uint16_t brakeTarget = SimulatedPedalUnit::mapToPins(2000, 0, 3000);
    const uint16_t brake = le16(&g.bytes[3]);
    if (brake == 0 || brake >= brakeTarget)
        return "live: strong smoothing should move the brake part of the way";
    if (le16(&g.bytes[5]) != 0)
        return "live: clutch output while the clutch is disabled";
    return {};
}

// All scopes share one unit, so each must switch off its fault before the next begins. Counts are
// either cleared first or compared with a value saved beforehand.
inline std::string checkUnitFaults()
{
    auto unit = std::make_shared<SimulatedPedalUnit>();
    unit->setReportRate(0);
    {
        // A bad CRC on block 2 every time: blocks 1 and 3 are acknowledged,
        // nothing is delivered, the unit is asked five times and then the
        // window told.
        unit->setBadCrcBlock(2);
        CoreHost host(makeSimulatedLink(unit));
        host.passes(READBACK_ATTEMPTS * 3);
        if (unit->hostCodeCount(HOST_ACK_BLOCK2) != 0 || unit->hostCodeCount(HOST_ACK_BLOCK1) != READBACK_ATTEMPTS
            || unit->hostCodeCount(HOST_ACK_BLOCK3) != READBACK_ATTEMPTS)
            return "bad CRC: acknowledgements";
        if (!host.configs.empty())
            return "bad CRC: a record with a bad block delivered";
        if (unit->hostCodeCount(HOST_READ_CONFIG) != READBACK_ATTEMPTS || !host.notices.configUnreadable
            || host.state.configRequested)
            return "bad CRC: not asked five times, then given up";
        // Once only: the second read-back is whole.
        host.link->close();
        unit->clearHostReports();
        // The second argument limits the fault to one occurrence; without it the fault lasts until
        // it is switched off.
        unit->setBadCrcBlock(1, 1);
        CoreHost again(makeSimulatedLink(unit));
        again.passes(4);
        // Two requests are expected: the one whose block 1 was bad and the one that succeeded.
        if (again.configs.size() != 1 || !sameBytes(again.configs[0], unit->config())
            || unit->hostCodeCount(HOST_READ_CONFIG) != 2 || again.notices.configUnreadable)
            return "bad CRC once: not read again";
        unit->setBadCrcBlock(0);
    }
    {
        // Block 3 lost once: asked again after READBACK_PASS_LIMIT passes.
        unit->clearHostReports();
        unit->setDroppedBlock(3, 1);
        CoreHost host(makeSimulatedLink(unit));
        host.passes(READBACK_PASS_LIMIT);
        if (!host.configs.empty() || unit->hostCodeCount(HOST_READ_CONFIG) != 1)
            return "block 3 lost: asked again too early";
        host.passes(3);
        if (host.configs.size() != 1 || !sameBytes(host.configs[0], unit->config()))
            return "block 3 lost: not read again";
        host.link->close();
    }
    for (auto fault : {SimulatedPedalUnit::AckFault::Stale, SimulatedPedalUnit::AckFault::Missing}) {
        // Block 2's acknowledgement lost once: the write starts again and ends.
        unit->setAckFault(fault, 2, 1);
        // The unit's count of writes carries over from the first fault kind to the second, so the
        // checks look at its growth.
        const uint32_t taken = unit->writesTaken();
        CoreHost host(makeSimulatedLink(unit));
        host.passes(3);
        stageWrite(host.state, editedConfig(), host.state.connection);
        // One pass short of the limit, the write must still be waiting; the four passes after that
        // cover the restart and its completion.
        host.passes(WRITE_PASS_LIMIT - 1);
        if (unit->writesTaken() != taken || !writeInProgress(host.state))
            return "ack fault: write should wait for block 2's acknowledgement";
        host.passes(4);
        if (unit->writesTaken() != taken + 1 || !samePayload(unit->config(), editedConfig()) || host.notices.changeNotConfirmed)
            return "ack fault: restarted write does not finish";
        // Lost every time: given up, and the unit's record read again.
        const config_report_ before = unit->config();
        unit->setAckFault(fault, 2);
        config_report_ other = editedConfig();
        // Makes this record differ from the stored one, so that a write taken by mistake would
        // show in the comparison with the earlier record.
        other.gas_high = 2000;
        stageWrite(host.state, other, host.state.connection);
        // The first try and each restart wait out a full limit, hence the added 1; the last three
        // passes leave time for reading the record back.
        host.passes((WRITE_RESTARTS + 1) * WRITE_PASS_LIMIT + 3);
        if (unit->writesTaken() != taken + 1 || !host.notices.changeNotConfirmed || writeInProgress(host.state))
            return "ack fault: write not given up";
        if (!sameBytes(host.configs.back(), before))
            return "ack fault: the unit's record not read again";
        host.link->close();
        unit->setAckFault(SimulatedPedalUnit::AckFault::None);
        // Puts the record back for the next fault kind; otherwise the unit would already hold the
        // edited record and its payload check would prove nothing.
        unit->setConfig(SimulatedPedalUnit::factoryConfig());
    }
    {
        // Short reads: no block is whole, so nothing is delivered; asked five times.
        unit->clearHostReports();
        unit->setShortReads(20);
        CoreHost host(makeSimulatedLink(unit));
        host.passes(READBACK_ATTEMPTS * 3);
        if (!host.configs.empty() || host.state.configRequested || !host.notices.configUnreadable
            || unit->hostCodeCount(HOST_READ_CONFIG) != READBACK_ATTEMPTS)
            return "short reads";
        unit->setShortReads(0);
    }
    {
        // Absent, unplugged, replugged.
        unit->setPresent(false);
        CoreHost host(makeSimulatedLink(unit));
        host.passes(2);
        if (host.open)
            return "absent unit opened";
        unit->replug();
        host.passes(3);
        if (!host.open || host.configs.size() != 1)
            return "replugged unit not read";
        unit->unplug();
        // The first pass meets the read error and closes the link, and the second fails to open
        // it. The request flag must be set by then, as it is what gets the record read after the
        // replug.
        host.passes(2);
        if (host.open || !host.state.configRequested)
            return "unplug not noticed";
        unit->replug();
        host.passes(4);
        if (host.configs.size() != 2)
            return "configuration not read again after replug";
    }
    {
        // The input queue holds 64 reports and drops the newest.
        CoreHost host(makeSimulatedLink(unit));
        if (!host.link->open() || !host.link->open())
            return "queue: open, or open again on the same link";
        for (int i = 0; i < 70; ++i) {
            // The third byte numbers the reports, so the reads below can tell which were kept: 0
            // to 63 stay and the last six are dropped.
            const uint8_t r[3] = {REPORT_DEVICE, 0x77, static_cast<uint8_t>(i)};
            unit->injectReport(r, sizeof r);
        }
        if (unit->queuedReports() != SimulatedPedalUnit::QueueCapacity || unit->droppedReports() != 6)
            return "queue: capacity";
        uint8_t buffer[REPORT_SIZE];
        for (int i = 0; i < static_cast<int>(SimulatedPedalUnit::QueueCapacity); ++i)
            if (host.link->readTimeout(buffer, sizeof buffer, 0) != 3 || buffer[2] != i)
                return "queue: order";
        if (host.link->readTimeout(buffer, sizeof buffer, 0) != 0)
            return "queue: not empty";
        host.link->close();
    }
    {
        // Unknown ids, codes and random bytes from the unit change nothing.
        CoreHost host(makeSimulatedLink(unit));
        host.passes(3);
        const LinkState before = host.state;
        unit->injectRandomReports(60, 12345);
        host.passes(2);
        // Compares the write fields alone; the rest of the state may move during these passes.
        if (host.state.writePending != before.writePending || host.state.writeSequence != before.writeSequence)
            return "random reports changed the write state";
    }
    return {};
}

// One read fails after the unit received block 3 of a write and the reopen
// succeeds at once; with a swap the host then finds another unit. Either way
// the write is dropped, told, and the unit read again; only the same unit
// still holds the three blocks a write end would commit.
inline std::string checkReconnectFaults()
{
    for (const bool swap : {false, true}) {
        const std::string at = swap ? "swapped at the reopen: " : "momentary reconnect: ";
        auto unit = std::make_shared<SimulatedPedalUnit>();
        unit->setReportRate(0);
        CoreHost host(makeSimulatedLink(unit));
        host.passes(3);
        if (host.configs.size() != 1)
            return at + "not read at first";
        config_report_ other = SimulatedPedalUnit::factoryConfig();
        other.gas_high = 3333;
        if (swap)
            unit->swapUnitAtReopen(other);
        // Armed before the write is staged, so that it is in place when block 3 arrives.
        unit->failReadOnHostCode(BLOCK3);
        stageWrite(host.state, editedConfig(), host.state.connection);
        host.passes(6);
        // One open at the start and one after the failed read; a third would mean that the fault
        // struck again.
        if (unit->openCount() != 2 || !host.open)
            return at + std::to_string(unit->openCount()) + " opens";
        if (unit->hostCodeCount(BLOCK3) != 1 || unit->hostCodeCount(HOST_WRITE_END) != 0)
            return at + "the write went on after the failed read";
        if (!host.notices.changeDropped || writeInProgress(host.state) || unit->writesTaken() != 0)
            return at + "the write was not dropped and told";
        const config_report_ expected = swap ? other : SimulatedPedalUnit::factoryConfig();
        if (!samePayload(unit->config(), expected))
            return at + "the unit holds another record";
        if (host.configs.size() != 2 || !sameBytes(host.configs.back(), unit->config()))
            return at + "not read again after the reopen";
        // Sent straight through the link, past the host's state, to find out what the unit still
        // holds. The same unit commits the three blocks and counts one write; the swapped one
        // never received them and counts none.
        const Report end = commandReport(HOST_WRITE_END);
        host.link->write(end.data(), end.size());
        if (unit->writesTaken() != (swap ? 0u : 1u))
            return at + std::to_string(unit->writesTaken()) + " records taken on a bare write end";
        // Once only: the next write goes through on the open link.
        stageWrite(host.state, editedConfig(), host.state.connection);
        host.passes(4);
        // The bare write end already stored the edited record in the same unit, so there only the
        // count, 2 instead of 1, proves that this write arrived.
        if (unit->writesTaken() != (swap ? 1u : 2u) || unit->openCount() != 2
            || !samePayload(unit->config(), editedConfig()))
            return at + "the next write was not taken";
    }
    return {};
}

} // namespace cases
