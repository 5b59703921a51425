// SPDX-License-Identifier: MIT
// Writes and reads the record's text form, one named field a line.
#include "device/recordtext.h"

#include <cstring>

#include "device/pedal.h"

namespace {

// A field of the text form: its name, where its values go, how many it takes.
struct TextField {
    std::string name;
    // Returns the address of the field's first value inside `values`; the field's `count` values
    // follow it in a row. It is a plain function pointer, so the lambdas in textFields cannot
    // capture and get the index as an argument.
    unsigned *(*slot)(ConfigFieldValues &values, size_t index);
    size_t index;   // pedal or curve
    size_t count;   // 1, or CURVE_KNOTS for a curve
};

// The one table behind both writing and reading, so each field written can be read back. Its order
// is the order of the lines written and the order in which missing fields are looked for. Built on
// the first call and then shared.
const std::vector<TextField> &textFields()
{
    static const std::vector<TextField> fields = [] {
        std::vector<TextField> f;
        // The position here becomes the index into the value arrays and must match the Pedal
        // order, because recordOf uses the same index with fieldsOf.
        const char *const pedals[3] = {"gas", "brake", "clutch"};
        for (size_t p = 0; p < 3; ++p) {
            const std::string pedal = pedals[p];
            f.push_back({pedal + "_low", [](ConfigFieldValues &v, size_t i) { return &v.low[i]; }, p, 1});
            f.push_back({pedal + "_high", [](ConfigFieldValues &v, size_t i) { return &v.high[i]; }, p, 1});
            f.push_back(
                {pedal + "_smoothing", [](ConfigFieldValues &v, size_t i) { return &v.smoothing[i]; }, p, 1});
            f.push_back({pedal + "_profile", [](ConfigFieldValues &v, size_t i) { return &v.profile[i]; }, p, 1});
        }
        f.push_back({"clutch_enabled", [](ConfigFieldValues &v, size_t) { return &v.clutchEnabled; }, 0, 1});
        // Names count from 1 but indexes from 0: profile 0 picks curve_1, stored at knots[0].
        for (size_t c = 0; c < 3; ++c)
            f.push_back({"curve_" + std::to_string(c + 1),
                         [](ConfigFieldValues &v, size_t i) { return &v.knots[i][0]; }, c, CURVE_KNOTS});
        return f;
    }();
    return fields;
}

bool blank(char c)
{
    return c == ' ' || c == '\t';
}

std::string trimmed(const std::string &s)
{
    // For a string of blanks only, begin runs up to end, the second loop does nothing and the
    // result is empty.
    size_t begin = 0, end = s.size();
    while (begin < end && blank(s[begin]))
        ++begin;
    while (end > begin && blank(s[end - 1]))
        --end;
    return s.substr(begin, end - begin);
}

std::vector<std::string> words(const std::string &s)
{
    std::vector<std::string> found;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && blank(s[i]))
            ++i;
        const size_t start = i;
        while (i < s.size() && !blank(s[i]))
            ++i;
        // Trailing blanks leave i at start, so no empty word is added.
        if (i > start)
            found.push_back(s.substr(start, i - start));
    }
    return found;
}

// Whatever the user wrote, short enough for one sentence.
std::string shown(const std::string &token)
{
    constexpr size_t Longest = 32;
    return token.size() <= Longest ? token : token.substr(0, Longest) + "...";
}

// Decimal digits only, 0..65535; leading zeros are fine.
bool parseValue(const std::string &token, unsigned &value)
{
    if (token.empty())
        return false;
    size_t first = 0;
    // Stops before the last character, so "000" keeps one digit and reads as 0, while "0000123"
    // counts as three digits and passes the length test.
    while (first + 1 < token.size() && token[first] == '0')
        ++first;
    // More digits than 65535 has: too large, whatever they are.
    if (token.size() - first > 5)
        return false;
    // At most five digits after the leading zeros keep v at 99999 or less, so the sum cannot
    // overflow. "70000" gets this far and is turned down by the comparison below; `value` is
    // written only on success.
    unsigned v = 0;
    for (char c : token) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + unsigned(c - '0');
    }
    if (v > 65535)
        return false;
    value = v;
    return true;
}

