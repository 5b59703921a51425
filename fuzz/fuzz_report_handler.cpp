// Feeds the received-report handler arbitrary sequences of reports, staged
// writes and loop passes, and checks what it sends and delivers.
//
// Input: a stream of operations, each a selector byte followed by its bytes:
//   0 L bytes...   a raw report of min(L, rest) bytes
//   1 k bytes...   a read-back block k (1..3) with 58 payload bytes and a good CRC
//   2 bytes...     a configuration staged for writing (192 bytes, zero-padded)
//   3              one loop pass (heartbeat, pending block 1, requests)
//   4 a s          an acknowledgement of block a (1..3) with sequence s
//   5 s            the current sequence number acknowledged for all three blocks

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

// Before the first staging the outgoing blocks are all zeros, and an
// acknowledgement of sequence 0 still sends one of them; only staged blocks
// are checked for their framing.
bool staged = false;

void checkSent(const LinkState &state, const Report &r)
{
    if (!staged && r[0] == 0)
        return;
    CHECK(r[0] == REPORT_HOST);
    if (r[1] >= BLOCK1 && r[1] <= BLOCK3) {
        CHECK(blockCrcValid(r.data()));
        CHECK(r[blockSequenceByte(r[1])] == state.writeSequence);
    } else {
        for (size_t i = 2; i < r.size(); ++i)
            CHECK(r[i] == 0);
    }
}

void handle(LinkState &state, const uint8_t *data, size_t length)
{
    const LinkState before = state;
    const ReportEffect e = handleReport(state, data, length);
    Report padded{};
    std::memcpy(padded.data(), data, length < REPORT_SIZE ? length : REPORT_SIZE);

    if (e.reply)
        checkSent(state, *e.reply);
    if (e.gamepad) {
        CHECK(padded[0] == REPORT_GAMEPAD);
        CHECK(std::memcmp(e.gamepad->bytes.data(), padded.data(), e.gamepad->bytes.size()) == 0);
    }
    if (e.sensor)
        CHECK(e.sensor->bytes == padded);
    if (e.config) {
        CHECK(padded[0] == REPORT_DEVICE && padded[1] == BLOCK3);
        CHECK(recordToBlocks(*e.config) == state.image);
    }
    // A received report never changes the outgoing write or its sequence.
    CHECK(state.writeSequence == before.writeSequence);
    for (size_t k = 0; k < 3; ++k)
        CHECK(state.writeBlocks[k][0] == before.writeBlocks[k][0]);
    // Only a good block changes the image, and only its own block.
    for (size_t k = 0; k < 3; ++k) {
        if (state.image[k] != before.image[k]) {
            CHECK(padded[0] == REPORT_DEVICE && padded[1] == k + 1 && length >= REPORT_SIZE);
            CHECK(blockCrcValid(state.image[k].data()));
            CHECK(e.reply && (*e.reply)[1] == (k == 0 ? HOST_ACK_BLOCK1 : k == 1 ? HOST_ACK_BLOCK2 : HOST_ACK_BLOCK3));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    LinkState state;
    staged = false;
    uint8_t pass = 0;
    Cursor in{data, size};
    while (in.left) {
        switch (in.byte() % 6) {
        case 0: {
            const size_t n = in.take(in.byte());
            handle(state, in.p, n);
            in.p += n;
            in.left -= n;
            break;
        }
        case 1: {
            Report b{};
            b[0] = REPORT_DEVICE;
            b[1] = static_cast<uint8_t>(in.byte() % 3 + 1);
            const size_t n = in.take(58);
            std::memcpy(b.data() + 2, in.p, n);
            in.p += n;
            in.left -= n;
            storeBlockCrc(b.data());
            handle(state, b.data(), b.size());
            break;
        }
        case 2: {
            config_report_ record{};
            const size_t n = in.take(sizeof record);
            std::memcpy(&record, in.p, n);
            in.p += n;
            in.left -= n;
            const uint8_t sequence = state.writeSequence;
            stageWrite(state, record);
            staged = true;
            CHECK(state.writePending);
            CHECK(state.writeSequence == static_cast<uint8_t>(sequence + 1));
            break;
        }
        case 3:
            for (const Report &r : passSends(state, pass++))
                checkSent(state, r);
            break;
        case 4: {
            Report ack{};
            ack[0] = REPORT_DEVICE;
            const uint8_t a = in.byte() % 3;
            ack[1] = a == 0 ? DEV_ACK_BLOCK1 : a == 1 ? DEV_ACK_BLOCK2 : DEV_ACK_BLOCK3;
            ack[2] = in.byte();
            handle(state, ack.data(), ack.size());
            break;
        }
        case 5:
            for (uint8_t code : {DEV_ACK_BLOCK1, DEV_ACK_BLOCK2, DEV_ACK_BLOCK3}) {
                Report ack{};
                ack[0] = REPORT_DEVICE;
                ack[1] = code;
                ack[2] = static_cast<uint8_t>(state.writeSequence + in.byte() % 2);
                handle(state, ack.data(), ack.size());
            }
            break;
        }
    }
    return 0;
}
