// SPDX-License-Identifier: MIT
#include "device/protocol.h"

#include <algorithm>
#include <cstring>

// Runs the pedal unit's report protocol over a LinkState. Received reports go through
// handleReport, which hands back a reply, a packet or a whole record; passSends then ends stalled
// transfers and lists what the pass sends. A write staged by stageWrite repeats block 1 until it
// is acknowledged, then sends blocks 2 and 3 and the write end as replies to acknowledgements. A
// read-back gathers three blocks into the image and delivers them only if they came intact, in
// order and clear of a write. Nothing here locks, so the caller must guard the state.
uint32_t crc32Bytes(uint32_t start, const uint8_t *bytes, uint32_t length)
{
    uint32_t r = start;
    for (uint32_t i = 0; i + 4 <= length; i += 4) {
        // The whole word goes in at once and the 32 shifts work it off from the top bit: start
        // 0xFFFFFFFF and a first word of 1 give 0xFFFFFFFE before the first shift.
        r ^= le32(bytes + i);
        for (int bit = 0; bit < 32; ++bit)
            r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : (r << 1);
    }
    return r;
}

uint32_t crc32Words(uint32_t start, const uint32_t *words, uint32_t length)
{
    // The words are the wire bytes; their order in memory is what counts.
    return crc32Bytes(start, reinterpret_cast<const uint8_t *>(words), length);
}

uint32_t blockCrc(const uint8_t *block)
{
    // BLOCK_CRC_BYTE is 60, so this covers 15 words. The sequence byte is among them: a new
    // sequence number needs a new CRC.
    return crc32Bytes(0xFFFFFFFFu, block, BLOCK_CRC_BYTE);
}

void storeBlockCrc(uint8_t *block)
{
    // The CRC does not cover its own four bytes, so what they held before has no effect and
    // storing twice gives the same value.
    putLe32(block + BLOCK_CRC_BYTE, blockCrc(block));
}

bool blockCrcValid(const uint8_t *block)
{
    return le32(block + BLOCK_CRC_BYTE) == blockCrc(block);
}

std::array<Report, 3> recordToBlocks(const config_report_ &record)
{
    std::array<Report, 3> blocks;
    const uint8_t *bytes = reinterpret_cast<const uint8_t *>(&record);
    for (int k = 1; k <= 3; ++k)
        std::memcpy(blocks[k - 1].data(), bytes + blockOffset(k), REPORT_SIZE);
    return blocks;
}

config_report_ recordFromBlocks(const std::array<Report, 3> &blocks)
{
    // Left uninitialised because the three copies fill it completely, at offsets 0, 64 and 128 of
    // its 192 bytes.
    config_report_ record;
    uint8_t *bytes = reinterpret_cast<uint8_t *>(&record);
    for (int k = 1; k <= 3; ++k)
        std::memcpy(bytes + blockOffset(k), blocks[k - 1].data(), REPORT_SIZE);
    return record;
}

Report commandReport(uint8_t code)
{
    Report r{};
    r[0] = REPORT_HOST;
    r[1] = code;
    return r;
}

