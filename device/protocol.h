// SPDX-License-Identifier: MIT
#pragma once
// The report protocol spoken with the pedal unit, as plain data and free
// functions: no threads, no Qt, no hidapi. The worker owns a LinkState, feeds
// it every received report and sends what these functions hand back.
//
// Typical use, one loop pass:
//   for each report read:  ReportEffect e = handleReport(state, buf, n);
//                          send e.reply if set; deliver e.gamepad/e.sensor/e.config
//   std::vector<Report> out = passSends(state, passCounter);   // send in order
// and from another thread (under the caller's lock): stageWrite(state, record,
// the connection whose record the caller has seen).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "device/config_report.h"
#include "device/packets.h"

constexpr size_t REPORT_SIZE = 64;

// Report ids (byte 0)
constexpr uint8_t REPORT_GAMEPAD = 0x01;
constexpr uint8_t REPORT_HOST = 0x02;
constexpr uint8_t REPORT_DEVICE = 0x03;

// Block codes, both directions (byte 1)
constexpr uint8_t BLOCK1 = 0x01;
constexpr uint8_t BLOCK2 = 0x02;
constexpr uint8_t BLOCK3 = 0x03;

// Host codes
constexpr uint8_t HOST_ACK_BLOCK1 = 0x0B;
constexpr uint8_t HOST_ACK_BLOCK2 = 0x15;
constexpr uint8_t HOST_ACK_BLOCK3 = 0x5B;
constexpr uint8_t HOST_WRITE_END = 0x5A;
constexpr uint8_t HOST_HEARTBEAT = 0x61;
constexpr uint8_t HOST_READ_CONFIG = 0x62;
constexpr uint8_t HOST_ENTER_DFU = 0x63;

// Device codes
constexpr uint8_t DEV_ACK_BLOCK1 = 0x0A;
constexpr uint8_t DEV_ACK_BLOCK2 = 0x14;
constexpr uint8_t DEV_ACK_BLOCK3 = 0x1E;
constexpr uint8_t DEV_SENSORS = 0xC8;

using Report = std::array<uint8_t, REPORT_SIZE>;

// The record is the three blocks back to back, each framed by its report id
// and block number.
static_assert(sizeof(config_report_) == 3 * REPORT_SIZE, "the record is three blocks");
constexpr size_t blockOffset(int block) { return REPORT_SIZE * static_cast<size_t>(block - 1); }

// Where the sequence number sits inside each block, and the CRC (the last
// four bytes of every block).
constexpr size_t BLOCK1_SEQUENCE_BYTE = offsetof(config_report_, sequence) - offsetof(config_report_, report_id);
constexpr size_t BLOCK23_SEQUENCE_BYTE = offsetof(config_report_, sequence_2) - offsetof(config_report_, report_id_2);
constexpr size_t BLOCK_CRC_BYTE = offsetof(config_report_, crc) - offsetof(config_report_, report_id);
static_assert(offsetof(config_report_, sequence_3) - offsetof(config_report_, report_id_3) == BLOCK23_SEQUENCE_BYTE,
              "blocks 2 and 3 share their layout");
static_assert(offsetof(config_report_, report_id_2) == blockOffset(2)
                  && offsetof(config_report_, report_id_3) == blockOffset(3),
              "each block starts with its report id");
static_assert(offsetof(config_report_, crc_2) - offsetof(config_report_, report_id_2) == BLOCK_CRC_BYTE
                  && offsetof(config_report_, crc_3) - offsetof(config_report_, report_id_3) == BLOCK_CRC_BYTE
                  && BLOCK_CRC_BYTE + sizeof(uint32_t) == REPORT_SIZE,
              "every block ends with its CRC");

// The sequence byte of block 1..3.
constexpr size_t blockSequenceByte(int block) { return block == 1 ? BLOCK1_SEQUENCE_BYTE : BLOCK23_SEQUENCE_BYTE; }

// The record as its three blocks and back, byte for byte.
std::array<Report, 3> recordToBlocks(const config_report_ &record);
config_report_ recordFromBlocks(const std::array<Report, 3> &blocks);

