#pragma once
// Case tables for the device core, shared by the Qt-free core test (also built
// for 32-bit Windows) and the Qt tests. Each checker returns an empty string on
// success, otherwise what went wrong.

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "device/config_report.h"
#include "device/protocol.h"
#include "device/simulatedunit.h"

namespace cases {

inline std::string hex(uint32_t v)
{
    std::ostringstream s;
    s << "0x" << std::hex << std::uppercase << v;
    return s.str();
}

// Bytewise CRC-32/MPEG-2 (poly 0x04C11DB7, init 0xFFFFFFFF, no reflection, no
// final XOR), written independently of the code under test.
inline uint32_t crcMpeg2(const std::vector<uint8_t> &bytes)
{
    uint32_t r = 0xFFFFFFFFu;
    for (uint8_t b : bytes) {
        r ^= static_cast<uint32_t>(b) << 24;
        for (int i = 0; i < 8; ++i)
            r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
    }
    return r;
}

inline std::vector<uint8_t> swappedWords(const std::vector<uint8_t> &bytes)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 4 <= bytes.size(); i += 4)
        for (int j = 3; j >= 0; --j)
            out.push_back(bytes[i + static_cast<size_t>(j)]);
    return out;
}

inline std::vector<uint8_t> patternBytes(size_t n, uint32_t seed)
{
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        v[i] = static_cast<uint8_t>(seed >> 16);
    }
    return v;
}

struct CrcCase {
    const char *name;
    std::vector<uint8_t> bytes;
    uint32_t length;
    uint32_t expected;
    // Also require a different result from plain MPEG-2 over the unswapped
    // bytes: catches a build that feeds bytes in wire order instead of as
    // little-endian words.
    bool orderMatters = false;
};

inline std::vector<CrcCase> crcCases()
{
    const std::vector<uint8_t> abcd{'a', 'b', 'c', 'd'};
    const std::vector<uint8_t> abcdefg{'a', 'b', 'c', 'd', 'e', 'f', 'g'};
    const std::vector<uint8_t> random60 = patternBytes(60, 7);
    return {
        {"abcd", abcd, 4, 0xA62F1C36u},
        {"sixty zero bytes", std::vector<uint8_t>(60, 0), 60, 0xEF6EB7DFu},
        {"no whole word", abcd, 3, 0xFFFFFFFFu},
        {"tail of 1 ignored", abcdefg, 5, 0xA62F1C36u},
        {"tail of 2 ignored", abcdefg, 6, 0xA62F1C36u},
        {"tail of 3 ignored", abcdefg, 7, 0xA62F1C36u},
        {"MPEG-2 over swapped words", random60, 60, crcMpeg2(swappedWords(random60)), true},
    };
}

// Runs one CRC row through crc32Words with words that are deliberately not
// 4-byte aligned in memory.
inline std::string checkCrc(const CrcCase &c)
{
    std::vector<uint8_t> storage(c.bytes.size() + 1);
    std::memcpy(storage.data() + 1, c.bytes.data(), c.bytes.size());
    const uint32_t *words = reinterpret_cast<const uint32_t *>(storage.data() + 1);
    const uint32_t got = crc32Words(0xFFFFFFFFu, words, c.length);
    if (got != c.expected)
        return std::string(c.name) + ": got " + hex(got) + ", expected " + hex(c.expected);
    if (c.orderMatters && got == crcMpeg2(std::vector<uint8_t>(c.bytes.begin(), c.bytes.begin() + c.length)))
        return std::string(c.name) + ": CRC does not depend on word byte order";
    return {};
}

inline config_report_ recordWith(uint8_t fill)
{
    config_report_ c;
    std::memset(&c, fill, sizeof c);
    return c;
}

inline const uint8_t *bytesOf(const config_report_ &c) { return reinterpret_cast<const uint8_t *>(&c); }

// A record with distinct payload bytes, garbage framing and wrong CRCs.
inline config_report_ distinctRecord()
{
    config_report_ c;
    uint8_t *b = reinterpret_cast<uint8_t *>(&c);
    for (size_t i = 0; i < sizeof c; ++i)
        b[i] = static_cast<uint8_t>(i * 7 + 3);
    c.report_id = c.report_id_2 = c.report_id_3 = 0xEE;
    c.block_no = c.block_no_2 = c.block_no_3 = 0x77;
    c.crc = c.crc_2 = c.crc_3 = 0xDEADBEEFu;
    return c;
}

