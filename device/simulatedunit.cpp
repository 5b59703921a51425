// SPDX-License-Identifier: MIT
#include "device/simulatedunit.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "device/protocol.h"

namespace {

using Clock = std::chrono::steady_clock;

// 262144 reports. Once the log is that long, receive stops adding to it but still counts and
// answers what arrives.
constexpr size_t HostLogLimit = 1 << 18;
// After a long stall only this many ticks are made up; the queue holds far fewer anyway.
constexpr int CatchUpLimit = 1000;

// Raw sensor range the scripted pedals travel through.
constexpr int ScriptRest = 200;
constexpr int ScriptFull = 3900;
constexpr int ScriptStrokeMs = 2000;   // press and release of one pedal
// Script time a tick stands for when no stream runs (reports made on demand).
constexpr uint64_t OnDemandTickUs = 10000;

// Rewrites the report id, block number and CRC of each of the three blocks and leaves the other
// bytes alone. Call it after the last change to a record, or the stored CRCs may no longer match
// the values.
void normaliseFraming(config_report_ &c)
{
    std::array<Report, 3> blocks = recordToBlocks(c);
    for (int k = 1; k <= 3; ++k) {
        Report &b = blocks[static_cast<size_t>(k - 1)];
        b[0] = REPORT_DEVICE;
        b[1] = static_cast<uint8_t>(k);
        storeBlockCrc(b.data());
    }
    c = recordFromBlocks(blocks);
}

// A report with the length a read will see, which for injected reports may be less than
// REPORT_SIZE.
struct Queued {
    Report bytes;
    size_t length;
};

} // namespace

// All that the unit remembers, with the logic that works on it. Nothing here locks: the public
// methods take the unit's mutex first and then call in. There is no thread either; live reports
// are made when a host call finds them due. What the host writes goes through receive into
// incoming and, once complete, into config; what it reads comes out of queue, filled by
// produceLive, queueConfig, ack and the inject methods.
struct SimulatedPedalUnit::State {
    bool present = true;
    bool accessDenied = false;
    bool open = false;
    OpenFailure failure;
    uint32_t opens = 0;

    config_report_ config{};
    // Blocks of the write in progress, by block number; valid[k] once received.
    std::array<Report, 3> incoming{};
    std::array<bool, 3> incomingValid{};

    int rateHz = 100;
    Clock::time_point nextTick{};
    uint32_t tick = 0;
    // Advanced by each tick's period, so the script neither divides by a
    // stopped rate nor jumps when the rate changes.
    uint64_t scriptUs = 0;
    // The tick of the last sensor report a read returned, which lags behind tick while reports
    // wait in the queue.
    uint32_t newestHandedOut = 0;
    bool scripted = true;
    std::array<uint16_t, 3> sensors{};          // throttle, brake, clutch
    // Each pedal's noise amplitude and the generator's state: a fixed seed,
    // so a run with noise is the same every time.
    std::array<uint16_t, 3> noise{};
    uint32_t noiseState = 0x2545F491u;
    // The smoothing's memory: each pedal's last smoothed output, from which the next tick moves
    // on. Opening, closing or changing the record does not reset it.
    std::array<int, 3> smoothed{};
    Outputs outputs{0, 0, 0};

    std::deque<Queued> queue;
    uint32_t dropped = 0;

    // The faults to play. A block of 0 turns the CRC and dropped-block faults off, but for
    // acknowledgements it means whichever block comes.
    int badCrcBlock = 0;
    int badCrcTimes = 0;
    int droppedBlock = 0;
    int droppedTimes = 0;
    AckFault ackFault = AckFault::None;
    int ackFaultBlock = 0;
    int ackFaultTimes = 0;
    // For the three host codes below, 0 means no fault, as hostWrite acts on nonzero codes only.
    uint8_t failedWriteCode = 0;
    int failedWriteTimes = 0;
    uint8_t unplugCode = 0;
    uint8_t failReadCode = 0;
    int failReadTimes = 0;
    // Set by hostWrite and used up by the next hostRead, so the write itself still succeeds.
    bool readFailDue = false;
    bool swapDue = false;
    config_report_ swapConfig{};
    std::vector<config_report_> taken;
    size_t shortReads = 0;

    std::vector<Report> hostLog;
    std::array<size_t, 256> codeCounts{};
    uint32_t writesTaken = 0;