// Little-endian values on the wire.
inline uint16_t le16(const uint8_t *p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline void putLe16(uint8_t *p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v & 0xFF);
    p[1] = static_cast<uint8_t>(v >> 8);
}
inline uint32_t le32(const uint8_t *p)
{
    return static_cast<uint32_t>(le16(p)) | (static_cast<uint32_t>(le16(p + 2)) << 16);
}
inline void putLe32(uint8_t *p, uint32_t v)
{
    putLe16(p, static_cast<uint16_t>(v & 0xFFFF));
    putLe16(p + 2, static_cast<uint16_t>(v >> 16));
}

// Shortest reads that carry what each report kind needs; shorter ones are dropped.
constexpr size_t GAMEPAD_MIN_LENGTH = 7;
constexpr size_t ACK_MIN_LENGTH = 3;
constexpr size_t SENSOR_MIN_LENGTH = 8;
constexpr size_t BLOCK_MIN_LENGTH = REPORT_SIZE;

// CRC-32, polynomial 0x04C11DB7, no reflection, no final XOR, fed with whole
// little-endian 32-bit words: length / 4 words, a 1..3 byte tail is ignored.
// `words` is read byte by byte, so any alignment and host byte order is fine.
uint32_t crc32Words(uint32_t start, const uint32_t *words, uint32_t length);
// The same over a byte buffer.
uint32_t crc32Bytes(uint32_t start, const uint8_t *bytes, uint32_t length);

// CRC of the block's bytes before BLOCK_CRC_BYTE, as stored from there on.
uint32_t blockCrc(const uint8_t *block);
void storeBlockCrc(uint8_t *block);
bool blockCrcValid(const uint8_t *block);

// 0x02, code, then zeros.
Report commandReport(uint8_t code);

// Heartbeat on every pass whose 8-bit counter is a multiple of 10.
constexpr bool heartbeatDue(uint8_t passCounter) { return passCounter % 10 == 0; }

// How long a transfer may stall, and how often it is tried, before the
// window is told.
constexpr uint8_t READBACK_PASS_LIMIT = 10;   // passes from block 1 to block 3
constexpr uint8_t READBACK_ATTEMPTS = 5;      // failed read-backs in a row
constexpr uint8_t WRITE_PASS_LIMIT = 10;      // passes without the awaited acknowledgement
constexpr uint8_t WRITE_RESTARTS = 3;         // new stagings of the same record

// What the window must be told; set by the functions below, cleared by takeNotices.
struct LinkNotices {
    bool configUnreadable = false;     // READBACK_ATTEMPTS read-backs failed in a row
    bool changeNotConfirmed = false;   // a write was given up
    // A write refused (link closed, or made for another connection) or cut
    // off by the link closing before the unit took it.
    bool changeDropped = false;
};

// What the protocol did on its own, for the worker's log; set by the functions
// below, cleared by takeEvents. Counts since the last take.
struct LinkEvents {
    uint8_t readBacksRetried = 0;   // failed read-backs after which the unit is read again
    uint8_t writesRestarted = 0;    // stalled or refused writes staged anew
    uint8_t writesRefused = 0;      // stagings refused: link closed or another connection
    uint8_t writesCutOff = 0;       // writes under way when the link closed
    uint8_t readBacksLostToWrite = 0;   // whole read-backs that overlapped a write: asked again
    // As of the latest of each: failed read-backs in a row; the write's
    // restarts and its new sequence number.
    uint8_t failedReads = 0;
    uint8_t writeRestarts = 0;
    uint8_t writeSequence = 0;
};

// Everything the protocol remembers between reports. Shared with the thread
// that stages writes; the caller guards it.
struct LinkState {
    // The outgoing write; only staging changes it, so a read-back arriving
    // mid-write can never leak into the block being repeated.
    std::array<Report, 3> writeBlocks{};
    // The configuration image as last read back from the unit.
    std::array<Report, 3> image{};
    // Waiting for DEV_ACK_BLOCK1: block 1 goes out on every pass.
    bool writePending = false;
    // No acknowledgement counts before the first staging: sequence 0 would
    // match and send empty blocks and a write end to the unit.
    bool writeStaged = false;
    bool dfuRequested = false;
    bool configRequested = true;
    uint8_t writeSequence = 0;