inline std::string checkEmptyConfig()
{
    config_report_ c = recordWith(0xAB);
    fillEmptyConfig(c);
    const uint8_t *b = bytesOf(c);
    if (b[0] != 3 || b[1] != 1 || b[64] != 3 || b[65] != 2 || b[128] != 3 || b[129] != 3)
        return "empty record framing";
    for (int off : {2, 4, 6})
        if (le16(b + off) != 0)
            return "empty record low pin at " + std::to_string(off);
    for (int off : {8, 10, 12})
        if (le16(b + off) != 4095)
            return "empty record high pin at " + std::to_string(off);
    for (int i = 0; i < 32; ++i)
        if (b[14 + i] || b[66 + i] || b[130 + i])
            return "empty record curve byte " + std::to_string(i);
    for (int off = 46; off <= 51; ++off)
        if (b[off] != 0)
            return "empty record profile/smoothing at " + std::to_string(off);
    if (b[52] != 1 || b[54] != 0)
        return "empty record fw_minor/clutch_enabled";
    // Sequence bytes, CRCs and reserved bytes keep what they held.
    for (int off : {53, 55, 59, 60, 63, 98, 99, 123, 124, 162, 163, 187, 188, 191})
        if (b[off] != 0xAB)
            return "empty record changed byte " + std::to_string(off);
    return {};
}

inline uint8_t sequenceByte(const Report &block, int k)
{
    return block[k == 1 ? BLOCK1_SEQUENCE_BYTE : BLOCK23_SEQUENCE_BYTE];
}

struct StagingCase {
    const char *name;
    int stagings;          // how many writes are staged, the checked one last
    uint8_t expectedSequence;
};

inline std::vector<StagingCase> stagingCases()
{
    return {
        {"first write", 1, 1},
        {"second write", 2, 2},
        {"255th write", 255, 255},
        {"256th write wraps to 0", 256, 0},
        {"257th write", 257, 1},
    };
}

inline std::string checkStaging(const StagingCase &c)
{
    LinkState state;
    const config_report_ record = distinctRecord();
    for (int i = 0; i < c.stagings; ++i)
        stageWrite(state, record);
    if (!state.writePending)
        return "write not pending";
    if (state.writeSequence != c.expectedSequence)
        return "sequence " + std::to_string(state.writeSequence);
    for (int k = 1; k <= 3; ++k) {
        const Report block = prepareWriteBlock(state, k);
        const std::string where = " in block " + std::to_string(k);
        if (block[0] != REPORT_HOST || block[1] != k)
            return "framing" + where;
        if (sequenceByte(block, k) != c.expectedSequence)
            return "sequence byte" + where;
        if (!blockCrcValid(block.data()))
            return "CRC" + where;
        const uint8_t *src = bytesOf(record) + 64 * (k - 1);
        const size_t seqAt = k == 1 ? BLOCK1_SEQUENCE_BYTE : BLOCK23_SEQUENCE_BYTE;
        for (size_t i = 2; i < BLOCK_CRC_BYTE; ++i)
            if (i != seqAt && block[i] != src[i])
                return "payload byte " + std::to_string(i) + where;
    }
    return {};
}

// Staging again mid-transfer restarts at block 1 with the next number, and the
// first write's acknowledgements no longer count.
inline std::string checkRestaging()
{
    LinkState state;
    state.configRequested = false;
    stageWrite(state, distinctRecord());
    Report ack{};
    ack[0] = REPORT_DEVICE;
    ack[1] = DEV_ACK_BLOCK1;
    ack[2] = 1;
    if (!handleReport(state, ack.data(), 3).reply || state.writePending)
        return "first write's block 1 acknowledgement not taken";
    config_report_ second = distinctRecord();
    second.gas_high = 1234;
    stageWrite(state, second);
    if (!state.writePending || state.writeSequence != 2)
        return "second staging not pending with sequence 2";
    const std::vector<Report> sends = passSends(state, 1);
    if (sends.size() != 1 || sends[0][1] != BLOCK1 || sends[0][BLOCK1_SEQUENCE_BYTE] != 2
        || le16(&sends[0][12]) != 1234)
        return "pass does not resend block 1 of the second write";
    for (uint8_t code : {DEV_ACK_BLOCK1, DEV_ACK_BLOCK2, DEV_ACK_BLOCK3}) {
        ack[1] = code;
        ack[2] = 1;
        if (handleReport(state, ack.data(), 64).reply)
            return "stale acknowledgement answered";
    }
    if (!state.writePending)
        return "stale acknowledgement ended the pending write";
    // After the wrap, sequence 0 is a real write and its acknowledgement counts.
    while (state.writeSequence != 0)
        stageWrite(state, second);
    ack[1] = DEV_ACK_BLOCK1;
    ack[2] = 0;
    if (!handleReport(state, ack.data(), 3).reply || state.writePending)
        return "acknowledgement of the write with sequence 0 ignored";
    return {};
}

