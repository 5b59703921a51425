// SPDX-License-Identifier: MIT
// Feeds the received-report handler arbitrary sequences of reports, staged writes, loop passes, failed sends and reconnects.

// Checks what it sends and delivers: every delivered configuration is exactly
// the three good blocks of one read-back, in order, and a staged write is
// taken or given up within a bounded number of passes.
//
// Input: a stream of operations, each a selector byte followed by its bytes:
//   0 L bytes...   a raw report of min(L, rest) bytes
//   1 k bytes...   a read-back block k (1..3) with 58 payload bytes and a good CRC
//   2 bytes...     a configuration staged for writing (192 bytes, zero-padded)
//   3              one loop pass (heartbeat, pending block 1, requests)
//   4 a s          an acknowledgement of block a (1..3) with sequence s
//   5 s            the current sequence number acknowledged for all three blocks
//   6              the link closed and opened again
//   7              the last report sent failed

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "device/protocol.h"

#include "check.h"

namespace {

struct Cursor {
    const uint8_t *p;
    size_t left;
    uint8_t byte()
    {
        if (!left)
            return 0;
        --left;
        return *p++;
    }
    size_t take(size_t n) { return n < left ? n : left; }
};

// The read-back as the unit's blocks came, kept apart from the code under
// test: which block comes next in order (0: none can) and the blocks so far.
struct ReadOracle {
    int next = 0;
    int passes = 0;
    std::array<Report, 3> blocks{};
    // A write was under way at one of its blocks, or staged between them.
    bool acrossWrite = false;
};

// Each sequence number moves on at most three times, each move resets the
// wait, and each number is tried at most WRITE_RESTARTS + 1 times.
constexpr int WritePassBound = (WRITE_RESTARTS + 1) * 3 * WRITE_PASS_LIMIT;

struct Run {
    LinkState state;
    bool staged = false;
    ReadOracle read;
    int passesSinceStaging = 0;
    Report lastSent{};
    bool anySent = false;

    // As the worker: closed until opened, then connection 1.
    Run()
    {
        linkClosed(state);
        linkOpened(state);
    }

    void sent(const Report &r)
    {
        lastSent = r;
        anySent = true;
        // Before the first staging nothing of a write may go out.
        CHECK(r[0] == REPORT_HOST);
        if (r[1] >= BLOCK1 && r[1] <= BLOCK3) {
            CHECK(staged);
            CHECK(blockCrcValid(r.data()));
            CHECK(r[blockSequenceByte(r[1])] == state.writeSequence);
        } else {
            CHECK(r[1] != HOST_WRITE_END || staged);
            for (size_t i = 2; i < r.size(); ++i)
                CHECK(r[i] == 0);
        }
    }

    void oracleBlock(const Report &padded, size_t length, bool writing)
    {
        const int k = padded[1];
        const bool good = length >= REPORT_SIZE && blockCrcValid(padded.data());
        read.acrossWrite = (k != BLOCK1 && read.acrossWrite) || writing;
        if (k == BLOCK1) {
            read.next = good ? 2 : 0;
            read.passes = 0;
        } else if (good && k == read.next) {
            read.next = k == BLOCK3 ? 0 : k + 1;
        } else {
            read.next = 0;
        }
        if (good)
            read.blocks[static_cast<size_t>(k - 1)] = padded;
    }

    void handle(const uint8_t *data, size_t length)
    {
        const LinkState before = state;
        const ReadOracle readBefore = read;
        const ReportEffect e = handleReport(state, data, length);
        Report padded{};
        std::memcpy(padded.data(), data, length < REPORT_SIZE ? length : REPORT_SIZE);
        const bool block = length >= 2 && padded[0] == REPORT_DEVICE && padded[1] >= BLOCK1 && padded[1] <= BLOCK3;
        if (block)
            oracleBlock(padded, length, writeInProgress(before));

        if (e.reply)
            sent(*e.reply);
        if (e.gamepad) {
            CHECK(padded[0] == REPORT_GAMEPAD);
            CHECK(std::memcmp(e.gamepad->bytes.data(), padded.data(), e.gamepad->bytes.size()) == 0);
        }
        if (e.sensor)
            CHECK(e.sensor->bytes == padded);
        // Delivered exactly when blocks 1, 2, 3 of one read-back came in order,
        // all good and in time, and no write overlapped them; if one did, the
        // unit is asked again.
        const bool whole = block && padded[1] == BLOCK3 && readBefore.next == BLOCK3 && read.next == 0
                           && length >= REPORT_SIZE && blockCrcValid(padded.data());
        CHECK(e.config.has_value() == (whole && !read.acrossWrite));
        if (whole && read.acrossWrite)
            CHECK(state.configRequested);
        if (e.config) {
            const config_report_ expected = recordFromBlocks(read.blocks);
            CHECK(std::memcmp(&*e.config, &expected, sizeof expected) == 0);
        }
        // A received report never changes the outgoing write or its sequence.
        CHECK(state.writeSequence == before.writeSequence);
        for (size_t k = 0; k < 3; ++k)
            CHECK(std::memcmp(state.writeBlocks[k].data(), before.writeBlocks[k].data(), BLOCK_CRC_BYTE) == 0);
        // Only a good block changes the image, and only its own block.
        for (size_t k = 0; k < 3; ++k) {
            if (state.image[k] != before.image[k]) {
                CHECK(block && padded[1] == k + 1 && length >= REPORT_SIZE);
                CHECK(blockCrcValid(state.image[k].data()));
                CHECK(e.reply && (*e.reply)[1] == (k == 0 ? HOST_ACK_BLOCK1 : k == 1 ? HOST_ACK_BLOCK2 : HOST_ACK_BLOCK3));
            }
        }
        notices();
    }