    // Needs a rate above 0, as it divides by it; callers check first. 100 Hz gives 10 ms.
    Clock::duration period() const
    {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(1000000000LL / rateHz));
    }

    // A full queue turns the new report away and keeps the older ones. This holds for answers as
    // much as for live reports, so a host that does not read can lose an acknowledgement.
    void enqueue(const Report &r, size_t length = REPORT_SIZE)
    {
        if (queue.size() >= QueueCapacity) {
            ++dropped;
            return;
        }
        queue.push_back({r, length});
    }

    // Presses and releases one pedal after another, 2000 ms each, while the other two rest. At
    // 2500 ms the cycle of 6000 ms is at pedal 1, 500 ms into its stroke: 200 + 3700 * 500 / 1000
    // = 2050. In the second half travel counts down again.
    void runScript()
    {
        const uint64_t ms = scriptUs / 1000u;
        const uint64_t cycle = 3u * ScriptStrokeMs;
        const int active = static_cast<int>((ms % cycle) / ScriptStrokeMs);
        const int within = static_cast<int>(ms % ScriptStrokeMs);
        const int half = ScriptStrokeMs / 2;
        const int travel = within < half ? within : ScriptStrokeMs - within;
        for (int a = 0; a < 3; ++a)
            sensors[a] = static_cast<uint16_t>(
                a == active ? ScriptRest + (ScriptFull - ScriptRest) * travel / half : ScriptRest);
    }

    // The sensors as reported: the pedals' positions and their noise.
    std::array<uint16_t, 3> noisySensors()
    {
        // A copy, so that the noise does not build up in the positions from tick to tick.
        std::array<uint16_t, 3> raw = sensors;
        for (int a = 0; a < 3; ++a) {
            // A pedal without noise draws no number, so which pedals have noise decides how the
            // sequence is shared out.
            if (noise[a] == 0)
                continue;
            // xorshift32: plain C++, the same sequence on every platform.
            noiseState ^= noiseState << 13;
            noiseState ^= noiseState >> 17;
            noiseState ^= noiseState << 5;
            // An amplitude of 5 gives 11 possible offsets, -5 to 5. Near the ends of the sensor
            // range the clamp cuts the noise on one side.
            const int span = 2 * noise[a] + 1;
            const int offset = static_cast<int>(noiseState % static_cast<uint32_t>(span)) - noise[a];
            raw[a] = static_cast<uint16_t>(std::clamp(raw[a] + offset, 0, static_cast<int>(FULL_SCALE)));
        }
        return raw;
    }

    // Takes each raw value through the pins, the chosen curve and the smoothing. It moves the
    // smoothing on by one step, so it must run once a tick and not merely to look at the outputs.
    void computeOutputs(const std::array<uint16_t, 3> &raw)
    {
        const config_report_ &c = config;
        const uint16_t lows[3] = {c.gas_low, c.brake_low, c.clutch_low};
        const uint16_t highs[3] = {c.gas_high, c.brake_high, c.clutch_high};
        const uint8_t profiles[3] = {c.gas_profile, c.brake_profile, c.clutch_profile};
        const uint8_t levels[3] = {c.gas_smoothing, c.brake_smoothing, c.clutch_smoothing};
        // Copied out: the record is packed, its curves need not be aligned.
        uint16_t curves[3][CURVE_KNOTS];
        std::memcpy(curves[0], c.curve_1, sizeof curves[0]);
        std::memcpy(curves[1], c.curve_2, sizeof curves[1]);
        std::memcpy(curves[2], c.curve_3, sizeof curves[2]);
        uint16_t out[3];
        for (int a = 0; a < 3; ++a) {
            const uint16_t mapped = mapToPins(raw[a], lows[a], highs[a]);
            // A profile above 2 falls back to the first curve rather than indexing past the three.
            const uint16_t curved = applyCurve(mapped, curves[profiles[a] <= 2 ? profiles[a] : 0]);
            int &s = smoothed[a];
            // Level 1 closes a quarter of the distance to the target each tick, level 2 a
            // sixteenth, and other levels close all of it at once. A jump of 100 at level 1 moves
            // by 25, then by 75 / 4 = 18.
            const int divisor = levels[a] == 1 ? 4 : levels[a] == 2 ? 16 : 1;
            const int diff = curved - s;
            int step = diff / divisor;
            // Integer division gives 0 once the distance is below the divisor. Without a step of
            // one count the output would stop up to 3 counts short at level 1 and up to 15 at
            // level 2.
            if (step == 0 && diff != 0)
                step = diff > 0 ? 1 : -1;
            s += step;
            out[a] = static_cast<uint16_t>(s);
        }
        // Only the reported value is zeroed. The clutch's smoothing runs on, so the output is up
        // to date when the clutch is enabled again.
        if (!c.clutch_enabled)
            out[2] = 0;
        outputs = {out[0], out[1], out[2]};
    }

    // Makes one tick: time moves first, then the sensors, then the outputs, so both reports
    // describe the same moment. The sensor report carries the noisy values the outputs were
    // computed from and goes into the queue ahead of the gamepad report.
    void produceLive()
    {
        ++tick;
        scriptUs += rateHz > 0 ? 1000000u / static_cast<uint64_t>(rateHz) : OnDemandTickUs;
        if (scripted)
            runScript();
        const std::array<uint16_t, 3> raw = noisySensors();
        computeOutputs(raw);
        Report sensor{};
        sensor[0] = REPORT_DEVICE;
        sensor[1] = DEV_SENSORS;
        for (int a = 0; a < 3; ++a)
            putLe16(&sensor[2 + 2 * a], raw[a]);
        putLe32(&sensor[TickByte], tick);
        enqueue(sensor);
        Report gamepad{};
        gamepad[0] = REPORT_GAMEPAD;
        putLe16(&gamepad[1], outputs.throttle);
        putLe16(&gamepad[3], outputs.brake);
        putLe16(&gamepad[5], outputs.clutch);
        enqueue(gamepad);
    }

    // Makes up the ticks that fell due since the last host call. A closed unit or a stopped rate
    // makes none.
    void generateDue(Clock::time_point now)
    {
        if (!open || rateHz <= 0)
            return;
        int made = 0;
        while (nextTick <= now) {
            // Once 1000 ticks are made, 10 s worth at 100 Hz, the rest are skipped and the
            // schedule starts again from now.
            if (made++ == CatchUpLimit) {
                nextTick = now + period();
                break;
            }
            produceLive();
            // Counted from the tick's due time and not from now, so late calls do not slow the
            // average rate.
            nextTick += period();
        }
    }

    // A fault with a count applies while the count lasts (-1: for ever).
    static bool use(int &times)
    {
        if (times == 0)
            return false;
        if (times > 0)
            --times;
        return true;
    }

    // Queues the record as its three blocks, in order. A fault's count is spent once per
    // read-back, whichever block it hits.
    void queueConfig()
    {
        std::array<Report, 3> blocks = recordToBlocks(config);
        const bool corrupt = badCrcBlock != 0 && use(badCrcTimes);
        const bool drop = droppedBlock != 0 && use(droppedTimes);
        for (int k = 1; k <= 3; ++k) {
            Report &b = blocks[static_cast<size_t>(k - 1)];
            // XOR with a nonzero value always changes the byte, so the stored CRC is sure to
            // differ. The block is a copy; config keeps its own.
            if (corrupt && badCrcBlock == k)
                b[BLOCK_CRC_BYTE] ^= 0x5A;
            if (!(drop && droppedBlock == k))
                enqueue(b);
        }
    }

    // Answers a block with the sequence number it came with; block must be 1 to 3, as it picks the
    // code.
    void ack(int block, uint8_t sequence)
    {
        static const uint8_t codes[3] = {DEV_ACK_BLOCK1, DEV_ACK_BLOCK2, DEV_ACK_BLOCK3};
        // The count is tested last, so an acknowledgement for another block does not use it up.
        const bool faulted = ackFault != AckFault::None && (ackFaultBlock == 0 || ackFaultBlock == block)
                             && use(ackFaultTimes);
        if (faulted && ackFault == AckFault::Missing)
            return;
        // One behind what the host sent; 0 wraps to 255.
        if (faulted && ackFault == AckFault::Stale)
            --sequence;
        Report r{};
        r[0] = REPORT_DEVICE;
        r[1] = codes[block - 1];
        r[2] = sequence;
        enqueue(r);
    }

    // Takes the record over only when all three blocks are there and carry the same sequence
    // number. Otherwise it does nothing and tells the host nothing, and the blocks stay, so that
    // sending the missing or odd one again can complete the write.
    void takeWrite()
    {
        if (!incomingValid[0] || !incomingValid[1] || !incomingValid[2])
            return;
        const uint8_t seq = incoming[0][blockSequenceByte(1)];
        if (incoming[1][blockSequenceByte(2)] != seq || incoming[2][blockSequenceByte(3)] != seq)
            return;
        config = recordFromBlocks(incoming);
        normaliseFraming(config);
        // Without this, a second end-of-write would take the same blocks again.
        incomingValid = {};
        ++writesTaken;
        taken.push_back(config);
    }

    void receive(const uint8_t *data, size_t length)
    {
        Report r{};
        // A short report is padded with zeros and a long one is cut, so the log holds reports of
        // one size.
        std::memcpy(r.data(), data, std::min(length, REPORT_SIZE));
        if (hostLog.size() < HostLogLimit)
            hostLog.push_back(r);
        if (length < 2 || r[0] != REPORT_HOST)
            return;
        // Counted before any further check, so a block refused for its CRC counts too.
        ++codeCounts[r[1]];
        switch (r[1]) {
        case BLOCK1:
        case BLOCK2:
        case BLOCK3: {
            // A short or damaged block gets no acknowledgement and leaves an earlier good copy of
            // that block in place.
            if (length < REPORT_SIZE || !blockCrcValid(r.data()))
                return;
            const int k = r[1];
            incoming[k - 1] = r;
            incomingValid[k - 1] = true;
            ack(k, r[blockSequenceByte(k)]);
            return;
        }
        case HOST_WRITE_END:
            takeWrite();
            return;
        case HOST_READ_CONFIG:
            queueConfig();
            return;
        default:
            return;
        }
    }
};