inline Report deviceBlock(int k, uint8_t fill, bool goodCrc = true)
{
    Report r;
    r.fill(fill);
    r[0] = REPORT_DEVICE;
    r[1] = static_cast<uint8_t>(k);
    storeBlockCrc(r.data());
    if (!goodCrc)
        r[BLOCK_CRC_BYTE] ^= 0xFF;
    return r;
}

inline Report ackReport(uint8_t code, uint8_t sequence)
{
    Report r{};
    r[0] = REPORT_DEVICE;
    r[1] = code;
    r[2] = sequence;
    return r;
}

inline Report liveReport(uint8_t id, uint8_t code)
{
    Report r{};
    r[0] = id;
    r[1] = code;
    for (size_t i = 2; i < r.size(); ++i)
        r[i] = static_cast<uint8_t>(i);
    return r;
}

enum class Setup {
    Fresh,          // as the worker starts: a configuration request open
    WritePending,   // write with sequence 5 staged, waiting for block 1's ack
    ReadClosed,     // request closed, no write
};

inline LinkState makeState(Setup setup)
{
    LinkState s;
    if (setup == Setup::ReadClosed)
        s.configRequested = false;
    if (setup == Setup::WritePending) {
        s.writeSequence = 4;
        stageWrite(s, distinctRecord());
    }
    return s;
}

struct ReceivedCase {
    const char *name;
    Setup setup;
    Report report;
    size_t length;
    // Expected
    int replyCode;              // -1: no reply
    bool gamepad, sensor, config;
    bool writePendingAfter;
    bool configRequestedAfter;
    int imageBlockCopied;       // 0: image unchanged
};