    void pass(uint8_t counter)
    {
        const bool writing = writeInProgress(state);
        for (const Report &r : passSends(state, counter)) {
            sent(r);
            CHECK(r[1] != HOST_READ_CONFIG || !writeInProgress(state));
        }
        if (read.next != 0 && ++read.passes >= READBACK_PASS_LIMIT)
            read.next = 0;
        if (writing)
            ++passesSinceStaging;
        CHECK(!writeInProgress(state) || passesSinceStaging <= WritePassBound);
        notices();
    }

    void notices()
    {
        const LinkNotices n = takeNotices(state);
        // Given up: nothing of the write goes on, and the unit is read again
        // unless reading was given up too.
        if (n.changeNotConfirmed) {
            CHECK(!writeInProgress(state));
            CHECK(state.configRequested || state.failedReads >= READBACK_ATTEMPTS);
        }
        if (n.configUnreadable)
            CHECK(!state.configRequested);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Run run;
    uint8_t counter = 0;
    Cursor in{data, size};
    while (in.left) {
        switch (in.byte() % 8) {
        case 0: {
            const size_t n = in.take(in.byte());
            run.handle(in.p, n);
            in.p += n;
            in.left -= n;
            break;
        }
        case 1: {
            Report b{};
            b[0] = REPORT_DEVICE;
            b[1] = static_cast<uint8_t>(in.byte() % 3 + 1);
            const size_t n = in.take(BLOCK_CRC_BYTE - 2);
            std::memcpy(b.data() + 2, in.p, n);
            in.p += n;
            in.left -= n;
            storeBlockCrc(b.data());
            run.handle(b.data(), b.size());
            break;
        }
        case 2: {
            config_report_ record{};
            const size_t n = in.take(sizeof record);
            std::memcpy(&record, in.p, n);
            in.p += n;
            in.left -= n;
            const uint8_t sequence = run.state.writeSequence;
            if (run.read.next != 0)
                run.read.acrossWrite = true;
            CHECK(stageWrite(run.state, record, run.state.connection));
            run.staged = true;
            run.passesSinceStaging = 0;
            CHECK(run.state.writePending);
            CHECK(run.state.writeSequence == static_cast<uint8_t>(sequence + 1));
            break;
        }
        case 3:
            run.pass(counter++);
            break;
        case 4: {
            Report ack{};
            ack[0] = REPORT_DEVICE;
            const uint8_t a = in.byte() % 3;
            ack[1] = a == 0 ? DEV_ACK_BLOCK1 : a == 1 ? DEV_ACK_BLOCK2 : DEV_ACK_BLOCK3;
            ack[2] = in.byte();
            run.handle(ack.data(), ack.size());
            break;
        }
        case 5:
            for (uint8_t code : {DEV_ACK_BLOCK1, DEV_ACK_BLOCK2, DEV_ACK_BLOCK3}) {
                Report ack{};
                ack[0] = REPORT_DEVICE;
                ack[1] = code;
                ack[2] = static_cast<uint8_t>(run.state.writeSequence + in.byte() % 2);
                run.handle(ack.data(), ack.size());
            }
            break;
        case 6:
            linkClosed(run.state);
            // Nothing is staged, nor goes on, while the link is closed.
            CHECK(!writeInProgress(run.state) && !stageWrite(run.state, config_report_{}, run.state.connection));
            run.read.next = 0;
            linkOpened(run.state);
            {
                // A write made for the connection before is refused and changes nothing.
                const uint8_t sequence = run.state.writeSequence;
                CHECK(!stageWrite(run.state, config_report_{}, run.state.connection - 1));
                CHECK(!writeInProgress(run.state) && run.state.writeSequence == sequence);
            }
            break;
        case 7:
            if (run.anySent)
                sendFailed(run.state, run.lastSent);
            run.notices();
            break;
        }
    }
    return 0;
}