// Zeroes the whole record first, so bytes that nothing below fills are 0 and not left over from
// the stack. The framing comes last, when the values are final.
config_report_ SimulatedPedalUnit::factoryConfig()
{
    config_report_ c;
    std::memset(&c, 0, sizeof c);
    fillFactoryConfig(c);
    c.fw_minor = FirmwareMinor;
    normaliseFraming(c);
    return c;
}

SimulatedPedalUnit::SimulatedPedalUnit() : s(new State)
{
    s->config = factoryConfig();
    // At script time 0 all pedals rest, so currentSensors gives 200 for each even before the first
    // tick.
    s->runScript();
}

SimulatedPedalUnit::~SimulatedPedalUnit() = default;

// Lets one host in at a time: a unit already open refuses with NoAccess, just as one without
// permission does. An absent unit leaves the failure at its default.
bool SimulatedPedalUnit::hostOpen()
{
    std::lock_guard<std::mutex> lock(mutex);
    s->failure = {};
    if (!s->present)
        return false;
    if (s->accessDenied || s->open) {
        s->failure = {OpenFailure::Kind::NoAccess, DeviceNode};
        return false;
    }
    s->open = true;
    ++s->opens;
    // A read failure due for the previous handle does not outlive it.
    s->readFailDue = false;
    // The swap shows only at a successful open, as if another unit had been plugged in. Blocks
    // sent to the previous one are dropped so they cannot complete a write to this one.
    if (s->swapDue) {
        s->swapDue = false;
        s->config = s->swapConfig;
        s->incoming = {};
        s->incomingValid = {};
    }
    // Nothing is queued for a reader that was not there.
    s->queue.clear();
    // The first live report is due one period after opening. At a rate of 0 the time is not used,
    // and period must not be called.
    s->nextTick = Clock::now() + (s->rateHz > 0 ? s->period() : Clock::duration::zero());
    return true;
}