inline std::vector<ReceivedCase> receivedCases()
{
    const Report gp = liveReport(REPORT_GAMEPAD, 0x10);
    const Report sensors = liveReport(REPORT_DEVICE, DEV_SENSORS);
    // clang-format off
    return {
        // name                                setup                report                                   len reply            gp     sens   cfg    pend   req    img
        {"gamepad forwarded",                  Setup::ReadClosed,   gp,                                      64, -1,              true,  false, false, false, false, 0},
        {"gamepad during write",               Setup::WritePending, gp,                                      64, -1,              true,  false, false, true,  true,  0},
        {"gamepad of 7 bytes",                 Setup::Fresh,        gp,                                      7,  -1,              true,  false, false, false, true,  0},
        {"gamepad cut short",                  Setup::Fresh,        gp,                                      6,  -1,              false, false, false, false, true,  0},
        {"sensors during write and read",      Setup::WritePending, sensors,                                 64, -1,              false, true,  false, true,  true,  0},
        {"sensors cut short",                  Setup::ReadClosed,   sensors,                                 7,  -1,              false, false, false, false, false, 0},
        {"ack block 1 current",                Setup::WritePending, ackReport(DEV_ACK_BLOCK1, 5),            64, BLOCK2,          false, false, false, false, true,  0},
        {"ack block 1 stale",                  Setup::WritePending, ackReport(DEV_ACK_BLOCK1, 4),            64, -1,              false, false, false, true,  true,  0},
        {"ack block 1 cut before sequence",    Setup::WritePending, ackReport(DEV_ACK_BLOCK1, 0),            2,  -1,              false, false, false, true,  true,  0},
        {"ack block 2 current",                Setup::WritePending, ackReport(DEV_ACK_BLOCK2, 5),            64, BLOCK3,          false, false, false, true,  true,  0},
        {"ack block 2 stale",                  Setup::WritePending, ackReport(DEV_ACK_BLOCK2, 6),            64, -1,              false, false, false, true,  true,  0},
        {"ack block 3 current",                Setup::WritePending, ackReport(DEV_ACK_BLOCK3, 5),            3,  HOST_WRITE_END,  false, false, false, true,  true,  0},
        {"ack before any write",               Setup::Fresh,        ackReport(DEV_ACK_BLOCK1, 0),            64, -1,              false, false, false, false, true,  0},
        {"ack block 3 stale",                  Setup::WritePending, ackReport(DEV_ACK_BLOCK3, 0),            64, -1,              false, false, false, true,  true,  0},
        {"read-back block 1",                  Setup::Fresh,        deviceBlock(1, 0x11),                    64, HOST_ACK_BLOCK1, false, false, false, false, false, 1},
        {"read-back block 1 bad CRC",          Setup::Fresh,        deviceBlock(1, 0x11, false),             64, -1,              false, false, false, false, false, 0},
        {"read-back block 1 cut short",        Setup::Fresh,        deviceBlock(1, 0x11),                    40, -1,              false, false, false, false, false, 0},
        {"read-back block 2",                  Setup::Fresh,        deviceBlock(2, 0x22),                    64, HOST_ACK_BLOCK2, false, false, false, false, true,  2},
        {"read-back block 2 bad CRC",          Setup::Fresh,        deviceBlock(2, 0x22, false),             64, -1,              false, false, false, false, true,  0},
        {"read-back block 3 alone delivers",   Setup::Fresh,        deviceBlock(3, 0x33),                    64, HOST_ACK_BLOCK3, false, false, true,  false, true,  3},
        {"read-back block 3 bad CRC",          Setup::ReadClosed,   deviceBlock(3, 0x33, false),             64, -1,              false, false, false, false, false, 0},
        {"read-back during write",             Setup::WritePending, deviceBlock(1, 0x44),                    64, HOST_ACK_BLOCK1, false, false, false, true,  false, 1},
        {"unknown report id",                  Setup::WritePending, liveReport(0x04, BLOCK1),                64, -1,              false, false, false, true,  true,  0},
        {"host report id echoed",              Setup::WritePending, liveReport(REPORT_HOST, DEV_ACK_BLOCK1), 64, -1,              false, false, false, true,  true,  0},
        {"unknown device code",                Setup::WritePending, liveReport(REPORT_DEVICE, 0x55),         64, -1,              false, false, false, true,  true,  0},
        {"device code 0",                      Setup::Fresh,        liveReport(REPORT_DEVICE, 0x00),         64, -1,              false, false, false, false, true,  0},
        {"time-out",                           Setup::WritePending, ackReport(DEV_ACK_BLOCK1, 5),            0,  -1,              false, false, false, true,  true,  0},
    };
    // clang-format on
}

inline std::string checkReceived(const ReceivedCase &c)
{
    LinkState state = makeState(c.setup);
    const LinkState before = state;
    const ReportEffect e = handleReport(state, c.report.data(), c.length);
    std::string fail;
    auto expect = [&fail](bool ok, const std::string &what) {
        if (!ok && fail.empty())
            fail = what;
    };
    expect(e.reply.has_value() == (c.replyCode >= 0), "reply presence");
    if (e.reply && c.replyCode >= 0) {
        const Report &r = *e.reply;
        expect(r[0] == REPORT_HOST && r[1] == c.replyCode, "reply code " + hex(r[1]));
        if (c.replyCode == BLOCK2 || c.replyCode == BLOCK3) {
            const int k = c.replyCode;
            expect(blockCrcValid(r.data()), "reply block CRC");
            expect(sequenceByte(r, k) == state.writeSequence, "reply block sequence");
            expect(std::memcmp(r.data(), state.writeBlocks[static_cast<size_t>(k - 1)].data(), 60) == 0,
                   "reply is not the staged block");
        } else {
            for (size_t i = 2; i < r.size(); ++i)
                expect(r[i] == 0, "command byte " + std::to_string(i) + " not zero");
        }
    }
    expect(e.gamepad.has_value() == c.gamepad, "gamepad delivery");
    if (e.gamepad)
        expect(std::memcmp(e.gamepad->bytes.data(), c.report.data(), 7) == 0, "gamepad bytes");
    expect(e.sensor.has_value() == c.sensor, "sensor delivery");
    if (e.sensor)
        expect(std::memcmp(e.sensor->bytes.data(), c.report.data(), 64) == 0, "sensor bytes");
    expect(e.config.has_value() == c.config, "config delivery");
    if (e.config) {
        // Delivered exactly as received, with the image's other blocks (zero before any transfer).
        const uint8_t *b = bytesOf(*e.config);
        expect(std::memcmp(b + 128, c.report.data(), 64) == 0, "delivered block 3");
        for (int i = 0; i < 128; ++i)
            expect(b[i] == 0, "delivered block 1/2 not the image's");
    }
    expect(state.writePending == c.writePendingAfter, "writePending after");
    expect(state.configRequested == c.configRequestedAfter, "configRequested after");
    expect(state.writeSequence == before.writeSequence, "sequence changed");
    expect(state.dfuRequested == before.dfuRequested, "dfu flag changed");
    for (size_t k = 0; k < 3; ++k) {
        const bool copied = c.imageBlockCopied == static_cast<int>(k + 1);
        if (copied)
            expect(state.image[k] == c.report, "image block not copied");
        else
            expect(state.image[k] == before.image[k], "image block " + std::to_string(k + 1) + " changed");
        // The outgoing write is only ever changed by the CRC it gets before going out.
        expect(std::memcmp(state.writeBlocks[k].data(), before.writeBlocks[k].data(), 60) == 0,
               "outgoing block " + std::to_string(k + 1) + " changed");
    }
    return fail.empty() ? std::string() : std::string(c.name) + ": " + fail;
}

