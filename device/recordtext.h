// SPDX-License-Identifier: MIT
// The record's text form: its writer, its checking reader and the check of bytes in either form. Plain C++17.
#pragma once

// One named field a line, in a fixed order: per pedal its low and high pins,
// smoothing and profile; the clutch flag; the 16 knots of each curve:
//
//   # a comment, to the end of the line
//   gas_low = 110
//   curve_1 = 0 273 546 … (16 values)
//
// Values are the record's own (a profile 0..2 picks curve_1..curve_3), so a
// text and a binary file with the same values get the same range check.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "device/config_report.h"
#include "device/configfile.h"

// No text form is longer; what is longer is not read.
constexpr size_t RECORD_TEXT_LIMIT = 65536;

// Why a text was not read. Lines count from 1.
struct RecordTextError {
    enum class Kind {
        None,
        TooLong,        // more than RECORD_TEXT_LIMIT bytes
        Malformed,      // `line` is not "name = value…"
        UnknownField,   // `line` names `field`, which the record has not
        Duplicate,      // `line` gives `field` again, first given on `firstLine`
        NotANumber,     // `line` gives `field` the value `token`, not a whole number 0..65535
        WrongCount,     // `line` gives `field` `got` values instead of its `expected`
        Missing,        // no line gives `field`
    };
    Kind kind = Kind::None;
    size_t line = 0;
    std::string field;
    std::string token;   // as written, cut to a readable length
    size_t firstLine = 0;
    size_t expected = 0;
    size_t got = 0;
};

struct RecordTextRead {
    RecordTextError error;                          // Kind::None: every field was read
    std::vector<ConfigValueOutOfRange> outOfRange;  // as checkConfigFileBytes lists them
    // Framed as a read-back; the bytes the text does not name are zero. A
    // value too large for its byte is cut, but is listed in outOfRange.
    config_report_ record{};
};

// Bytes meant as the text form: some, and none of them a control byte but
// tab, CR and LF. A binary record always is not: it starts with 0x03.
bool looksLikeRecordText(const uint8_t *data, size_t size);

// Every field of the record, with a comment heading that explains them.
std::string writeRecordText(const config_report_ &record);

// Stops at the first fault; a text it reads writes back to the same fields.
RecordTextRead readRecordText(const char *text, size_t size);

// The fault as the end of an English sentence ("line 3 names the unknown
// field 'gas_lo'"), for the command line and the log.
std::string describeRecordTextError(const RecordTextError &error);

// What the text form does not name, from the unit's record: the firmware
// number, the sequence numbers, the reserved bytes and the CRCs.
void takeUnnamedBytes(config_report_ &record, const config_report_ &unit);

// The content of a configuration file in either form, told apart by
// looksLikeRecordText.
struct ConfigFormCheck {
    bool text = false;
    RecordTextError textError;   // text: why it was not read
    // Binary: as checkConfigFileBytes gives it. Text: its size, its values
    // out of range and its record; never a refusal.
    ConfigFileCheck check;
};
ConfigFormCheck checkConfigBytesEitherForm(const uint8_t *data, size_t size);
