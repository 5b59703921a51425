#include "device/protocol.h"

#include <algorithm>
#include <cstring>

uint32_t crc32Bytes(uint32_t start, const uint8_t *bytes, uint32_t length)
{
    uint32_t r = start;
    for (uint32_t i = 0; i + 4 <= length; i += 4) {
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
    return crc32Bytes(0xFFFFFFFFu, block, BLOCK_CRC_BYTE);
}

void storeBlockCrc(uint8_t *block)
{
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

void stageWrite(LinkState &state, const config_report_ &record)
{
    ++state.writeSequence;
    state.writeBlocks = recordToBlocks(record);
    for (int k = 1; k <= 3; ++k) {
        Report &b = state.writeBlocks[static_cast<size_t>(k - 1)];
        b[0] = REPORT_HOST;
        b[1] = static_cast<uint8_t>(k);
        b[blockSequenceByte(k)] = state.writeSequence;
        // Filled just before the block goes out.
        std::fill(b.begin() + BLOCK_CRC_BYTE, b.end(), 0);
    }
    state.writePending = true;
    state.writeStaged = true;
}

Report prepareWriteBlock(LinkState &state, int block)
{
    Report &b = state.writeBlocks[static_cast<size_t>(block - 1)];
    storeBlockCrc(b.data());
    return b;
}

namespace {

uint8_t blockAckCode(int block)
{
    static const uint8_t codes[3] = {HOST_ACK_BLOCK1, HOST_ACK_BLOCK2, HOST_ACK_BLOCK3};
    return codes[block - 1];
}

} // namespace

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

    const uint8_t code = r[1];
    switch (code) {
    case DEV_ACK_BLOCK1:
    case DEV_ACK_BLOCK2:
    case DEV_ACK_BLOCK3:
        if (!state.writeStaged || length < ACK_MIN_LENGTH || r[2] != state.writeSequence)
            return effect;
        if (code == DEV_ACK_BLOCK1) {
            state.writePending = false;
            effect.reply = prepareWriteBlock(state, 2);
        } else if (code == DEV_ACK_BLOCK2) {
            effect.reply = prepareWriteBlock(state, 3);
        } else {
            effect.reply = commandReport(HOST_WRITE_END);
        }
        return effect;
    case BLOCK1:
    case BLOCK2:
    case BLOCK3: {
        if (code == BLOCK1)
            state.configRequested = false;
        if (length < BLOCK_MIN_LENGTH || !blockCrcValid(r.data()))
            return effect;
        state.image[code - 1] = r;
        effect.reply = commandReport(blockAckCode(code));
        if (code == BLOCK3)
            effect.config = recordFromBlocks(state.image);
        return effect;
    }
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
    std::vector<Report> out;
    if (heartbeatDue(passCounter))
        out.push_back(commandReport(HOST_HEARTBEAT));
    if (state.writePending)
        out.push_back(prepareWriteBlock(state, 1));
    if (state.dfuRequested) {
        out.push_back(commandReport(HOST_ENTER_DFU));
        state.dfuRequested = false;
    }
    if (state.configRequested)
        out.push_back(commandReport(HOST_READ_CONFIG));
    return out;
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