struct PassCase {
    const char *name;
    uint8_t passCounter;
    bool writePending, dfuRequested, configRequested;
    std::vector<uint8_t> expectedCodes;
};

inline std::vector<PassCase> passCases()
{
    return {
        {"all due on pass 0, in order", 0, true, true, true,
         {HOST_HEARTBEAT, BLOCK1, HOST_ENTER_DFU, HOST_READ_CONFIG}},
        {"nothing due", 1, false, false, false, {}},
        {"heartbeat on pass 10", 10, false, false, false, {HOST_HEARTBEAT}},
        {"no heartbeat on pass 9", 9, true, false, false, {BLOCK1}},
        {"heartbeat on pass 250", 250, false, false, false, {HOST_HEARTBEAT}},
        {"no heartbeat on pass 255", 255, false, false, true, {HOST_READ_CONFIG}},
        {"write and read request", 3, true, false, true, {BLOCK1, HOST_READ_CONFIG}},
    };
}

inline std::string checkPass(const PassCase &c)
{
    LinkState state;
    if (c.writePending)
        stageWrite(state, distinctRecord());
    state.dfuRequested = c.dfuRequested;
    state.configRequested = c.configRequested;
    const std::vector<Report> sends = passSends(state, c.passCounter);
    std::vector<uint8_t> codes;
    for (const Report &r : sends) {
        if (r[0] != REPORT_HOST)
            return std::string(c.name) + ": report id";
        codes.push_back(r[1]);
        if (r[1] == BLOCK1 && !blockCrcValid(r.data()))
            return std::string(c.name) + ": block 1 CRC";
    }
    if (codes != c.expectedCodes)
        return std::string(c.name) + ": wrong sends";
    if (state.dfuRequested)
        return std::string(c.name) + ": DFU request not cleared";
    if (state.writePending != c.writePending || state.configRequested != c.configRequested)
        return std::string(c.name) + ": pass changed the write or read state";
    return {};
}

// Heartbeats over two wraps of the pass counter, and HOST_ENTER_DFU once only.
inline std::string checkHeartbeatWrapAndDfuOnce()
{
    LinkState state;
    state.configRequested = false;
    state.dfuRequested = true;
    std::vector<int> beats;
    int dfu = 0;
    uint8_t counter = 0;
    for (int pass = 0; pass < 512; ++pass, ++counter) {
        for (const Report &r : passSends(state, counter)) {
            if (r[1] == HOST_HEARTBEAT)
                beats.push_back(pass);
            if (r[1] == HOST_ENTER_DFU)
                ++dfu;
        }
    }
    if (dfu != 1)
        return "HOST_ENTER_DFU sent " + std::to_string(dfu) + " times";
    if (beats.empty() || beats[0] != 0)
        return "no heartbeat on pass 0";
    for (size_t i = 1; i < beats.size(); ++i) {
        const int gap = beats[i] - beats[i - 1];
        const bool wrap = beats[i] % 256 == 0;
        if (gap != (wrap ? 6 : 10))
            return "heartbeat gap " + std::to_string(gap) + " before pass " + std::to_string(beats[i]);
    }
    if (beats.size() != 52)
        return "heartbeat count " + std::to_string(beats.size());
    return {};
}