// Returns the bytes of one report, 0 when the time runs out, or -1 when the handle is closed or a
// failure is due. A negative timeout waits without end. Each round makes the due reports, looks in
// the queue and only then sleeps.
int SimulatedPedalUnit::hostRead(uint8_t *buffer, size_t length, int milliseconds)
{
    std::unique_lock<std::mutex> lock(mutex);
    const Clock::time_point start = Clock::now();
    const bool forever = milliseconds < 0;
    const Clock::time_point deadline = start + std::chrono::milliseconds(forever ? 0 : milliseconds);
    Clock::time_point now = start;
    for (;;) {
        if (!s->open)
            return -1;
        // Comes before the queue, so answers still waiting there are lost with the handle, and the
        // host has to open again.
        if (s->readFailDue) {
            s->readFailDue = false;
            s->open = false;
            s->queue.clear();
            return -1;
        }
        s->generateDue(now);
        if (!s->queue.empty()) {
            const Queued q = s->queue.front();
            s->queue.pop_front();
            // The report has already left the queue, so what does not fit the buffer or the
            // short-read limit is lost, not kept for the next read.
            size_t n = std::min(length, q.length);
            if (s->shortReads > 0)
                n = std::min(n, s->shortReads);
            std::memcpy(buffer, q.bytes.data(), n);
            if (q.bytes[0] == REPORT_DEVICE && q.bytes[1] == DEV_SENSORS)
                s->newestHandedOut = le32(&q.bytes[TickByte]);
            return static_cast<int>(n);
        }
        // Checked after the queue, so a timeout of 0 still gets a report that is waiting.
        if (!forever && now >= deadline)
            return 0;
        // A waiting read is also what makes the stream run: it must wake at the next tick, as no
        // other thread makes that report. At 100 Hz a read of 50 ms sleeps at most about 10 ms at
        // a time. The wait releases the mutex, so writes and setters get in, and their
        // notification starts another round.
        const bool streaming = s->rateHz > 0;
        if (forever && !streaming)
            arrived.wait(lock);
        else if (forever)
            arrived.wait_until(lock, s->nextTick);
        else
            arrived.wait_until(lock, streaming ? std::min(deadline, s->nextTick) : deadline);
        now = Clock::now();
    }
}