    // Write progress: the acknowledgement awaited once block 1's came (2 or
    // 3, 0 for none), passes since the transfer last moved on, new stagings.
    uint8_t writeAwaiting = 0;
    uint8_t writeIdlePasses = 0;
    uint8_t writeRestarts = 0;
    // Read-back progress: a read-back is under way from its first block to
    // its block 3; it counts only if it was blocks 1, 2, 3 in order, all good.
    bool readUnderWay = false;
    bool readInOrder = false;
    uint8_t readLastBlock = 0;
    uint8_t readPasses = 0;
    uint8_t failedReads = 0;     // read-backs in a row that did not count
    // The read-back under way overlapped a write: it may hold the record the
    // write replaces, so it is not delivered but asked for again.
    bool readAcrossWrite = false;
    // While the link is closed nothing is staged: a write must never reach a
    // unit other than the one whose record the window showed.
    bool linkDown = false;
    // Counts the opens: 1 for the first, 0 before any. A write is staged only
    // for the current one, so a record made for one connection never goes to
    // the unit found at the next.
    uint32_t connection = 0;
    // Every staging asked for, refused ones too, over all connections: a
    // read-back delivered after n of them reflects each one the unit took.
    uint32_t writesAsked = 0;
    LinkNotices notices;
    LinkEvents events;
};

// A write is staged and not yet ended or given up.
inline bool writeInProgress(const LinkState &state) { return state.writePending || state.writeAwaiting != 0; }

// Takes the record as the next write: framing 0x02/k, the next sequence
// number in each block's sequence byte; the transfer (re)starts at block 1.
// `connection` is the one whose record the caller has seen. Refused (false,
// and the changeDropped notice) while the link is closed or for any other
// connection than the current one; 0 is none.
bool stageWrite(LinkState &state, const config_report_ &record, uint32_t connection);

// Computes and stores the CRC of outgoing block k (1..3) and returns a copy to send.
Report prepareWriteBlock(LinkState &state, int block);

// What one received report causes.
struct ReportEffect {
    std::optional<Report> reply;            // send at once, before anything else
    std::optional<GamepadPacket> gamepad;   // forward to the window
    std::optional<SensorPacket> sensor;
    std::optional<config_report_> config;   // a whole read-back, blocks 1, 2, 3 in order
    // With config: the stagings asked for before it ended (writesAsked). A
    // staging asked for later is not in it.
    uint32_t writesBefore = 0;
    bool writeDone = false;                 // the reply is the write end of the staged transfer
};

// Handles the first `length` bytes of one received report (a read of 0 bytes
// is a time-out and changes nothing). Bytes past `length` count as zero, so a
// short read never mixes with what an earlier read left in the buffer.
ReportEffect handleReport(LinkState &state, const uint8_t *data, size_t length);

// The sends of a pass after the reports were handled, in order: heartbeat,
// block 1 of a pending write, HOST_ENTER_DFU (once), HOST_READ_CONFIG (not
// while a write is under way: the unit's answer would be the record it is
// about to replace; a read-back that overlapped a write is asked for again
// once it is over). Stalled transfers are restarted or given up first.
std::vector<Report> passSends(LinkState &state, uint8_t passCounter);

// A send that failed: a block or the write end of the current write starts
// the write again.
void sendFailed(LinkState &state, const Report &report);

// The link was opened: a new connection number. It was closed (unplugged,
// read error, not yet open): the write is dropped (changeDropped when it was
// under way), the image cleared, the unit asked anew once open.
void linkOpened(LinkState &state);
void linkClosed(LinkState &state);

// Returns the notices raised since the last call and clears them.
LinkNotices takeNotices(LinkState &state);
// The same for the events.
LinkEvents takeEvents(LinkState &state);

// Asks the unit for its record again, as after a connection.
void requestReadBack(LinkState &state);

// The packets sent to the window while no unit is connected.
GamepadPacket zeroGamepadPacket();
SensorPacket zeroSensorPacket();