// Random, truncated and mutated reports: nothing but what valid reports cause
// may change. Bounded; deterministic seed.
inline std::string checkRandomReports(int iterations, uint32_t seed)
{
    uint32_t x = seed;
    auto next = [&x] {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    };
    LinkState state = makeState(Setup::Fresh);
    for (int it = 0; it < iterations; ++it) {
        Report r;
        for (uint8_t &b : r)
            b = static_cast<uint8_t>(next());
        // Bias towards the listed ids and codes so the interesting paths are hit.
        static const uint8_t ids[] = {REPORT_GAMEPAD, REPORT_DEVICE, REPORT_DEVICE, REPORT_HOST};
        static const uint8_t codes[] = {BLOCK1, BLOCK2, BLOCK3, DEV_ACK_BLOCK1, DEV_ACK_BLOCK2,
                                        DEV_ACK_BLOCK3, DEV_SENSORS, 0x00, 0xFF};
        if (next() % 4 != 0)
            r[0] = ids[next() % 4];
        if (next() % 4 != 0)
            r[1] = codes[next() % 9];
        if (r[1] >= DEV_ACK_BLOCK1 && next() % 2)
            r[2] = state.writeSequence;
        if (next() % 4 == 0)
            storeBlockCrc(r.data());
        const size_t length = next() % 3 == 0 ? next() % 65 : 64;
        if (it > iterations / 4 && next() % 16 == 0)
            stageWrite(state, distinctRecord());

        const LinkState before = state;
        const ReportEffect e = handleReport(state, r.data(), length);
        const std::string at = "iteration " + std::to_string(it) + ": ";
        const bool device = length >= 2 && r[0] == REPORT_DEVICE;
        const bool block = device && r[1] >= BLOCK1 && r[1] <= BLOCK3;
        const bool goodBlock = block && length == 64 && blockCrcValid(r.data());
        const bool currentAck = device && length >= 3 && state.writeStaged && r[2] == state.writeSequence
                                && (r[1] == DEV_ACK_BLOCK1 || r[1] == DEV_ACK_BLOCK2 || r[1] == DEV_ACK_BLOCK3);
        if (state.writeSequence != before.writeSequence || state.dfuRequested != before.dfuRequested)
            return at + "sequence or DFU flag changed";
        if (state.writePending != before.writePending && !(currentAck && r[1] == DEV_ACK_BLOCK1))
            return at + "writePending changed";
        if (state.configRequested != before.configRequested && !(device && r[1] == BLOCK1))
            return at + "configRequested changed";
        for (size_t k = 0; k < 3; ++k) {
            if (state.image[k] != before.image[k] && !(goodBlock && r[1] == k + 1))
                return at + "image changed";
            if (std::memcmp(state.writeBlocks[k].data(), before.writeBlocks[k].data(), 60) != 0)
                return at + "outgoing block changed";
        }
        if (e.reply && !goodBlock && !currentAck)
            return at + "reply to an invalid report";
        if (e.config && !(goodBlock && r[1] == BLOCK3))
            return at + "configuration delivered from an invalid report";
        if (e.gamepad && !(length >= 7 && r[0] == REPORT_GAMEPAD))
            return at + "gamepad delivered";
        if (e.sensor && !(device && length >= 8 && r[1] == DEV_SENSORS))
            return at + "sensor delivered";
        if (e.sensor)
            for (size_t i = length; i < 64; ++i)
                if (e.sensor->bytes[i] != 0)
                    return at + "sensor packet carries bytes past the read";
    }
    return {};
}

struct PinCase {
    const char *name;
    uint16_t raw, low, high, expected;
};