int SimulatedPedalUnit::hostWrite(const uint8_t *report, size_t length)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!s->open)
        return -1;
    // 0 stands for anything too short or not a host report, which keeps the faults below from
    // matching it.
    const uint8_t code = length >= 2 && report[0] == REPORT_HOST ? report[1] : 0;
    // A write failed here is neither logged nor counted and does not reach receive.
    if (code != 0 && code == s->failedWriteCode && State::use(s->failedWriteTimes))
        return -1;
    // Live reports due before this write come before its answer.
    s->generateDue(Clock::now());
    s->receive(report, length);
    if (code != 0 && code == s->failReadCode && State::use(s->failReadTimes))
        s->readFailDue = true;
    // The unit goes after it has taken the report, so the write returns its full length and the
    // loss shows at the next call. The answer just queued goes with it.
    if (code != 0 && code == s->unplugCode) {
        s->present = false;
        s->open = false;
        s->queue.clear();
    }
    arrived.notify_all();
    return static_cast<int>(length);
}

// The record and any blocks received so far outlive the handle. The wake-up lets a read waiting in
// another thread return -1.
void SimulatedPedalUnit::hostClose()
{
    std::lock_guard<std::mutex> lock(mutex);
    s->open = false;
    s->queue.clear();
    arrived.notify_all();
}

// Unplugging closes the handle, and plugging back in does not open it again: the host must do so
// itself.
void SimulatedPedalUnit::setPresent(bool present)
{
    std::lock_guard<std::mutex> lock(mutex);
    s->present = present;
    if (!present) {
        s->open = false;
        s->queue.clear();
    }
    arrived.notify_all();
}

OpenFailure SimulatedPedalUnit::hostOpenFailure() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return s->failure;
}

// Tested when opening only, so a handle already open keeps working.
void SimulatedPedalUnit::setAccessDenied(bool denied)
{
    std::lock_guard<std::mutex> lock(mutex);
    s->accessDenied = denied;
}

void SimulatedPedalUnit::unplug() { setPresent(false); }
void SimulatedPedalUnit::replug() { setPresent(true); }

bool SimulatedPedalUnit::isOpen() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return s->open;
}

// A negative rate counts as 0, which stops the stream. The next tick is set one period from now,
// so the time the stream stood still is not made up, and a waiting read wakes to reckon with the
// new rate.
void SimulatedPedalUnit::setReportRate(int hz)
{
    std::lock_guard<std::mutex> lock(mutex);
    s->rateHz = std::max(0, hz);
    if (s->rateHz > 0)
        s->nextTick = Clock::now() + s->period();
    arrived.notify_all();
}