// The casts drop high bits: a smoothing of 257 would become 1. Ranges must therefore be judged on
// the ConfigFieldValues, as readRecordText does, and not on the record made here.
config_report_ recordOf(const ConfigFieldValues &v)
{
    config_report_ c;
    // Has to come before the framing and the fields, which it would wipe. Bytes the text has no
    // name for stay zero until takeUnnamedBytes fills them.
    std::memset(&c, 0, sizeof c);
    frameAsReadBack(c);
    for (size_t p = 0; p < PedalCount; ++p) {
        const PedalFields &f = fieldsOf(p);
        c.*f.low = static_cast<uint16_t>(v.low[p]);
        c.*f.high = static_cast<uint16_t>(v.high[p]);
        c.*f.profile = static_cast<uint8_t>(v.profile[p]);
        c.*f.smoothing = static_cast<uint8_t>(v.smoothing[p]);
    }
    c.clutch_enabled = static_cast<uint8_t>(v.clutchEnabled);
    for (uint8_t p = 0; p < PROFILE_COUNT; ++p)
        for (uint8_t k = 0; k < CURVE_KNOTS; ++k)
            profileCurve(c, p)[k] = static_cast<uint16_t>(v.knots[p][k]);
    return c;
}

RecordTextRead failedAt(RecordTextError error)
{
    RecordTextRead read;
    read.error = std::move(error);
    return read;
}

} // namespace

bool looksLikeRecordText(const uint8_t *data, size_t size)
{
    if (size == 0)
        return false;
    // Bytes from 0x80 up are accepted, so UTF-8 comments pass. A framed binary record fails
    // because its report ids and block numbers are control bytes.
    for (size_t i = 0; i < size; ++i) {
        const uint8_t b = data[i];
        if ((b < 0x20 && b != '\t' && b != '\n' && b != '\r') || b == 0x7F)
            return false;
    }
    return true;
}

std::string writeRecordText(const config_report_ &record)
{
    // A local copy, since the slots hand out pointers to non-const values.
    ConfigFieldValues values = fieldValuesOf(record);
    std::string text = "# Korvanta pedal configuration, text form: one field a line, '#' starts a comment.\n"
                       "# Pins and knots 0..4095; smoothing 0 none, 1 light, 2 strong; profile 0..2 picks\n"
                       "# curve_1..curve_3; clutch_enabled 0 or 1.\n";
    for (const TextField &f : textFields()) {
        text += f.name + " =";
        const unsigned *v = f.slot(values, f.index);
        for (size_t i = 0; i < f.count; ++i)
            text += " " + std::to_string(v[i]);
        text += '\n';
    }
    return text;
}

RecordTextRead readRecordText(const char *text, size_t size)
{
    using Kind = RecordTextError::Kind;
    if (size > RECORD_TEXT_LIMIT)
        return failedAt({Kind::TooLong, 0, {}, {}, 0, 0, 0});
    const std::vector<TextField> &fields = textFields();
    // Holds the line each field was given on; lines count from 1, so 0 means not given yet.
    std::vector<size_t> givenOn(fields.size(), 0);
    ConfigFieldValues values{};
    size_t lineNumber = 0;
    size_t pos = 0;
    while (pos < size) {
        // The search is bounded by size, so the text needs no terminating zero. A last line
        // without a newline runs to size, and pos then becomes size + 1, which ends the loop.
        const char *end = static_cast<const char *>(std::memchr(text + pos, '\n', size - pos));
        const size_t next = end ? size_t(end - text) : size;
        std::string line(text + pos, next - pos);
        pos = next + 1;
        ++lineNumber;
        // Cut before anything else is looked at, so an '=' inside a comment does not make the line
        // a field.
        const size_t comment = line.find('#');
        if (comment != std::string::npos)
            line.erase(comment);
        // Also takes the CR of a CRLF line.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        line = trimmed(line);
        if (line.empty())
            continue;
        const size_t equals = line.find('=');
        const std::string name = equals == std::string::npos ? std::string() : trimmed(line.substr(0, equals));
        // Catches a line without '=', one with nothing before it, and a name of two words such as
        // "gas low = 5". Past this point equals is a real position, so equals + 1 is valid.
        if (name.empty() || words(name).size() != 1)
            return failedAt({Kind::Malformed, lineNumber, {}, shown(line), 0, 0, 0});
        size_t f = 0;
        while (f < fields.size() && fields[f].name != name)
            ++f;
        if (f == fields.size())
            return failedAt({Kind::UnknownField, lineNumber, shown(name), {}, 0, 0, 0});
        if (givenOn[f] != 0)
            return failedAt({Kind::Duplicate, lineNumber, name, {}, givenOn[f], 0, 0});
        givenOn[f] = lineNumber;
        const std::vector<std::string> tokens = words(line.substr(equals + 1));
        unsigned *slot = fields[f].slot(values, fields[f].index);
        // All tokens are parsed before their number is checked, so "gas_low = 5 x" is reported for
        // the 'x' and not for having two values. Surplus numbers are parsed but not stored, which
        // keeps the writes inside the field's slot.
        for (size_t i = 0; i < tokens.size(); ++i) {
            unsigned v = 0;
            if (!parseValue(tokens[i], v))
                return failedAt({Kind::NotANumber, lineNumber, name, shown(tokens[i]), 0, 0, 0});
            if (i < fields[f].count)
                slot[i] = v;
        }
        if (tokens.size() != fields[f].count)
            return failedAt({Kind::WrongCount, lineNumber, name, {}, 0, fields[f].count, tokens.size()});
    }
    for (size_t f = 0; f < fields.size(); ++f)
        if (givenOn[f] == 0)
            return failedAt({Kind::Missing, 0, fields[f].name, {}, 0, 0, 0});
    RecordTextRead read;
    // Values out of range are no read error: they are listed beside the record and the caller
    // decides. Taken from the values before recordOf narrows them.
    read.outOfRange = valuesOutOfRange(values);
    read.record = recordOf(values);
    return read;
}