inline std::vector<PinCase> pinCases()
{
    return {
        {"factory pins pass through", 1234, 0, 4095, 1234},
        {"at low pin", 500, 500, 3500, 0},
        {"below low pin clamps", 100, 500, 3500, 0},
        {"at high pin", 3500, 500, 3500, 4095},
        {"above high pin clamps", 4000, 500, 3500, 4095},
        {"midway", 2000, 500, 3500, 2047},
        {"reversed pins", 500, 3500, 500, 4095},
        {"equal pins below", 999, 1000, 1000, 0},
        {"equal pins at", 1000, 1000, 1000, 4095},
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
    return {
        {"linear keeps 0", 0, 0, 0},
        {"linear keeps 4095", 0, 4095, 4095},
        {"linear keeps 1500", 0, 1500, 1500},
        {"flat curve", 1, 3000, 1000},
        {"on a knot", 2, 273 * 5, 500},
        {"between knots", 2, 273 * 5 + 136, 549},
        {"inverted", 3, 0, 4095},
        {"inverted end", 3, 4095, 0},
    };
}

inline std::string checkCurve(const CurveCase &c)
{
    uint16_t knots[16];
    for (int i = 0; i < 16; ++i)
        knots[i] = static_cast<uint16_t>(c.shape == 0   ? i * 273
                                         : c.shape == 1 ? 1000
                                         : c.shape == 2 ? i * 100
                                                        : 4095 - i * 273);
    const uint16_t got = SimulatedPedalUnit::applyCurve(c.input, knots);
    return got == c.expected ? std::string() : std::string(c.name) + ": got " + std::to_string(got);
}

inline std::string checkFactoryConfig()
{
    const config_report_ c = SimulatedPedalUnit::factoryConfig();
    const uint8_t *b = bytesOf(c);
    for (int k = 0; k < 3; ++k)
        if (b[64 * k] != REPORT_DEVICE || b[64 * k + 1] != k + 1 || !blockCrcValid(b + 64 * k))
            return "factory block " + std::to_string(k + 1) + " framing or CRC";
    if (c.clutch_low || c.brake_low || c.gas_low || c.clutch_high != 4095 || c.brake_high != 4095
        || c.gas_high != 4095)
        return "factory pins";
    for (int i = 0; i < 16; ++i)
        if (c.curve_1[i] != i * 273 || c.curve_2[i] != i * 273 || c.curve_3[i] != i * 273)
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
            while (link->readTimeout(buffer, sizeof buffer, 0) > 0) {
            }
        }
    }
    if (runs[0] != runs[1])
        return "script: two units moved differently";
    std::vector<int> pressedOrder;
    for (const auto &sensors : runs[0]) {
        int pressed = -1;
        for (int a = 0; a < 3; ++a) {
            if (sensors[a] <= sensors[(a + 1) % 3] || sensors[a] <= sensors[(a + 2) % 3])
                continue;
            pressed = a;
        }
        if (pressed >= 0 && sensors[pressed] > 3000 && (pressedOrder.empty() || pressedOrder.back() != pressed))
            pressedOrder.push_back(pressed);
    }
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
    uint8_t passCounter = 0;
    std::vector<config_report_> configs;
    std::vector<GamepadPacket> gamepads;
    std::vector<SensorPacket> sensors;

    void pass()
    {
        if (!open) {
            open = link->open();
            if (!open) {
                state.configRequested = true;
                return;
            }
        }
        uint8_t buffer[REPORT_SIZE] = {};
        for (int i = 0; i < 128; ++i) {
            const int n = link->readTimeout(buffer, sizeof buffer, 0);
            if (n < 0) {
                link->close();
                open = false;
                return;
            }
            if (n == 0)
                break;
            const ReportEffect e = handleReport(state, buffer, static_cast<size_t>(n));
            if (e.reply)
                link->write(e.reply->data(), e.reply->size());
            if (e.config)
                configs.push_back(*e.config);
            if (e.gamepad)
                gamepads.push_back(*e.gamepad);
            if (e.sensor)
                sensors.push_back(*e.sensor);
        }
        for (const Report &r : passSends(state, passCounter))
            link->write(r.data(), r.size());
        ++passCounter;
    }
    void passes(int n)
    {
        for (int i = 0; i < n; ++i)
            pass();
    }
};

