// SPDX-License-Identifier: MIT
// Case tables of the record, the CRC and the report protocol.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "tests/device/cases.h"

namespace cases {

// Bytewise CRC-32/MPEG-2 (poly 0x04C11DB7, init 0xFFFFFFFF, no reflection, no
// final XOR), written independently of the code under test.
inline uint32_t crcMpeg2(const std::vector<uint8_t> &bytes)
{
    uint32_t r = 0xFFFFFFFFu;
    for (uint8_t b : bytes) {
        // The CRC runs from the most significant bit down, so each byte enters at the top of the
        // register, where the next eight shifts consume it.
        r ^= static_cast<uint32_t>(b) << 24;
        for (int i = 0; i < 8; ++i)
            r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
    }
    return r;
}

// Reverses each group of four bytes, so "abcdefg" becomes "dcba" and the tail of three is dropped.
// Feeding the result to a bytewise CRC matches handling little-endian words from their top bit.
inline std::vector<uint8_t> swappedWords(const std::vector<uint8_t> &bytes)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 4 <= bytes.size(); i += 4)
        for (int j = 3; j >= 0; --j)
            out.push_back(bytes[i + static_cast<size_t>(j)]);
    return out;
}

// A linear congruential generator, the same in every build since uint32_t wraps at 32 bits. Bits
// 16 to 23 are taken because the low bits of such a generator repeat after short periods.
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
    // In bytes, and at most bytes.size(), since checkCrc reads that many from the row. It can be
    // smaller or end inside a word, which is how the tail rows work.
    uint32_t length;
    uint32_t expected;
    // Also require a different result from plain MPEG-2 over the unswapped
    // bytes: catches a build that feeds bytes in wire order instead of as
    // little-endian words.
    bool orderMatters = false;
};

// Just whole words count. Three bytes therefore leave the initial 0xFFFFFFFF as it was, and
// lengths 5, 6 and 7 of "abcdefg" give the value of "abcd" alone.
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
    // The expected value was already met here. This second comparison runs the plain bytewise CRC
    // over the unswapped bytes and demands a different result, so the row really does tell the two
    // byte orders apart.
    if (c.orderMatters && got == crcMpeg2(std::vector<uint8_t>(c.bytes.begin(), c.bytes.begin() + c.length)))
        return std::string(c.name) + ": CRC does not depend on word byte order";
    return {};
}