// Gives a clause without capital or full stop, to be set into a longer sentence, and an empty
// string when there is no error.
std::string describeRecordTextError(const RecordTextError &e)
{
    using Kind = RecordTextError::Kind;
    const std::string line = "line " + std::to_string(e.line);
    switch (e.kind) {
    case Kind::None:
        return {};
    case Kind::TooLong:
        return "it is longer than " + std::to_string(RECORD_TEXT_LIMIT) + " bytes";
    case Kind::Malformed:
        return line + " is not 'name = value' but '" + e.token + "'";
    case Kind::UnknownField:
        return line + " names the unknown field '" + e.field + "'";
    case Kind::Duplicate:
        return line + " gives " + e.field + " again (first on line " + std::to_string(e.firstLine) + ")";
    case Kind::NotANumber:
        return line + " gives " + e.field + " '" + e.token + "', not a whole number from 0 to 65535";
    case Kind::WrongCount:
        return line + " gives " + e.field + " " + std::to_string(e.got) + (e.got == 1 ? " value" : " values")
               + ", not " + std::to_string(e.expected);
    case Kind::Missing:
        return "no line gives " + e.field;
    }
    return {};
}

// Fills in what the text form does not name, from a record the unit holds. The CRCs are copied,
// not computed, so they need not fit the new values; a staged write gets fresh ones in
// prepareWriteBlock.
void takeUnnamedBytes(config_report_ &record, const config_report_ &unit)
{
    record.fw_minor = unit.fw_minor;
    record.sequence = unit.sequence;
    record.sequence_2 = unit.sequence_2;
    record.sequence_3 = unit.sequence_3;
    std::memcpy(record.reserved_1, unit.reserved_1, sizeof record.reserved_1);
    std::memcpy(record.reserved_2, unit.reserved_2, sizeof record.reserved_2);
    std::memcpy(record.reserved_3, unit.reserved_3, sizeof record.reserved_3);
    record.crc = unit.crc;
    record.crc_2 = unit.crc_2;
    record.crc_3 = unit.crc_3;
}

ConfigFormCheck checkConfigBytesEitherForm(const uint8_t *data, size_t size)
{
    ConfigFormCheck form;
    // The form is settled by the bytes alone: what looks like text but does not parse ends as a
    // text error and is not tried as a binary record. Empty input counts as binary.
    if (!looksLikeRecordText(data, size)) {
        form.check = checkConfigFileBytes(data, size);
        return form;
    }
    form.text = true;
    form.check.size = size;
    RecordTextRead read = readRecordText(reinterpret_cast<const char *>(data), size);
    form.textError = std::move(read.error);
    // Tests the moved-to error, as read.error has been emptied into it. After an error the record
    // and the range list keep their defaults.
    if (form.textError.kind == RecordTextError::Kind::None) {
        form.check.outOfRange = std::move(read.outOfRange);
        form.check.record = read.record;
    }
    return form;
}