inline bool sameBytes(const config_report_ &a, const config_report_ &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Payload of every block (bytes 2..59) except the sequence byte.
inline bool samePayload(const config_report_ &a, const config_report_ &b)
{
    const uint8_t *x = bytesOf(a), *y = bytesOf(b);
    for (int k = 0; k < 3; ++k)
        for (int i = 2; i < 60; ++i)
            if (i != (k == 0 ? 53 : 34) && x[64 * k + i] != y[64 * k + i])
                return false;
    return true;
}

inline config_report_ editedConfig()
{
    config_report_ c = SimulatedPedalUnit::factoryConfig();
    c.gas_low = 300;
    c.brake_high = 3000;
    c.curve_2[7] = 100;
    c.clutch_profile = 1;
    c.brake_smoothing = 2;
    c.clutch_enabled = 0;
    c.reserved_3[4] = 0x5C;
    return c;
}

inline std::string checkFullTransfer()
{
    auto unit = std::make_shared<SimulatedPedalUnit>();
    unit->setReportRate(0);
    CoreHost host(makeSimulatedLink(unit));
    host.passes(3);
    if (host.configs.size() != 1)
        return "read: " + std::to_string(host.configs.size()) + " configurations delivered";
    if (!sameBytes(host.configs[0], unit->config()))
        return "read: delivered record differs from the unit's";
    if (host.state.configRequested)
        return "read: request still open";

    const config_report_ edited = editedConfig();
    stageWrite(host.state, edited);
    unit->clearHostReports();
    host.passes(4);
    if (unit->writesTaken() != 1)
        return "write: unit took " + std::to_string(unit->writesTaken()) + " writes";
    const config_report_ stored = unit->config();
    if (!samePayload(stored, edited) || stored.sequence != 1 || stored.sequence_2 != 1 || stored.sequence_3 != 1)
        return "write: unit holds something else";
    std::vector<uint8_t> codes;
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
    const SensorPacket &s = host.sensors.back();
    const GamepadPacket &g = host.gamepads.back();
    if (le16(&s.bytes[2]) != 1000 || le16(&s.bytes[4]) != 2000 || le16(&s.bytes[6]) != 3000)
        return "live: sensor values";
    const uint16_t throttle = SimulatedPedalUnit::mapToPins(1000, 300, 4095);
    if (le16(&g.bytes[1]) != throttle)
        return "live: throttle output " + std::to_string(le16(&g.bytes[1])) + ", expected "
               + std::to_string(throttle);
    const uint16_t brakeTarget = SimulatedPedalUnit::mapToPins(2000, 0, 3000);
    const uint16_t brake = le16(&g.bytes[3]);
    if (brake == 0 || brake >= brakeTarget)
        return "live: strong smoothing should move the brake part of the way";
    if (le16(&g.bytes[5]) != 0)
        return "live: clutch output while the clutch is disabled";
    return {};
}

inline std::string checkUnitFaults()
{
    auto unit = std::make_shared<SimulatedPedalUnit>();
    unit->setReportRate(0);
    {
        // A bad CRC on block 2: blocks 1 and 3 are still acknowledged, and the
        // delivered record carries the image's (empty) block 2.
        unit->setBadCrcBlock(2);
        CoreHost host(makeSimulatedLink(unit));
        host.passes(3);
        if (unit->hostCodeCount(HOST_ACK_BLOCK2) != 0 || unit->hostCodeCount(HOST_ACK_BLOCK1) == 0
            || unit->hostCodeCount(HOST_ACK_BLOCK3) == 0)
            return "bad CRC: acknowledgements";
        if (host.configs.empty() || bytesOf(host.configs[0])[65] != 0)
            return "bad CRC: block 2 should not have been taken";
        unit->setBadCrcBlock(0);
    }
    for (auto fault : {SimulatedPedalUnit::AckFault::Stale, SimulatedPedalUnit::AckFault::Missing}) {
        unit->setAckFault(fault, 2);
        const uint32_t taken = unit->writesTaken();
        CoreHost host(makeSimulatedLink(unit));
        host.state.configRequested = false;
        stageWrite(host.state, editedConfig());
        host.passes(6);
        if (unit->writesTaken() != taken || host.state.writePending)
            return "ack fault: write should stall after block 2";
        unit->setAckFault(SimulatedPedalUnit::AckFault::None);
        stageWrite(host.state, editedConfig());
        host.passes(4);
        if (unit->writesTaken() != taken + 1)
            return "ack fault: next staging does not finish";
    }
    {
        // Short reads: blocks can no longer be accepted, the request closes.
        unit->setShortReads(20);
        CoreHost host(makeSimulatedLink(unit));
        host.passes(4);
        if (!host.configs.empty() || host.state.configRequested)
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
            const uint8_t r[3] = {REPORT_DEVICE, 0x77, static_cast<uint8_t>(i)};
            unit->injectReport(r, sizeof r);
        }
        if (unit->queuedReports() != SimulatedPedalUnit::QueueCapacity || unit->droppedReports() != 6)
            return "queue: capacity";
        uint8_t buffer[64];
        for (int i = 0; i < 64; ++i)
            if (host.link->readTimeout(buffer, 64, 0) != 3 || buffer[2] != i)
                return "queue: order";
        if (host.link->readTimeout(buffer, 64, 0) != 0)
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
        if (host.state.writePending != before.writePending || host.state.writeSequence != before.writeSequence)
            return "random reports changed the write state";
    }
    return {};
}

} // namespace cases