// Fills the record with one marker value, runs fillEmptyConfig over it, then checks two things:
// the bytes that must be set hold their defaults, and those that must be left alone still hold the
// marker.
inline std::string checkEmptyConfig()
{
    // Must differ from the values fillEmptyConfig writes, otherwise an untouched byte could pass
    // as a written one, or the other way round.
    const uint8_t fill = 0xAB;
    config_report_ c = recordWith(fill);
    fillEmptyConfig(c);
    const uint8_t *b = bytesOf(c);
    // Offsets are counted from the start of the record, and each pin is a 16-bit little-endian
    // value, hence the steps of two. The low pins must be 0 and the high pins after them
    // FULL_SCALE.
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
        // The marker also overwrote the report id and block number, so finding them right proves
        // that fillEmptyConfig wrote the framing of each block.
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

// The sequence is a uint8_t that goes up by one per staging. Staging 256 times gives 256 mod 256 =
// 0, and once more gives 1, so 0 is an ordinary number and not a mark for "no write".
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

// A state as after the first open: connection 1.
inline LinkState openedState()
{
    LinkState state;
    linkClosed(state);
    linkOpened(state);
    return state;
}

// Stages the record the given number of times with no acknowledgement in between, so each staging
// replaces one still waiting. The three outgoing blocks are then checked for framing, sequence
// byte, CRC and payload.
inline std::string checkStaging(const StagingCase &c)
{
    LinkState state = openedState();
    const config_report_ record = distinctRecord();
    for (int i = 0; i < c.stagings; ++i)
        stageWrite(state, record, state.connection);
    if (!state.writePending)
        return "write not pending";
    if (state.writeSequence != c.expectedSequence)
        return "sequence " + std::to_string(state.writeSequence);
    for (int k = 1; k <= 3; ++k) {
        // The staged record came with garbage framing and wrong CRCs, so correct ones here must
        // have been put in by staging or by prepareWriteBlock.
        const Report block = prepareWriteBlock(state, k);
        const std::string where = " in block " + std::to_string(k);
        if (block[0] != REPORT_HOST || block[1] != k)
            return "framing" + where;
        if (block[blockSequenceByte(k)] != c.expectedSequence)
            return "sequence byte" + where;
        if (!blockCrcValid(block.data()))
            return "CRC" + where;
        // Compared with the source from byte 2 up to the CRC, skipping the sequence byte: the
        // skipped bytes are the ones meant to differ from the garbage in the source.
        const Report src = recordToBlocks(record)[size_t(k - 1)];
        for (size_t i = 2; i < BLOCK_CRC_BYTE; ++i)
            if (i != blockSequenceByte(k) && block[i] != src[i])
                return "payload byte " + std::to_string(i) + where;
    }
    return {};
}

// Which connection a write is staged for, after so many opens (each but the
// first after a close), the link still open or closed after the last.
struct ConnectionCase {
    const char *name;
    // Also the connection number expected afterwards, as each open adds one and a close leaves the
    // number alone.
    int opens;
    bool closedAfter;
    // The connection the write claims to be for; 0 stands for none and must be refused even while
    // a link is open.
    uint32_t writeConnection;
    bool accepted;
};

// A write is accepted just when the link is open and the number is that of the current connection.
// Older numbers, future numbers and the current number after a close are all refused.
inline std::vector<ConnectionCase> connectionCases()
{
    return {
        {"before any open: none", 0, false, 0, false},
        {"before any open: the first", 0, false, 1, false},
        {"first open is connection 1", 1, false, 1, true},
        {"first open: none", 1, false, 0, false},
        {"first open: one not yet made", 1, false, 2, false},
        {"third open is connection 3", 3, false, 3, true},
        {"third open: the second", 3, false, 2, false},
        {"third open: the first", 3, false, 1, false},
        {"closed after the first: connection 1", 1, true, 1, false},
        {"closed after the third: connection 3", 3, true, 3, false},
    };
}

inline std::string checkConnection(const ConnectionCase &c)
{
    // As the worker starts: closed until the first open.
    LinkState state;
    linkClosed(state);
    for (int i = 0; i < c.opens; ++i) {
        // The state was closed before the loop, so a close is needed only from the second open on.
        if (i > 0)
            linkClosed(state);
        linkOpened(state);
    }
    if (c.closedAfter)
        linkClosed(state);
    const std::string at = std::string(c.name) + ": ";
    if (state.connection != static_cast<uint32_t>(c.opens))
        return at + "connection number " + std::to_string(state.connection);
    // Drains whatever the opens and closes raised, so that what is taken after the staging comes
    // from the staging alone.
    takeNotices(state);
    takeEvents(state);
    const uint8_t sequence = state.writeSequence;
    const bool accepted = stageWrite(state, distinctRecord(), c.writeConnection);
    const LinkNotices n = takeNotices(state);
    const LinkEvents e = takeEvents(state);
    if (accepted != c.accepted)
        return at + (accepted ? "accepted" : "refused");
    if (writeInProgress(state) != c.accepted || state.writeStaged != c.accepted)
        return at + "write in progress after: " + std::to_string(writeInProgress(state));
    // A refused write must not use up a sequence number. The cast makes the expected value wrap
    // from 255 to 0 as the state's own byte does.
    if (state.writeSequence != static_cast<uint8_t>(sequence + (c.accepted ? 1 : 0)))
        return at + "sequence " + std::to_string(state.writeSequence);
    // A refusal has to show twice, as a notice that the change was dropped and as one
    // refused-write event; an accepted write shows neither.
    if (n.changeDropped == c.accepted || e.writesRefused != (c.accepted ? 0 : 1))
        return at + "dropped notice " + std::to_string(n.changeDropped);
    if (state.connection != static_cast<uint32_t>(c.opens))
        return at + "staging changed the connection number";
    return {};
}

// The connection number never comes back to 0, which means none.
inline std::string checkConnectionWrap()
{
    // Starts at the highest 32-bit number, where a plain increment would give 0. The next open
    // must skip that and give 1, and stagings for 0 and then 1 must be refused and accepted in
    // turn.
    LinkState state;
    state.connection = 0xFFFFFFFFu;
    linkOpened(state);
    if (state.connection != 1)
        return "after the last number: " + std::to_string(state.connection);
    if (stageWrite(state, distinctRecord(), 0) || !stageWrite(state, distinctRecord(), 1))
        return "after the wrap: none accepted or the current one refused";
    return {};
}

// Staging again mid-transfer restarts at block 1 with the next number, and the
// first write's acknowledgements no longer count.
inline std::string checkRestaging()
{
    LinkState state = openedState();
    // Closes the read request that comes with an open link, so that the pass checked below has
    // nothing to send but block 1.
    state.configRequested = false;
    stageWrite(state, distinctRecord(), state.connection);
    Report ack{};
    ack[0] = REPORT_DEVICE;
    ack[1] = DEV_ACK_BLOCK1;
    ack[2] = 1;
    // Three bytes are enough for an acknowledgement: report id, code and sequence. Taking it
    // yields a reply and clears writePending, which covers just the wait for block 1's
    // acknowledgement and not the whole transfer.
    if (!handleReport(state, ack.data(), 3).reply || state.writePending)
        return "first write's block 1 acknowledgement not taken";
    config_report_ second = distinctRecord();
    // Makes the second record differ from the first, so the resent block 1 can be recognised as
    // the new one by its value of 1234.
    second.gas_high = 1234;
    stageWrite(state, second, state.connection);
    if (!state.writePending || state.writeSequence != 2)
        return "second staging not pending with sequence 2";
    // Pass number 1 isn't a multiple of ten, so no heartbeat joins the list.
    const std::vector<Report> sends = passSends(state, 1);
    if (sends.size() != 1 || sends[0][1] != BLOCK1 || sends[0][blockSequenceByte(1)] != 2
        || le16(&sends[0][offsetof(config_report_, gas_high)]) != 1234)
        return "pass does not resend block 1 of the second write";
    // All three codes are sent with sequence 1 while the current write has 2, so neither a reply
    // nor any progress may follow.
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
        stageWrite(state, second, state.connection);
    // The loop above went on from 2 through 255 to 0, which takes 254 more stagings, each left
    // waiting for block 1's acknowledgement.
    ack[1] = DEV_ACK_BLOCK1;
    ack[2] = 0;
    if (!handleReport(state, ack.data(), 3).reply || state.writePending)
        return "acknowledgement of the write with sequence 0 ignored";
    return {};
}

// Builds a read-back block as the unit would send it, with every payload byte set to fill so that
// tests can tell which block ended up where.
inline Report deviceBlock(int k, uint8_t fill, bool goodCrc = true)
{
    Report r;
    r.fill(fill);
    r[0] = REPORT_DEVICE;
    r[1] = static_cast<uint8_t>(k);
    // Has to come after the framing is written, because the stored CRC must match the finished
    // block. The bad variant then inverts one CRC byte, which is sure to make it differ.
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

// Each byte from 2 on holds its own index, so a shifted or missing byte shows. For a gamepad
// report the second argument is no code but simply the first data byte.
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
    AwaitingAck2,   // that write after block 1's ack: block 2 sent
    AwaitingAck3,   // and after block 2's: block 3 sent
    ReadClosed,     // request closed, no write
};

// Reaches each state through the real calls, staging and then acknowledging, instead of setting
// the fields of a transfer by hand. The read request stays open in every setup but ReadClosed.
inline LinkState makeState(Setup setup)
{
    LinkState s = openedState();
    if (setup == Setup::ReadClosed)
        s.configRequested = false;
    if (setup != Setup::Fresh && setup != Setup::ReadClosed) {
        // Staging adds one, so the write gets sequence 5, the number the acknowledgements below
        // and in the received table use.
        s.writeSequence = 4;
        stageWrite(s, distinctRecord(), s.connection);
    }
    // AwaitingAck3 goes through this step as well, since the acknowledgement of block 2 counts
    // only after that of block 1.
    if (setup == Setup::AwaitingAck2 || setup == Setup::AwaitingAck3)
        handleReport(s, ackReport(DEV_ACK_BLOCK1, 5).data(), REPORT_SIZE);
    if (setup == Setup::AwaitingAck3)
        handleReport(s, ackReport(DEV_ACK_BLOCK2, 5).data(), REPORT_SIZE);
    return s;
}

struct ReceivedCase {
    const char *name;
    Setup setup;
    Report report;
    // How many bytes the read returned. The report array is always full size, so bytes past this
    // length must be ignored, and 0 stands for a read that timed out.
    size_t length;
    // Expected
    int replyCode;              // -1: no reply
    // Which of the three kinds of delivery the report causes, if any.
    bool gamepad, sensor, config;
    bool writePendingAfter;
    bool configRequestedAfter;
    int imageBlockCopied;       // 0: image unchanged
};

// Some outcomes are easy to miss. A read-back block 1 closes the read request even with a bad CRC
// or cut short, while a block 3 that ends an incomplete read-back opens it again. Once block 1 of
// a write is acknowledged, writePending is false although blocks 2 and 3 are still to come.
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
        {"ack block 2 before block 1's",       Setup::WritePending, ackReport(DEV_ACK_BLOCK2, 5),            64, -1,              false, false, false, true,  true,  0},
        {"ack block 2 awaited",                Setup::AwaitingAck2, ackReport(DEV_ACK_BLOCK2, 5),            64, BLOCK3,          false, false, false, false, true,  0},
        {"ack block 1 again after block 2",    Setup::AwaitingAck2, ackReport(DEV_ACK_BLOCK1, 5),            64, -1,              false, false, false, false, true,  0},
        {"ack block 3 before block 2's",       Setup::AwaitingAck2, ackReport(DEV_ACK_BLOCK3, 5),            64, -1,              false, false, false, false, true,  0},
        {"ack block 2 stale",                  Setup::WritePending, ackReport(DEV_ACK_BLOCK2, 6),            64, -1,              false, false, false, true,  true,  0},
        {"ack block 3 before block 1's",       Setup::WritePending, ackReport(DEV_ACK_BLOCK3, 5),            3,  -1,              false, false, false, true,  true,  0},
        {"ack block 3 awaited",                Setup::AwaitingAck3, ackReport(DEV_ACK_BLOCK3, 5),            3,  HOST_WRITE_END,  false, false, false, false, true,  0},
        {"ack block 3 stale when awaited",     Setup::AwaitingAck3, ackReport(DEV_ACK_BLOCK3, 4),            64, -1,              false, false, false, false, true,  0},
        {"ack before any write",               Setup::Fresh,        ackReport(DEV_ACK_BLOCK1, 0),            64, -1,              false, false, false, false, true,  0},
        {"ack block 3 stale",                  Setup::WritePending, ackReport(DEV_ACK_BLOCK3, 0),            64, -1,              false, false, false, true,  true,  0},
        {"read-back block 1",                  Setup::Fresh,        deviceBlock(1, 0x11),                    64, HOST_ACK_BLOCK1, false, false, false, false, false, 1},
        {"read-back block 1 bad CRC",          Setup::Fresh,        deviceBlock(1, 0x11, false),             64, -1,              false, false, false, false, false, 0},
        {"read-back block 1 cut short",        Setup::Fresh,        deviceBlock(1, 0x11),                    40, -1,              false, false, false, false, false, 0},
        {"read-back block 2",                  Setup::Fresh,        deviceBlock(2, 0x22),                    64, HOST_ACK_BLOCK2, false, false, false, false, true,  2},
        {"read-back block 2 bad CRC",          Setup::Fresh,        deviceBlock(2, 0x22, false),             64, -1,              false, false, false, false, true,  0},
        {"read-back block 3 alone asks again", Setup::ReadClosed,   deviceBlock(3, 0x33),                    64, HOST_ACK_BLOCK3, false, false, false, false, true,  3},
        {"read-back block 3 bad CRC",          Setup::ReadClosed,   deviceBlock(3, 0x33, false),             64, -1,              false, false, false, false, true,  0},
        {"read-back block 3 cut short",        Setup::ReadClosed,   deviceBlock(3, 0x33),                    63, -1,              false, false, false, false, true,  0},
        {"read-back during write",             Setup::WritePending, deviceBlock(1, 0x44),                    64, HOST_ACK_BLOCK1, false, false, false, true,  false, 1},
        {"unknown report id",                  Setup::WritePending, liveReport(0x04, BLOCK1),                64, -1,              false, false, false, true,  true,  0},
        {"host report id echoed",              Setup::WritePending, liveReport(REPORT_HOST, DEV_ACK_BLOCK1), 64, -1,              false, false, false, true,  true,  0},
        {"unknown device code",                Setup::WritePending, liveReport(REPORT_DEVICE, 0x55),         64, -1,              false, false, false, true,  true,  0},
        {"device code 0",                      Setup::Fresh,        liveReport(REPORT_DEVICE, 0x00),         64, -1,              false, false, false, false, true,  0},
        {"time-out",                           Setup::WritePending, ackReport(DEV_ACK_BLOCK1, 5),            0,  -1,              false, false, false, true,  true,  0},
    };
    // clang-format on
}