// Script time runs on while setPedals is in force, so the script resumes where it would have been
// and not where it left off. The positions change at the next tick.
void SimulatedPedalUnit::useScript()
{
    std::lock_guard<std::mutex> lock(mutex);
    s->scripted = true;
}

// Stops the script, or the next tick would overwrite these positions.
void SimulatedPedalUnit::setPedals(uint16_t throttle, uint16_t brake, uint16_t clutch)
{
    std::lock_guard<std::mutex> lock(mutex);
    s->scripted = false;
    s->sensors = {throttle, brake, clutch};
}

void SimulatedPedalUnit::setNoise(size_t pedal, uint16_t amplitude)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (pedal < s->noise.size())
        s->noise[pedal] = amplitude;
}

// Makes one tick at once, whatever the rate. It leaves the schedule alone, so in a running stream
// it comes on top of the due ticks.
void SimulatedPedalUnit::emitLiveReports()
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!s->open)
        return;
    s->produceLive();
    arrived.notify_all();
}

config_report_ SimulatedPedalUnit::config() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return s->config;
}

// Changes the record behind the host's back: it does not count as a write taken and queues
// nothing.
void SimulatedPedalUnit::setConfig(const config_report_ &config)
{
    std::lock_guard<std::mutex> lock(mutex);
    s->config = config;
    normaliseFraming(s->config);
}

// A read-back the host did not ask for, subject to the same block faults as one it did.
void SimulatedPedalUnit::sendConfig()
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!s->open)
        return;
    s->queueConfig();
    arrived.notify_all();
}

void SimulatedPedalUnit::setBadCrcBlock(int block, int times)
{
    std::lock_guard<std::mutex> lock(mutex);
    s->badCrcBlock = block;
    s->badCrcTimes = times;
}

void SimulatedPedalUnit::setDroppedBlock(int block, int times)
{
    std::lock_guard<std::mutex> lock(mutex);
    s->droppedBlock = block;
    s->droppedTimes = times;
}

void SimulatedPedalUnit::failHostWrites(uint8_t code, int times)
{
    std::lock_guard<std::mutex> lock(mutex);
    s->failedWriteCode = code;
    s->failedWriteTimes = times;
}

// Stays set after it has struck, so the code unplugs the unit again after a replug until 0 is set
// here.
void SimulatedPedalUnit::unplugOnHostCode(uint8_t code)
{
    std::lock_guard<std::mutex> lock(mutex);
    s->unplugCode = code;
}

void SimulatedPedalUnit::failReadOnHostCode(uint8_t code, int times)
{
    std::lock_guard<std::mutex> lock(mutex);
    s->failReadCode = code;
    s->failReadTimes = times;
}

// Waits for the next successful open. Only the record and the incoming blocks change then; ticks,
// logs and counts run on.
void SimulatedPedalUnit::swapUnitAtReopen(const config_report_ &config)
{
    std::lock_guard<std::mutex> lock(mutex);
    s->swapConfig = config;
    normaliseFraming(s->swapConfig);
    s->swapDue = true;
}

void SimulatedPedalUnit::setAckFault(AckFault fault, int block, int times)
{
    std::lock_guard<std::mutex> lock(mutex);
    s->ackFault = fault;
    s->ackFaultBlock = block;
    s->ackFaultTimes = times;
}

// Caps the length each read returns; 0 lifts the cap.
void SimulatedPedalUnit::setShortReads(size_t bytes)
{
    std::lock_guard<std::mutex> lock(mutex);
    s->shortReads = bytes;
}

// Queues the bytes unchecked with their own length, so a host can be shown short or malformed
// reports.
void SimulatedPedalUnit::injectReport(const uint8_t *bytes, size_t length)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!s->open)
        return;
    Report r{};
    length = std::min(length, REPORT_SIZE);
    std::memcpy(r.data(), bytes, length);
    s->enqueue(r, length);
    arrived.notify_all();
}

void SimulatedPedalUnit::injectRandomReports(size_t count, uint32_t seed)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!s->open)
        return;
    // This generator stays at 0 once it is there, so a seed of 0 is replaced. Any given seed
    // repeats the same reports.
    uint32_t x = seed ? seed : 0x9E3779B9u;
    auto next = [&x] {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    };
    for (size_t i = 0; i < count; ++i) {
        Report r{};
        // From 1 to REPORT_SIZE bytes. Reports beyond the queue's capacity are counted as dropped.
        const size_t length = 1 + next() % REPORT_SIZE;
        for (size_t b = 0; b < length; ++b)
            r[b] = static_cast<uint8_t>(next());
        s->enqueue(r, length);
    }
    arrived.notify_all();
}