namespace {

// Leaves the stored CRCs stale; prepareWriteBlock computes them when a block goes out.
void writeSequenceBytes(LinkState &state)
{
    for (int k = 1; k <= 3; ++k)
        state.writeBlocks[static_cast<size_t>(k - 1)][blockSequenceByte(k)] = state.writeSequence;
}

// Leaves writeRestarts alone, so the count survives a restart; only a new staging, giving up or a
// closed link sets it back to 0.
void beginTransfer(LinkState &state)
{
    state.writePending = true;
    state.writeAwaiting = 0;
    state.writeIdlePasses = 0;
}

// The same record again under the next sequence number, or given up; then the
// unit's record is read so the window shows what the unit holds.
void restartWrite(LinkState &state)
{
    // Failures one to three stage the record again; the fourth makes the count 4, above
    // WRITE_RESTARTS, and gives the write up.
    if (++state.writeRestarts > WRITE_RESTARTS) {
        state.writePending = false;
        state.writeAwaiting = 0;
        state.writeRestarts = 0;
        state.notices.changeNotConfirmed = true;
        state.configRequested = true;
        return;
    }
    // With a new number, a late acknowledgement of the earlier attempt no longer matches and
    // cannot move this one on.
    ++state.writeSequence;
    writeSequenceBytes(state);
    beginTransfer(state);
    ++state.events.writesRestarted;
    state.events.writeRestarts = state.writeRestarts;
    state.events.writeSequence = state.writeSequence;
}

// Keeps failedReads, which counts across read-backs, and readInOrder, which the first block of the
// next read-back sets anyway.
void endReadBack(LinkState &state)
{
    state.readUnderWay = false;
    state.readAcrossWrite = false;
    state.readLastBlock = 0;
    state.readPasses = 0;
}

// Asked again, up to READBACK_ATTEMPTS in a row; then the window is told and
// the unit left alone until it is plugged in again.
void readBackFailed(LinkState &state)
{
    endReadBack(state);
    // The first test stops the count at 5, so the notice is raised once, on the fifth failure;
    // later failures only keep configRequested false.
    if (state.failedReads < READBACK_ATTEMPTS && ++state.failedReads == READBACK_ATTEMPTS) {
        state.notices.configUnreadable = true;
        state.configRequested = false;
        return;
    }
    state.configRequested = state.failedReads < READBACK_ATTEMPTS;
    if (state.configRequested) {
        ++state.events.readBacksRetried;
        state.events.failedReads = state.failedReads;
    }
}

uint8_t blockAckCode(int block)
{
    static const uint8_t codes[3] = {HOST_ACK_BLOCK1, HOST_ACK_BLOCK2, HOST_ACK_BLOCK3};
    return codes[block - 1];
}

void handleReadBackBlock(LinkState &state, const Report &r, size_t length, ReportEffect &effect)
{
    const int k = r[1];
    const bool good = length >= BLOCK_MIN_LENGTH && blockCrcValid(r.data());
    if (good) {
        // Stored even when out of order: the image may mix read-backs for a while, but it is only
        // delivered after blocks 1, 2, 3 all arrived good in one run.
        state.image[static_cast<size_t>(k - 1)] = r;
        effect.reply = commandReport(blockAckCode(k));
    }
    if (k == BLOCK1) {
        // A read-back left without its block 3 did not count.
        if (state.readUnderWay)
            readBackFailed(state);
        // Stops passSends from asking again on every pass. It also withdraws the request
        // readBackFailed may just have made, since this block 1 already begins the next attempt.
        state.configRequested = false;
        state.readUnderWay = true;
        state.readInOrder = good;
        state.readPasses = 0;
    } else if (!state.readUnderWay) {
        // Block 1 was missed. The rest is still followed, so that its block 3 or the pass limit
        // counts it as a failed read-back.
        state.readUnderWay = true;
        state.readInOrder = false;
        state.readPasses = 0;
    } else {
        // Once false it stays false until the next block 1. After blocks 1 and 3, for example, 3
        // is not 1 + 1, so the read-back fails.
        state.readInOrder = state.readInOrder && good && k == state.readLastBlock + 1;
    }
    state.readAcrossWrite = state.readAcrossWrite || writeInProgress(state);
    state.readLastBlock = static_cast<uint8_t>(k);
    if (k != BLOCK3)
        return;
    if (!state.readInOrder) {
        readBackFailed(state);
        return;
    }
    // During a write the unit still holds the record the write replaces, or
    // the blocks are half of each: the request closed by block 1 opens again,
    // to go out once the write has ended or was given up.
    const bool lost = state.readAcrossWrite;
    // Clears readAcrossWrite too, which is why its value was copied first.
    endReadBack(state);
    state.failedReads = 0;
    if (lost) {
        state.configRequested = true;
        ++state.events.readBacksLostToWrite;
        return;
    }
    effect.config = recordFromBlocks(state.image);
    effect.writesBefore = state.writesAsked;
}

void handleAcknowledgement(LinkState &state, const Report &r, size_t length, ReportEffect &effect)
{
    if (!state.writeStaged || length < ACK_MIN_LENGTH || r[2] != state.writeSequence)
        return;
    const int block = r[1] == DEV_ACK_BLOCK1 ? 1 : r[1] == DEV_ACK_BLOCK2 ? 2 : 3;
    // Only the awaited one moves the transfer on; a stalled one times out.
    const int awaited = state.writePending ? 1 : state.writeAwaiting;
    // A repeated acknowledgement of block 1 is dropped here once block 2's is awaited. With no
    // write under way awaited is 0, which no block equals.
    if (block != awaited)
        return;
    state.writeIdlePasses = 0;
    if (block == 1) {
        state.writePending = false;
        state.writeAwaiting = 2;
        // Blocks 2 and 3 go out once, as replies. If one is lost, nothing moves until passSends
        // reaches WRITE_PASS_LIMIT and starts again from block 1.
        effect.reply = prepareWriteBlock(state, 2);
    } else if (block == 2) {
        state.writeAwaiting = 3;
        effect.reply = prepareWriteBlock(state, 3);
    } else {
        // The restarts still count: the write end may fail to go out.
        state.writeAwaiting = 0;
        effect.reply = commandReport(HOST_WRITE_END);
        effect.writeDone = true;
    }
}

} // namespace

