// SPDX-License-Identifier: MIT
// Case tables of the record, the CRC and the report protocol.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/device/cases.h"

namespace cases {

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

inline std::string checkEmptyConfig()
{
    const uint8_t fill = 0xAB;
    config_report_ c = recordWith(fill);
    fillEmptyConfig(c);
    const uint8_t *b = bytesOf(c);
    for (int off : {2, 4, 6})
        if (le16(b + off) != 0)
            return "empty record low pin at " + std::to_string(off);
    for (int off : {8, 10, 12})
        if (le16(b + off) != FULL_SCALE)
            return "empty record high pin at " + std::to_string(off);
    for (int i = 0; i < CURVE_KNOTS; ++i)
        if (c.curve_1[i] || c.curve_2[i] || c.curve_3[i])
            return "empty record curve knot " + std::to_string(i);
    for (int off = 46; off <= 51; ++off)
        if (b[off] != 0)
            return "empty record profile/smoothing at " + std::to_string(off);
    if (b[52] != 1 || b[54] != 0)
        return "empty record fw_minor/clutch_enabled";
    // Sequence bytes, CRCs and reserved bytes keep what they held.
    auto kept = [fill](const uint8_t *bytes, size_t n) {
        return std::all_of(bytes, bytes + n, [fill](uint8_t v) { return v == fill; });
    };
    const std::array<Report, 3> blocks = recordToBlocks(c);
    for (int k = 1; k <= 3; ++k) {
        const Report &block = blocks[size_t(k - 1)];
        const std::string where = " of block " + std::to_string(k);
        if (block[0] != REPORT_DEVICE || block[1] != k)
            return "empty record framing" + where;
        if (!kept(&block[blockSequenceByte(k)], 1) || !kept(&block[BLOCK_CRC_BYTE], REPORT_SIZE - BLOCK_CRC_BYTE))
            return "empty record changed the sequence or CRC" + where;
    }
    if (!kept(c.reserved_1, sizeof c.reserved_1) || !kept(c.reserved_2, sizeof c.reserved_2)
        || !kept(c.reserved_3, sizeof c.reserved_3))
        return "empty record changed a reserved byte";
    return {};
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
        if (block[blockSequenceByte(k)] != c.expectedSequence)
            return "sequence byte" + where;
        if (!blockCrcValid(block.data()))
            return "CRC" + where;
        const Report src = recordToBlocks(record)[size_t(k - 1)];
        for (size_t i = 2; i < BLOCK_CRC_BYTE; ++i)
            if (i != blockSequenceByte(k) && block[i] != src[i])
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
    if (sends.size() != 1 || sends[0][1] != BLOCK1 || sends[0][blockSequenceByte(1)] != 2
        || le16(&sends[0][offsetof(config_report_, gas_high)]) != 1234)
        return "pass does not resend block 1 of the second write";
    for (uint8_t code : {DEV_ACK_BLOCK1, DEV_ACK_BLOCK2, DEV_ACK_BLOCK3}) {
        ack[1] = code;
        ack[2] = 1;
        if (handleReport(state, ack.data(), ack.size()).reply)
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
            expect(r[blockSequenceByte(k)] == state.writeSequence, "reply block sequence");
            expect(std::memcmp(r.data(), state.writeBlocks[static_cast<size_t>(k - 1)].data(), BLOCK_CRC_BYTE) == 0,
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
        expect(e.sensor->bytes == c.report, "sensor bytes");
    expect(e.config.has_value() == c.config, "config delivery");
    if (e.config) {
        // Delivered exactly as received, with the image's other blocks (zero before any transfer).
        const std::array<Report, 3> blocks = recordToBlocks(*e.config);
        expect(blocks[2] == c.report, "delivered block 3");
        expect(blocks[0] == Report{} && blocks[1] == Report{}, "delivered block 1/2 not the image's");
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
        expect(std::memcmp(state.writeBlocks[k].data(), before.writeBlocks[k].data(), BLOCK_CRC_BYTE) == 0,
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
        const size_t length = next() % 3 == 0 ? next() % (REPORT_SIZE + 1) : REPORT_SIZE;
        if (it > iterations / 4 && next() % 16 == 0)
            stageWrite(state, distinctRecord());

        const LinkState before = state;
        const ReportEffect e = handleReport(state, r.data(), length);
        const std::string at = "iteration " + std::to_string(it) + ": ";
        const bool device = length >= 2 && r[0] == REPORT_DEVICE;
        const bool block = device && r[1] >= BLOCK1 && r[1] <= BLOCK3;
        const bool goodBlock = block && length == REPORT_SIZE && blockCrcValid(r.data());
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
            if (std::memcmp(state.writeBlocks[k].data(), before.writeBlocks[k].data(), BLOCK_CRC_BYTE) != 0)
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
            for (size_t i = length; i < REPORT_SIZE; ++i)
                if (e.sensor->bytes[i] != 0)
                    return at + "sensor packet carries bytes past the read";
    }
    return {};
}

} // namespace cases