// Puts the link in the row's state, hands it one report and compares the reply, the deliveries and
// the state with the row. It also compares with a copy taken beforehand, to show that nothing else
// moved.
inline std::string checkReceived(const ReceivedCase &c)
{
    LinkState state = makeState(c.setup);
    const LinkState before = state;
    const ReportEffect e = handleReport(state, c.report.data(), c.length);
    std::string fail;
    // Keeps just the first failure, since the later ones are often its consequences; the remaining
    // checks still run.
    auto expect = [&fail](bool ok, const std::string &what) {
        if (!ok && fail.empty())
            fail = what;
    };
    expect(e.reply.has_value() == (c.replyCode >= 0), "reply presence");
    if (e.reply && c.replyCode >= 0) {
        const Report &r = *e.reply;
        expect(r[0] == REPORT_HOST && r[1] == c.replyCode, "reply code " + hex(r[1]));
        // Replies come in two shapes: the next block of the write, with sequence and CRC, or a
        // bare command whose bytes after the code are zero. The codes BLOCK2 and BLOCK3 are
        // themselves the block numbers.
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
    // Only the write end of the current transfer tells that the unit took it.
    expect(e.writeDone == (c.replyCode == HOST_WRITE_END), "write done");
    expect(e.gamepad.has_value() == c.gamepad, "gamepad delivery");
    // Seven bytes make up the whole gamepad report: the id and three 16-bit pedal values.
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
    // Only staging and restarts advance the sequence; a received report never does, whatever it
    // holds.
    expect(state.writeSequence == before.writeSequence, "sequence changed");
    expect(state.dfuRequested == before.dfuRequested, "dfu flag changed");
    for (size_t k = 0; k < 3; ++k) {
        // The row counts blocks from 1 and uses 0 for none, while the image array counts from 0.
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
    // Decides just the heartbeat, which is due when the counter is a multiple of ten.
    uint8_t passCounter;
    bool writePending, dfuRequested, configRequested;
    // Compared in order as well as content.
    std::vector<uint8_t> expectedCodes;
};

// The order within a pass is heartbeat, block 1 of a waiting write, the DFU command, then the read
// request. On pass 0 with everything set, the read request is missing because a write is waiting.
inline std::vector<PassCase> passCases()
{
    return {
        {"all due on pass 0, in order", 0, true, true, true, {HOST_HEARTBEAT, BLOCK1, HOST_ENTER_DFU}},
        {"nothing due", 1, false, false, false, {}},
        {"heartbeat on pass 10", 10, false, false, false, {HOST_HEARTBEAT}},
        {"no heartbeat on pass 9", 9, true, false, false, {BLOCK1}},
        {"heartbeat on pass 250", 250, false, false, false, {HOST_HEARTBEAT}},
        {"no heartbeat on pass 255", 255, false, false, true, {HOST_READ_CONFIG}},
        // The unit's answer would be the record the write is about to replace.
        {"read request waits for the write", 3, true, false, true, {BLOCK1}},
        {"read request and DFU", 4, false, true, true, {HOST_ENTER_DFU, HOST_READ_CONFIG}},
    };
}

inline std::string checkPass(const PassCase &c)
{
    LinkState state = openedState();
    if (c.writePending)
        stageWrite(state, distinctRecord(), state.connection);
    // Overrides what openedState left, as an opened link starts with a read request of its own.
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
    // The DFU request is spent by the pass that sends it. The write and the read request must
    // survive the pass, so that they go out again until the unit answers.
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
    // Eight bits wide, like the counter that passSends takes, so it wraps after 255 while pass
    // keeps counting up to 511.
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
        // The last beat before the wrap is at counter 250 and the next at 0, six passes later.
        // Every other gap is ten.
        const bool wrap = beats[i] % 256 == 0;
        if (gap != (wrap ? 6 : 10))
            return "heartbeat gap " + std::to_string(gap) + " before pass " + std::to_string(beats[i]);
    }
    // Counters 0, 10, ... 250 make 26 beats in each round of 256 passes, so two rounds make 52.
    if (beats.size() != 52)
        return "heartbeat count " + std::to_string(beats.size());
    return {};
}

// One step of a transfer as the loop sees it.
struct Step {
    // Block, Ack and StaleAck are reports from the unit; Pass and Stage are the host's own
    // actions; the last three are what happens to the link itself.
    enum Kind { Block, Pass, Stage, Ack, StaleAck, SendFailed, Close, Open } kind;
    int n = 0;              // block or acknowledged block 1..3; for SendFailed the code;
                            // for Stage the connection: 0 current, 1 the one before, -1 none
    bool good = true;       // blocks: CRC
    // How much of the block is handed over; the block is built whole with its CRC, so a smaller
    // value imitates a read cut short.
    size_t length = REPORT_SIZE;
};
// These helpers keep the case tables readable; fields they leave out take the defaults of Step.
inline Step blockStep(int k, bool good = true, size_t length = REPORT_SIZE) { return {Step::Block, k, good, length}; }
inline Step passStep() { return {Step::Pass}; }
inline Step stageStep() { return {Step::Stage}; }
inline Step stageForPreviousStep() { return {Step::Stage, 1}; }
inline Step stageForNoneStep() { return {Step::Stage, -1}; }
inline Step ackStep(int k) { return {Step::Ack, k}; }
inline Step staleAckStep(int k) { return {Step::StaleAck, k}; }
// The code of the report that could not be sent goes in n, where other steps keep a block number.
inline Step sendFailedStep(uint8_t code) { return {Step::SendFailed, code}; }
inline Step closeStep() { return {Step::Close}; }
inline Step openStep() { return {Step::Open}; }

inline std::vector<Step> repeated(const std::vector<Step> &steps, int times)
{
    std::vector<Step> out;
    for (int i = 0; i < times; ++i)
        out.insert(out.end(), steps.begin(), steps.end());
    return out;
}

inline std::vector<Step> joined(std::initializer_list<std::vector<Step>> parts)
{
    std::vector<Step> out;
    for (const auto &p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// What the steps caused, collected as the worker would.
struct Outcome {
    std::vector<config_report_> configs;
    // Of each delivery: the stagings it says came before it, and the Stage steps that did.
    std::vector<std::pair<uint32_t, uint32_t>> writesBefore;
    std::vector<uint8_t> sentCodes;        // replies and pass sends, heartbeats left out
    int unreadable = 0, notConfirmed = 0, dropped = 0;   // notices raised
    int readBacksRetried = 0, writesRestarted = 0;   // events for the log
    int readBacksLost = 0, writesRefused = 0, writesCutOff = 0;
    std::vector<int> retriedAt;                       // failed read-backs in a row at each retry
    std::vector<std::pair<int, int>> restartedAt;     // restart number and sequence of each restart
    // Blocks the host sent, to compare deliveries with.
    std::array<Report, 3> lastGoodBlocks{};
};

// Plays the steps against the caller's state and sums up what they caused. Notices and events are
// collected after each step, so details such as the restart number belong to that step and are not
// overwritten by a later one.
inline Outcome runSteps(LinkState &state, const std::vector<Step> &steps)
{
    Outcome o;
    // Goes up with every block, so two copies of the same block in one case differ and a delivered
    // record can be traced to the exact blocks it came from.
    uint8_t fill = 0x10;
    uint8_t pass = 1;   // no heartbeats to skip
    uint32_t stages = 0;
    auto collect = [&o, &state] {
        const LinkNotices n = takeNotices(state);
        o.unreadable += n.configUnreadable;
        o.notConfirmed += n.changeNotConfirmed;
        o.dropped += n.changeDropped;
        const LinkEvents e = takeEvents(state);
        o.readBacksRetried += e.readBacksRetried;
        o.writesRestarted += e.writesRestarted;
        o.readBacksLost += e.readBacksLostToWrite;
        o.writesRefused += e.writesRefused;
        o.writesCutOff += e.writesCutOff;
        // Each step causes one event at most, so the latest's details are its own.
        if (e.readBacksRetried)
            o.retriedAt.push_back(e.failedReads);
        if (e.writesRestarted)
            o.restartedAt.push_back({e.writeRestarts, e.writeSequence});
    };
    for (const Step &step : steps) {
        switch (step.kind) {
        case Step::Block: {
            const Report b = deviceBlock(step.n, fill++, step.good);
            if (step.good)
                o.lastGoodBlocks[static_cast<size_t>(step.n - 1)] = b;
            // Handed over with the step's length, so a block cut short must not be acknowledged
            // even though its CRC bytes were right when it was built.
            const ReportEffect e = handleReport(state, b.data(), step.length);
            if (e.reply)
                o.sentCodes.push_back((*e.reply)[1]);
            // The link tells with each delivery how many stagings came before it. That number is
            // kept beside the count made here, for checkReadBack to compare.
            if (e.config) {
                o.configs.push_back(*e.config);
                o.writesBefore.push_back({e.writesBefore, stages});
            }
            break;
        }
        case Step::Pass:
            for (const Report &r : passSends(state, pass))
                if (r[1] != HOST_HEARTBEAT)
                    o.sentCodes.push_back(r[1]);
            // Runs 1 to 9 and then back to 1, which never hits a multiple of ten.
            pass = static_cast<uint8_t>(pass % 9 + 1);
            break;
        case Step::Stage: {
            // A negative n gives connection 0, meaning none; otherwise n is how many connections
            // to go back, so 0 is the current one and 1 the one before.
            const uint32_t connection = step.n < 0 ? 0u : state.connection - static_cast<uint32_t>(step.n);
            stageWrite(state, distinctRecord(), connection);
            // Counted whether the staging was accepted or refused, because the number reported
            // with a delivery counts both.
            ++stages;
            break;
        }
        case Step::Ack:
        case Step::StaleAck: {
            static const uint8_t codes[3] = {DEV_ACK_BLOCK1, DEV_ACK_BLOCK2, DEV_ACK_BLOCK3};
            // Looked up when the step runs, so after a restart an Ack step answers the new
            // sequence without the table knowing it. A stale one is a step behind, and the cast
            // turns 0 - 1 into 255.
            const uint8_t seq = static_cast<uint8_t>(state.writeSequence - (step.kind == Step::StaleAck ? 1 : 0));
            const Report a = ackReport(codes[step.n - 1], seq);
            const ReportEffect e = handleReport(state, a.data(), a.size());
            if (e.reply)
                o.sentCodes.push_back((*e.reply)[1]);
            break;
        }
        case Step::SendFailed: {
            const uint8_t code = static_cast<uint8_t>(step.n);
            // Codes up to BLOCK3 are write blocks, rebuilt here from the staged write with its
            // current sequence; higher codes are plain commands. The link thus gets the report
            // that failed, not just its code.
            sendFailed(state, code <= BLOCK3 ? prepareWriteBlock(state, code) : commandReport(code));
            break;
        }
        case Step::Close:
            linkClosed(state);
            break;
        case Step::Open:
            linkOpened(state);
            break;
        }
        // Runs after the switch for every kind of step, including a close, which can itself raise
        // a dropped notice.
        collect();
    }
    return o;
}

inline std::vector<Step> wholeReadBack() { return {blockStep(1), blockStep(2), blockStep(3)}; }
inline std::vector<Step> passesOf(int n) { return repeated({passStep()}, n); }

struct ReadBackCase {
    const char *name;
    std::vector<Step> steps;
    // Each read-back that comes through whole and in order counts once, unless it overlapped a
    // write.
    int delivered;           // configurations delivered
    bool requestAfter;       // HOST_READ_CONFIG goes out on the next pass
    int unreadable;          // notices
    // Unlike requestAfter, this counts requests really sent; a request opened by the last step has
    // had no pass to go out on.
    int readRequests;        // HOST_READ_CONFIG sent by the steps' passes
    int retried;             // failed read-backs after which the unit is read again
    int lostToWrite = 0;     // whole read-backs that overlapped a write, asked again
};

// A read-back is delivered only if blocks 1, 2 and 3 come good, in order and with no write under
// way at any point. A failure asks again until READBACK_ATTEMPTS have failed in a row, and then
// one notice is raised. A read-back lost to a write is counted apart and isn't a failure.
inline std::vector<ReadBackCase> readBackCases()
{
    const std::vector<Step> badFirst{blockStep(1, false), blockStep(2), blockStep(3)};
    // The single pass is what sends the new read request, so each repetition is one failed
    // read-back plus one request.
    const std::vector<Step> failed = joined({badFirst, passesOf(1)});
    // The last failure gives up instead of asking again. Five attempts therefore make four retries
    // and four requests.
    const int lastRetry = READBACK_ATTEMPTS - 1;
    const std::vector<Step> acks{ackStep(1), ackStep(2), ackStep(3)};
    // Long enough without an acknowledgement for a write to be restarted or, after the last
    // restart, given up.
    const std::vector<Step> stall = passesOf(WRITE_PASS_LIMIT);
    return {
        {"blocks 1, 2, 3", wholeReadBack(), 1, false, 0, 0, 0},
        {"bad CRC in block 1", badFirst, 0, true, 0, 0, 1},
        {"bad CRC in block 2", {blockStep(1), blockStep(2, false), blockStep(3)}, 0, true, 0, 0, 1},
        {"bad CRC in block 3", {blockStep(1), blockStep(2), blockStep(3, false)}, 0, true, 0, 0, 1},
        {"block 3 cut short", {blockStep(1), blockStep(2), blockStep(3, true, 40)}, 0, true, 0, 0, 1},
        {"block 3 alone", {blockStep(3)}, 0, true, 0, 0, 1},
        {"blocks 2 and 3 without 1", {blockStep(2), blockStep(3)}, 0, true, 0, 0, 1},
        {"blocks 1, 3", {blockStep(1), blockStep(3)}, 0, true, 0, 0, 1},
        {"blocks 1, 2, 2, 3", {blockStep(1), blockStep(2), blockStep(2), blockStep(3)}, 0, true, 0, 0, 1},
        {"block 3 missing, asked again after 10 passes",
         joined({{blockStep(1), blockStep(2)}, passesOf(READBACK_PASS_LIMIT)}), 0, true, 0, 1, 1},
        {"block 3 on the 9th pass still counts",
         joined({{blockStep(1), blockStep(2)}, passesOf(READBACK_PASS_LIMIT - 1), {blockStep(3)}}), 1, false, 0, 0, 0},
        {"a new block 1 begins the read-back again", joined({{blockStep(1), blockStep(2)}, wholeReadBack()}), 1,
         false, 0, 0, 1},
        {"a failed read-back, then a whole one", joined({failed, wholeReadBack()}), 1, false, 0, 1, 1},
        {"five failed in a row: given up", repeated(failed, READBACK_ATTEMPTS), 0, false, 1, lastRetry, lastRetry},
        {"four failed, then a whole one", joined({repeated(failed, READBACK_ATTEMPTS - 1), wholeReadBack()}), 1,
         false, 0, lastRetry, lastRetry},
        {"given up, then more failures stay quiet", repeated(failed, READBACK_ATTEMPTS + 3), 0, false, 1, lastRetry,
         lastRetry},
        {"a whole read-back during a write is not delivered, but asked again",
         joined({{stageStep()}, wholeReadBack()}), 0, true, 0, 0, 0, 1},
        {"a read-back during a write: asked once the write has ended",
         joined({{stageStep()}, wholeReadBack(), passesOf(1), acks, passesOf(1), wholeReadBack()}), 1, false, 0, 1, 0,
         1},
        {"a read-back under way when a write is staged: not delivered, asked again",
         {blockStep(1), stageStep(), blockStep(2), blockStep(3)}, 0, true, 0, 0, 0, 1},
        {"a read-back under way when a write is staged: asked once the write has ended",
         joined({{blockStep(1), stageStep(), blockStep(2), blockStep(3)}, passesOf(1), acks, passesOf(1),
                 wholeReadBack()}),
         1, false, 0, 1, 0, 1},
        {"a read-back under way when a write is staged: asked once the write was given up",
         joined({{blockStep(1), stageStep(), blockStep(2), blockStep(3)}, repeated(stall, WRITE_RESTARTS + 1),
                 wholeReadBack()}),
         1, false, 0, 1, 0, 1},
        {"a read-back begun before a write and ended after it: not delivered, asked again",
         joined({{blockStep(1), blockStep(2), stageStep()}, acks, {blockStep(3)}}), 0, true, 0, 0, 0, 1},
        {"a read-back after a write has ended is delivered", joined({{stageStep()}, acks, wholeReadBack()}), 1, false,
         0, 0, 0, 0},
        {"a write refused, then a read-back: it says one staging came before it",
         joined({{stageForPreviousStep()}, wholeReadBack()}), 1, false, 0, 0, 0, 0},
        {"two writes, a reconnect, a read-back: it says both came before it",
         joined({{stageStep()}, acks, {stageStep()}, acks, {closeStep(), openStep()}, wholeReadBack()}), 1, false, 0,
         0, 0, 0},
        {"a failed read-back during a write is retried as ever",
         joined({{stageStep()}, badFirst, passesOf(1), acks, passesOf(1), wholeReadBack()}), 1, false, 0, 1, 1, 0},
        {"unplugged and plugged: asked anew",
         joined({repeated(failed, READBACK_ATTEMPTS), {closeStep(), openStep()}, passesOf(1), wholeReadBack()}), 1,
         false, 1, READBACK_ATTEMPTS, lastRetry},
        {"unplugged mid read-back: no stale blocks 1 and 2",
         {blockStep(1), blockStep(2), closeStep(), openStep(), blockStep(3)}, 0, true, 0, 0, 1},
    };
}

// Runs the steps on an open link and checks the deliveries, the notices, the requests and the
// events for the log, then that each good block was acknowledged.
inline std::string checkReadBack(const ReadBackCase &c)
{
    LinkState state = openedState();
    // The request that comes with an open link is closed first, so the requests counted afterwards
    // come from the steps.
    state.configRequested = false;
    const Outcome o = runSteps(state, c.steps);
    const std::string at = std::string(c.name) + ": ";
    if (static_cast<int>(o.configs.size()) != c.delivered)
        return at + std::to_string(o.configs.size()) + " configurations delivered";
    // What is delivered is the last three good blocks, exactly as received.
    if (!o.configs.empty() && !sameBytes(o.configs.back(), recordFromBlocks(o.lastGoodBlocks)))
        return at + "delivered record is not the read-back's blocks";
    // Every staging before a delivery counts, refused or not; none after it.
    for (const auto &[told, staged] : o.writesBefore)
        if (told != staged)
            return at + "a delivery came after " + std::to_string(staged) + " stagings but says "
                   + std::to_string(told);
    if (o.unreadable != c.unreadable)
        return at + std::to_string(o.unreadable) + " unreadable notices";
    // Counts the codes collected from replies and passes, so it sees what went out and not just
    // what the state says is wanted.
    const auto requests = std::count(o.sentCodes.begin(), o.sentCodes.end(), HOST_READ_CONFIG);
    if (requests != c.readRequests)
        return at + std::to_string(requests) + " read requests";
    if (state.configRequested != c.requestAfter)
        return at + "request open after: " + std::to_string(state.configRequested);
    if (o.readBacksRetried != c.retried)
        return at + std::to_string(o.readBacksRetried) + " read-back retries for the log";
    if (o.readBacksLost != c.lostToWrite)
        return at + std::to_string(o.readBacksLost) + " read-backs lost to a write for the log";
    // Each retry tells how many failed in a row: 1, 2, ... within one streak.
    for (size_t i = 0; i < o.retriedAt.size(); ++i)
        if (o.retriedAt[i] < 1 || o.retriedAt[i] >= READBACK_ATTEMPTS || (i > 0 && o.retriedAt[i] != o.retriedAt[i - 1] + 1))
            return at + "retry " + std::to_string(i) + " logged " + std::to_string(o.retriedAt[i]) + " failures in a row";
    // Acknowledgements as ever: every good, whole block at once, no other.
    size_t goodBlocks = 0;
    // A whole block with a good CRC counts here even if it is out of order or its read-back is
    // thrown away: the acknowledgement concerns the block alone.
    for (const Step &s : c.steps)
        goodBlocks += s.kind == Step::Block && s.good && s.length == REPORT_SIZE;
    size_t acks = 0;
    for (uint8_t code : o.sentCodes)
        acks += code == HOST_ACK_BLOCK1 || code == HOST_ACK_BLOCK2 || code == HOST_ACK_BLOCK3;
    if (acks != goodBlocks)
        return at + "acknowledgements " + std::to_string(acks) + " for " + std::to_string(goodBlocks) + " good blocks";
    return {};
}

struct WriteCase {
    const char *name;
    std::vector<Step> steps;   // after one staging
    // Counted when the link produces it. A write end that then fails to send is still counted, so
    // such a row has one write end and one restart.
    int writeEnds;             // HOST_WRITE_END sent
    // Each restart takes the next sequence number, so the distance the number moved equals the
    // restarts.
    int sequenceAdvance;       // restarts taken
    bool inProgressAfter;
    int notConfirmed;
    int dropped = 0;           // refused or cut off by the link closing
};

// A write ends in one of three ways: acknowledged 1, 2, 3 in order, given up after WRITE_RESTARTS
// restarts with a not-confirmed notice, or dropped when the link closes. A stall and a failed send
// both cause a restart from block 1. In the row with two drops, the first is the write cut off by
// the close and the second the one refused while closed.
inline std::vector<WriteCase> writeCases()
{
    const std::vector<Step> acks{ackStep(1), ackStep(2), ackStep(3)};
    const std::vector<Step> stall = passesOf(WRITE_PASS_LIMIT);
    // The first attempt plus the restarts: three restarts make four tries, and the stall of the
    // fourth gives the write up.
    const int tries = WRITE_RESTARTS + 1;
    return {
        {"acknowledged in order", acks, 1, 0, false, 0},
        {"acknowledged twice: one write end", joined({acks, acks}), 1, 0, false, 0},
        {"block 1 repeated while its ack is late", joined({passesOf(WRITE_PASS_LIMIT - 1), acks}), 1, 0, false, 0},
        {"ack 1 lost: restarted after 10 passes", stall, 0, 1, true, 0},
        {"ack 2 lost: restarted", joined({{ackStep(1)}, stall}), 0, 1, true, 0},
        {"ack 3 lost: restarted", joined({{ackStep(1), ackStep(2)}, stall}), 0, 1, true, 0},
        {"restarted, then acknowledged", joined({{ackStep(1)}, stall, acks}), 1, 1, false, 0},
        {"stale acks after a restart are ignored", joined({stall, {staleAckStep(1), staleAckStep(2)}}), 0, 1, true, 0},
        {"acks out of step are ignored", {ackStep(2), ackStep(3), ackStep(1), ackStep(3)}, 0, 0, true, 0},
        {"never acknowledged: given up after 3 restarts", repeated(stall, tries), 0, WRITE_RESTARTS, false, 1},
        {"ack 3 always lost: given up", repeated(joined({{ackStep(1), ackStep(2)}, stall}), tries), 0,
         WRITE_RESTARTS, false, 1},
        {"failed send of block 1", {sendFailedStep(BLOCK1)}, 0, 1, true, 0},
        {"failed send of block 2", {ackStep(1), sendFailedStep(BLOCK2)}, 0, 1, true, 0},
        {"failed send of block 3", {ackStep(1), ackStep(2), sendFailedStep(BLOCK3)}, 0, 1, true, 0},
        {"failed write end", joined({acks, {sendFailedStep(HOST_WRITE_END)}}), 1, 1, true, 0},
        {"failed write end, then acknowledged", joined({acks, {sendFailedStep(HOST_WRITE_END)}, acks}), 2, 1, false,
         0},
        {"failed sends every time: given up", repeated({sendFailedStep(BLOCK1)}, tries), 0, WRITE_RESTARTS, false,
         1},
        {"a failed heartbeat changes nothing", {sendFailedStep(HOST_HEARTBEAT), sendFailedStep(HOST_READ_CONFIG)}, 0,
         0, true, 0},
        {"link closed mid-write: dropped", {ackStep(1), closeStep(), openStep(), ackStep(2)}, 0, 0, false, 0, 1},
        {"link closed before block 1's ack: dropped", {passStep(), closeStep(), openStep(), passStep()}, 0, 0, false,
         0, 1},
        {"link closed after the write end: nothing dropped", joined({acks, {closeStep(), openStep()}}), 1, 0, false, 0,
         0},
        {"link closed after a failed write end: dropped",
         joined({acks, {sendFailedStep(HOST_WRITE_END), closeStep(), openStep()}}), 1, 1, false, 0, 1},
        {"closed twice mid-write: told once", {ackStep(1), closeStep(), closeStep(), openStep()}, 0, 0, false, 0, 1},
        {"given up, then closed: nothing more dropped", joined({repeated(stall, tries), {closeStep(), openStep()}}), 0,
         WRITE_RESTARTS, false, 1, 0},
        {"nothing staged while the link is closed", {closeStep(), stageStep(), openStep(), passStep()}, 0, 0, false,
         0, 2},
        {"a write for the previous connection is refused",
         joined({acks, {closeStep(), openStep(), stageForPreviousStep(), passStep()}}), 1, 0, false, 0, 1},
        {"a write for no connection is refused", joined({acks, {stageForNoneStep(), passStep()}}), 1, 0, false, 0,
         1},
        {"a refused write leaves the one under way alone", {ackStep(1), stageForNoneStep(), ackStep(2), ackStep(3)},
         1, 0, false, 0, 1},
    };
}

// Stages one write, plays the steps and checks how the transfer stands afterwards. The counts of
// restarts and drops are checked twice, in the state or notices and in the events for the log, so
// the two must agree.
inline std::string checkWrite(const WriteCase &c)
{
    LinkState state = openedState();
    state.configRequested = false;
    // Staging turns this into 8, the base for the sequence numbers checked below.
    state.writeSequence = 7;
    stageWrite(state, distinctRecord(), state.connection);
    const Outcome o = runSteps(state, c.steps);
    const std::string at = std::string(c.name) + ": ";
    const auto ends = std::count(o.sentCodes.begin(), o.sentCodes.end(), HOST_WRITE_END);
    if (ends != c.writeEnds)
        return at + std::to_string(ends) + " write ends";
    // The uint8_t cast keeps the difference right should the number wrap. With restarts alone
    // moving it, 8 means none and 11 means three.
    const int advance = static_cast<uint8_t>(state.writeSequence - 8);
    if (advance != c.sequenceAdvance)
        return at + "sequence advanced by " + std::to_string(advance);
    if (writeInProgress(state) != c.inProgressAfter)
        return at + "in progress after: " + std::to_string(writeInProgress(state));
    if (o.notConfirmed != c.notConfirmed)
        return at + std::to_string(o.notConfirmed) + " not-confirmed notices";
    if (o.dropped != c.dropped)
        return at + std::to_string(o.dropped) + " dropped notices";
    // Each drop is one event for the log, of its kind.
    if (o.writesRefused + o.writesCutOff != c.dropped)
        return at + std::to_string(o.writesRefused) + " refused and " + std::to_string(o.writesCutOff)
               + " cut off for the log";
    // Every restart is one event for the log, with its number and new sequence.
    if (o.writesRestarted != c.sequenceAdvance)
        return at + std::to_string(o.writesRestarted) + " restarts for the log";
    // The first restart must be logged as number 1 with sequence 9, the second as number 2 with
    // 10, and so on from the staged 8.
    for (size_t i = 0; i < o.restartedAt.size(); ++i)
        if (o.restartedAt[i] != std::make_pair(int(i) + 1, 9 + int(i)))
            return at + "restart " + std::to_string(i + 1) + " logged as restart "
                   + std::to_string(o.restartedAt[i].first) + ", sequence " + std::to_string(o.restartedAt[i].second);
    // Given up: the unit's record is read again, so the window shows it.
    if (c.notConfirmed && !state.configRequested)
        return at + "not read again after giving up";
    // A restart sends the same record under the new number.
    if (state.writePending) {
        // While writePending is set, block 1 is the one to go out next. Its bytes from 2 up to the
        // sequence byte sit at the same offsets in the record, since block 1 is the record's
        // beginning.
        const Report b = prepareWriteBlock(state, 1);
        if (b[blockSequenceByte(1)] != state.writeSequence || !blockCrcValid(b.data())
            || std::memcmp(b.data() + 2, bytesOf(distinctRecord()) + 2, blockSequenceByte(1) - 2) != 0)
            return at + "restarted block 1 is not the staged record";
    }
    return {};
}

// Random, truncated and mutated reports: nothing but what valid reports cause
// may change. Bounded; deterministic seed.
inline std::string checkRandomReports(int iterations, uint32_t seed)
{
    // An xorshift generator, in plain 32-bit arithmetic so that each platform gets the same
    // stream.
    uint32_t x = seed;
    auto next = [&x] {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    };
    // The state is carried through all iterations, so reports meet whatever half-finished
    // transfers and read-backs the earlier ones left.
    LinkState state = makeState(Setup::Fresh);
    for (int it = 0; it < iterations; ++it) {
        Report r;
        for (uint8_t &b : r)
            b = static_cast<uint8_t>(next());
        // Bias towards the listed ids and codes so the interesting paths are hit.
        static const uint8_t ids[] = {REPORT_GAMEPAD, REPORT_DEVICE, REPORT_DEVICE, REPORT_HOST};
        static const uint8_t codes[] = {BLOCK1, BLOCK2, BLOCK3, DEV_ACK_BLOCK1, DEV_ACK_BLOCK2,
                                        DEV_ACK_BLOCK3, DEV_SENSORS, 0x00, 0xFF};
        // Three reports in four get a known id, and separately three in four a known code; the
        // rest stay random, so unknown values keep turning up too.
        if (next() % 4 != 0)
            r[0] = ids[next() % 4];
        if (next() % 4 != 0)
            r[1] = codes[next() % 9];
        // Half of these get the current sequence. A random byte would match it once in 256 times,
        // and transfers would hardly ever move on.
        if (r[1] >= DEV_ACK_BLOCK1 && next() % 2)
            r[2] = state.writeSequence;
        // Done after the other edits so that the CRC fits the final bytes. Without it a random
        // block would practically never pass the CRC check.
        if (next() % 4 == 0)
            storeBlockCrc(r.data());
        // A third of the reads have a random length from 0 to the full size, both included; the
        // others are whole.
        const size_t length = next() % 3 == 0 ? next() % (REPORT_SIZE + 1) : REPORT_SIZE;
        // The first quarter runs with no write staged at all, when even a well-formed
        // acknowledgement must have no effect. Later about one iteration in sixteen stages a new
        // write, which may cut into one under way.
        if (it > iterations / 4 && next() % 16 == 0)
            stageWrite(state, distinctRecord(), state.connection);

        // Copied after the staging, so the new sequence number and blocks count as the starting
        // point and not as changes made by the report.
        const LinkState before = state;
        const ReportEffect e = handleReport(state, r.data(), length);
        const std::string at = "iteration " + std::to_string(it) + ": ";
        const bool device = length >= 2 && r[0] == REPORT_DEVICE;
        const bool block = device && r[1] >= BLOCK1 && r[1] <= BLOCK3;
        const bool goodBlock = block && length == REPORT_SIZE && blockCrcValid(r.data());
        // What an acknowledgement needs in order to count at all: a staged write and its present
        // sequence. It may still arrive out of turn, so the checks below use it to forbid effects
        // without it and not to demand any.
        const bool currentAck = device && length >= 3 && state.writeStaged && r[2] == state.writeSequence
                                && (r[1] == DEV_ACK_BLOCK1 || r[1] == DEV_ACK_BLOCK2 || r[1] == DEV_ACK_BLOCK3);
        if (state.writeSequence != before.writeSequence || state.dfuRequested != before.dfuRequested)
            return at + "sequence or DFU flag changed";
        if (state.writePending != before.writePending && !(currentAck && r[1] == DEV_ACK_BLOCK1))
            return at + "writePending changed";
        // Block 1 closes the request; a block 3 that ends a broken read-back opens it.
        if (state.configRequested != before.configRequested && !(block && (r[1] == BLOCK1 || r[1] == BLOCK3)))
            return at + "configRequested changed";
        // An image block may change only through a good, whole block of the same number; the
        // blocks of the outgoing write may change in nothing but their CRC.
        for (size_t k = 0; k < 3; ++k) {
            if (state.image[k] != before.image[k] && !(goodBlock && r[1] == k + 1))
                return at + "image changed";
            if (std::memcmp(state.writeBlocks[k].data(), before.writeBlocks[k].data(), BLOCK_CRC_BYTE) != 0)
                return at + "outgoing block changed";
        }
        if (e.reply && !goodBlock && !currentAck)
            return at + "reply to an invalid report";
        // The progress of the read-back is taken from the copy, since handling block 3 ends it.
        // Delivery needs a read-back in order whose last block was 2.
        if (e.config && !(goodBlock && r[1] == BLOCK3 && before.readUnderWay && before.readInOrder
                          && before.readLastBlock == BLOCK2))
            return at + "configuration delivered without blocks 1 and 2 before it";
        if (e.gamepad && !(length >= 7 && r[0] == REPORT_GAMEPAD))
            return at + "gamepad delivered";
        // Eight bytes are the least that hold the id, the code and three 16-bit values.
        if (e.sensor && !(device && length >= 8 && r[1] == DEV_SENSORS))
            return at + "sensor delivered";
        // On a short read the packet must end in zeros. The report array holds random bytes past
        // the length, so copying it whole would show here.
        if (e.sensor)
            for (size_t i = length; i < REPORT_SIZE; ++i)
                if (e.sensor->bytes[i] != 0)
                    return at + "sensor packet carries bytes past the read";
    }
    return {};
}

} // namespace cases