bool stageWrite(LinkState &state, const config_report_ &record, uint32_t connection)
{
    ++state.writesAsked;
    // The test for 0 is needed because state.connection is itself 0 before the first open, so
    // comparing the two would let it through.
    if (state.linkDown || connection == 0 || connection != state.connection) {
        state.notices.changeDropped = true;
        ++state.events.writesRefused;
        return false;
    }
    // A read-back under way now may end with the record this write replaces.
    state.readAcrossWrite = state.readAcrossWrite || state.readUnderWay;
    // A write still under way is simply replaced: its acknowledgements carry the old number and no
    // longer count.
    ++state.writeSequence;
    state.writeBlocks = recordToBlocks(record);
    for (int k = 1; k <= 3; ++k) {
        Report &b = state.writeBlocks[static_cast<size_t>(k - 1)];
        b[0] = REPORT_HOST;
        b[1] = static_cast<uint8_t>(k);
        // Filled just before the block goes out.
        std::fill(b.begin() + BLOCK_CRC_BYTE, b.end(), 0);
    }
    writeSequenceBytes(state);
    beginTransfer(state);
    state.writeRestarts = 0;
    state.writeStaged = true;
    return true;
}

Report prepareWriteBlock(LinkState &state, int block)
{
    // A reference, so the CRC is stored in the staged block as well as in the copy returned.
    Report &b = state.writeBlocks[static_cast<size_t>(block - 1)];
    storeBlockCrc(b.data());
    return b;
}

ReportEffect handleReport(LinkState &state, const uint8_t *data, size_t length)
{
    ReportEffect effect;
    if (length == 0 || data == nullptr)
        return effect;
    Report r{};
    std::memcpy(r.data(), data, std::min(length, REPORT_SIZE));
    length = std::min(length, REPORT_SIZE);

    if (r[0] == REPORT_GAMEPAD) {
        if (length >= GAMEPAD_MIN_LENGTH) {
            GamepadPacket p;
            std::copy(r.begin(), r.begin() + p.bytes.size(), p.bytes.begin());
            effect.gamepad = p;
        }
        return effect;
    }
    if (r[0] != REPORT_DEVICE || length < 2)
        return effect;

    switch (r[1]) {
    case DEV_ACK_BLOCK1:
    case DEV_ACK_BLOCK2:
    case DEV_ACK_BLOCK3:
        handleAcknowledgement(state, r, length, effect);
        return effect;
    case BLOCK1:
    case BLOCK2:
    case BLOCK3:
        handleReadBackBlock(state, r, length, effect);
        return effect;
    case DEV_SENSORS:
        if (length >= SENSOR_MIN_LENGTH) {
            SensorPacket p;
            p.bytes = r;
            effect.sensor = p;
        }
        return effect;
    default:
        return effect;
    }
}