SimulatedPedalUnit::Outputs SimulatedPedalUnit::currentOutputs() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return s->outputs;
}

// The positions without noise, which can differ from what the sensor reports carry.
std::array<uint16_t, 3> SimulatedPedalUnit::currentSensors() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return s->sensors;
}

uint16_t SimulatedPedalUnit::mapToPins(uint16_t raw, uint16_t low, uint16_t high)
{
    return inputBetweenPins(raw, low, high);
}

// Interpolates between the knots on either side of the value, which stand 273 apart. For 400 with
// knots 1 and 2 at 300 and 600, the value is 127 past knot 1: 300 + 300 * 127 / 273 = 439. At 4095
// the last segment is used to its end and gives the last knot.
uint16_t SimulatedPedalUnit::applyCurve(uint16_t value, const uint16_t knots[CURVE_KNOTS])
{
    const int full = FULL_SCALE, span = KNOT_SPACING;
    const int x = std::min(int(value), full);
    // The segment below the value; the last knot only ends the last segment.
    const int i = std::min(x / span, CURVE_KNOTS - 2);
    // A knot above full scale counts as full scale. The difference is signed, so a falling curve
    // works too.
    const int k0 = std::min(int(knots[i]), full), k1 = std::min(int(knots[i + 1]), full);
    const int y = k0 + (k1 - k0) * (x - i * span) / span;
    return static_cast<uint16_t>(std::clamp(y, 0, full));
}

std::vector<SimulatedPedalUnit::Report> SimulatedPedalUnit::hostReports() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return s->hostLog;
}

// Clears the log and the counts per code, but not writesTaken or takenConfigs.
void SimulatedPedalUnit::clearHostReports()
{
    std::lock_guard<std::mutex> lock(mutex);
    s->hostLog.clear();
    s->codeCounts = {};
}

size_t SimulatedPedalUnit::hostCodeCount(uint8_t code) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return s->codeCounts[code];
}

uint32_t SimulatedPedalUnit::writesTaken() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return s->writesTaken;
}

std::vector<config_report_> SimulatedPedalUnit::takenConfigs() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return s->taken;
}

uint32_t SimulatedPedalUnit::openCount() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return s->opens;
}

uint32_t SimulatedPedalUnit::droppedReports() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return s->dropped;
}

size_t SimulatedPedalUnit::queuedReports() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return s->queue.size();
}

uint32_t SimulatedPedalUnit::newestTickHandedOut() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return s->newestHandedOut;
}

uint32_t SimulatedPedalUnit::currentTick() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return s->tick;
}

namespace {

// One host's handle on the unit. It remembers whether its own open succeeded, so a link that was
// refused cannot read from, write to or close the handle another link holds.
class SimulatedLink : public HidLink {
public:
    explicit SimulatedLink(std::shared_ptr<SimulatedPedalUnit> u) : unit(std::move(u)) {}
    ~SimulatedLink() override { close(); }

    bool open() override
    {
        // As with hidapi, opening again first lets go of the handle held.
        close();
        opened = unit->hostOpen();
        return opened;
    }
    int readTimeout(uint8_t *buffer, size_t length, int milliseconds) override
    {
        // After an unplug opened is still true, and the unit itself answers -1.
        return opened ? unit->hostRead(buffer, length, milliseconds) : -1;
    }
    int write(const uint8_t *report, size_t length) override
    {
        return opened ? unit->hostWrite(report, length) : -1;
    }
    void close() override
    {
        if (opened)
            unit->hostClose();
        opened = false;
    }
    // The failure is kept in the unit and not in the link, so another link's attempt on the same
    // unit replaces it: read it right after open.
    OpenFailure lastOpenFailure() const override { return unit->hostOpenFailure(); }

private:
    std::shared_ptr<SimulatedPedalUnit> unit;
    bool opened = false;
};

} // namespace

std::unique_ptr<HidLink> makeSimulatedLink(std::shared_ptr<SimulatedPedalUnit> unit)
{
    return std::make_unique<SimulatedLink>(std::move(unit));
}