std::vector<Report> passSends(LinkState &state, uint8_t passCounter)
{
    // Counts only while a write is under way; each awaited acknowledgement sets it back to 0. On
    // the tenth idle pass the write restarts, before the sends are collected, so the new block 1
    // goes out in this same pass.
    if (writeInProgress(state) && ++state.writeIdlePasses >= WRITE_PASS_LIMIT)
        restartWrite(state);
    if (state.readUnderWay && ++state.readPasses >= READBACK_PASS_LIMIT)
        readBackFailed(state);

    std::vector<Report> out;
    if (heartbeatDue(passCounter))
        out.push_back(commandReport(HOST_HEARTBEAT));
    if (state.writePending)
        out.push_back(prepareWriteBlock(state, 1));
    if (state.dfuRequested) {
        out.push_back(commandReport(HOST_ENTER_DFU));
        state.dfuRequested = false;
    }
    // The request stays set and is repeated each pass until a block 1 arrives, unlike the DFU
    // request, which is cleared once queued.
    if (state.configRequested && !writeInProgress(state))
        out.push_back(commandReport(HOST_READ_CONFIG));
    return out;
}

void sendFailed(LinkState &state, const Report &report)
{
    if (report[0] != REPORT_HOST || !state.writeStaged)
        return;
    const uint8_t code = report[1];
    // The sequence number keeps a late failure of a replaced block from restarting the newer
    // write. The write end cannot be tested with writeInProgress, which is already false once
    // block 3 is acknowledged.
    const bool block = code >= BLOCK1 && code <= BLOCK3 && writeInProgress(state)
                       && report[blockSequenceByte(code)] == state.writeSequence;
    // The write end follows the last acknowledgement at once, so it is the current write's.
    if (block || code == HOST_WRITE_END)
        restartWrite(state);
}

void linkOpened(LinkState &state)
{
    state.linkDown = false;
    // 0 stays "none", also after the count wraps.
    if (++state.connection == 0)
        state.connection = 1;
}

void linkClosed(LinkState &state)
{
    // Must be asked before the fields below are cleared, or a write cut off would go unreported.
    if (writeInProgress(state)) {
        state.notices.changeDropped = true;
        ++state.events.writesCutOff;
    }
    state.linkDown = true;
    state.writePending = false;
    state.writeAwaiting = 0;
    state.writeIdlePasses = 0;
    state.writeRestarts = 0;
    state.image = {};
    endReadBack(state);
    state.failedReads = 0;
    state.configRequested = true;
}

LinkNotices takeNotices(LinkState &state)
{
    // Copy and clear belong under one hold of the caller's lock, or a notice raised in between
    // would be lost.
    const LinkNotices n = state.notices;
    state.notices = {};
    return n;
}

LinkEvents takeEvents(LinkState &state)
{
    const LinkEvents e = state.events;
    state.events = {};
    return e;
}

void requestReadBack(LinkState &state)
{
    // A fresh count, as after a connection: five more failures tell the window.
    state.failedReads = 0;
    state.configRequested = true;
}

GamepadPacket zeroGamepadPacket()
{
    GamepadPacket p;
    p.bytes[0] = REPORT_GAMEPAD;
    return p;
}

SensorPacket zeroSensorPacket()
{
    SensorPacket p;
    p.bytes[0] = REPORT_DEVICE;
    p.bytes[1] = DEV_SENSORS;
    return p;
}
