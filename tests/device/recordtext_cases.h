// SPDX-License-Identifier: MIT
// Case tables of the record's text form: its writer, its reader's refusals and ranges, telling the forms apart.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "device/configfile.h"
#include "device/pedal.h"
#include "device/recordtext.h"
#include "tests/device/cases.h"

namespace cases {

// The factory record's text, written out by hand, so a writer and a reader
// that share a mistake still fail.
inline std::string factoryText()
{
    return "gas_low = 0\n"
           "gas_high = 4095\n"
           "gas_smoothing = 0\n"
           "gas_profile = 0\n"
           "brake_low = 0\n"
           "brake_high = 4095\n"
           "brake_smoothing = 0\n"
           "brake_profile = 0\n"
           "clutch_low = 0\n"
           "clutch_high = 4095\n"
           "clutch_smoothing = 0\n"
           "clutch_profile = 0\n"
           "clutch_enabled = 1\n"
           "curve_1 = 0 273 546 819 1092 1365 1638 1911 2184 2457 2730 3003 3276 3549 3822 4095\n"
           "curve_2 = 0 273 546 819 1092 1365 1638 1911 2184 2457 2730 3003 3276 3549 3822 4095\n"
           "curve_3 = 0 273 546 819 1092 1365 1638 1911 2184 2457 2730 3003 3276 3549 3822 4095\n";
}

// The text with the line that starts with `field` replaced; empty removes it.
inline std::string replacedLine(const std::string &text, const std::string &field, const std::string &line)
{
    // Takes the first match wherever it stands, so `field` has to be a complete field name: "low"
    // would already match inside gas_low. The " =" keeps a name from matching a longer one that
    // merely begins with it. A field that is absent leaves the text as it was.
    const size_t at = text.find(field + " =");
    if (at == std::string::npos)
        return text;
    const size_t end = text.find('\n', at);
    return text.substr(0, at) + (line.empty() ? "" : line + "\n") + text.substr(end + 1);
}

// Equal in every field the text form names.
inline bool sameNamedFields(const config_report_ &a, const config_report_ &b)
{
    // Works on a copy of `a` that borrows the unnamed bytes of `b`, so a difference left in the
    // whole-record comparison lies in what the text does name. The callers check the unnamed bytes
    // on their own, because this hides them.
    config_report_ x = a;
    takeUnnamedBytes(x, b);
    return sameBytes(x, b);
}

// Used for failure messages only; the wording the program itself gives is checked through
// describeRecordTextError.
inline std::string kindName(RecordTextError::Kind kind)
{
    using K = RecordTextError::Kind;
    // Has no default, so a compiler that warns about unhandled enumerators points here when a kind
    // is added. The "?" after the switch covers a value outside the enumeration.
    switch (kind) {
    case K::None: return "none";
    case K::TooLong: return "too long";
    case K::Malformed: return "malformed";
    case K::UnknownField: return "unknown field";
    case K::Duplicate: return "duplicate";
    case K::NotANumber: return "not a number";
    case K::WrongCount: return "wrong count";
    case K::Missing: return "missing";
    }
    return "?";
}

// A text the reader refuses, and how.
struct TextFaultCase {
    const char *name;
    std::string text;
    RecordTextError::Kind kind;
    // Counted from 1, blank and comment lines included. It is 0 where the fault belongs to the
    // text as a whole: a missing field or too great a length.
    size_t line;
    // The name as the text spells it, so GAS_LOW stays in capitals. Empty where no single field
    // can be blamed: a malformed line or a text that is too long.
    std::string field;
    std::string described;   // describeRecordTextError gives exactly this
};

inline std::vector<TextFaultCase> textFaultCases()
{
    using K = RecordTextError::Kind;
    // Nearly all the cases are this text with one or two lines changed, so the rest is known to
    // read and the expected line number follows from the field's place in it.
    const std::string t = factoryText();
    // Several values are chosen to catch a narrowing reader: 65536 would become 0 in 16 bits, and
    // 4294967297, which is 2^32 + 1, would become 1 in 32 bits. With several fields missing, the
    // first in the writer's order is the one reported, hence gas_low and not curve_3. The overlong
    // text only gains a comment line of '#', so its length is the one thing to refuse.
    return {
        {"unknown field", replacedLine(t, "gas_high", "gas_hi = 4095"), K::UnknownField, 2, "gas_hi",
         "line 2 names the unknown field 'gas_hi'"},
        {"a field's name in other case", replacedLine(t, "gas_low", "GAS_LOW = 0"), K::UnknownField, 1, "GAS_LOW",
         "line 1 names the unknown field 'GAS_LOW'"},
        {"field missing", replacedLine(t, "brake_profile", ""), K::Missing, 0, "brake_profile",
         "no line gives brake_profile"},
        {"first field missing of several", replacedLine(replacedLine(t, "curve_3", ""), "gas_low", ""), K::Missing, 0,
         "gas_low", "no line gives gas_low"},
        {"empty text of comments", "# nothing here\n\n", K::Missing, 0, "gas_low", "no line gives gas_low"},
        {"field twice", t + "clutch_enabled = 0\n", K::Duplicate, 17, "clutch_enabled",
         "line 17 gives clutch_enabled again (first on line 13)"},
        {"above 65535", replacedLine(t, "gas_low", "gas_low = 65536"), K::NotANumber, 1, "gas_low",
         "line 1 gives gas_low '65536', not a whole number from 0 to 65535"},
        {"beyond 32 bits", replacedLine(t, "gas_low", "gas_low = 4294967297"), K::NotANumber, 1, "gas_low",
         "line 1 gives gas_low '4294967297', not a whole number from 0 to 65535"},
        {"sign", replacedLine(t, "gas_low", "gas_low = +1"), K::NotANumber, 1, "gas_low",
         "line 1 gives gas_low '+1', not a whole number from 0 to 65535"},
        {"knot not a number", replacedLine(t, "curve_2", "curve_2 = 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 x"),
         K::NotANumber, 15, "curve_2", "line 15 gives curve_2 'x', not a whole number from 0 to 65535"},
        {"long token cut", replacedLine(t, "gas_low", "gas_low = " + std::string(40, 'z')), K::NotANumber, 1,
         "gas_low", "line 1 gives gas_low '" + std::string(32, 'z') + "...', not a whole number from 0 to 65535"},
        {"too few knots", replacedLine(t, "curve_1", "curve_1 = 1 2 3"), K::WrongCount, 14, "curve_1",
         "line 14 gives curve_1 3 values, not 16"},
        {"too many knots", replacedLine(t, "curve_3", "curve_3 = 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"), K::WrongCount,
         16, "curve_3", "line 16 gives curve_3 17 values, not 16"},
        {"one value too many", replacedLine(t, "clutch_low", "clutch_low = 1 2"), K::WrongCount, 9, "clutch_low",
         "line 9 gives clutch_low 2 values, not 1"},
        {"no value", replacedLine(t, "clutch_low", "clutch_low ="), K::WrongCount, 9, "clutch_low",
         "line 9 gives clutch_low 0 values, not 1"},
        {"no equals sign", replacedLine(t, "clutch_low", "clutch_low 0"), K::Malformed, 9, "",
         "line 9 is not 'name = value' but 'clutch_low 0'"},
        {"no name", replacedLine(t, "clutch_low", "= 0"), K::Malformed, 9, "", "line 9 is not 'name = value' but '= 0'"},
        {"two words for a name", replacedLine(t, "clutch_low", "clutch low = 0"), K::Malformed, 9, "",
         "line 9 is not 'name = value' but 'clutch low = 0'"},
        {"first fault wins", replacedLine(replacedLine(t, "gas_high", "gas_high = x"), "curve_1", "oops"),
         K::NotANumber, 2, "gas_high", "line 2 gives gas_high 'x', not a whole number from 0 to 65535"},
        {"lines count blank and comment lines", "\n# heading\n\n" + replacedLine(t, "gas_low", "nope = 1"),
         K::UnknownField, 4, "nope", "line 4 names the unknown field 'nope'"},
        {"longer than any text", t + std::string(RECORD_TEXT_LIMIT, '#'), K::TooLong, 0, "",
         "it is longer than 65536 bytes"},
    };
}

// Returns an empty string on success, as the other checkers here do, and otherwise the first
// mismatch. Kind comes before line, field and wording, since a wrong kind would usually make the
// later ones differ too.
inline std::string checkTextFault(const TextFaultCase &c)
{
    const RecordTextRead read = readRecordText(c.text.data(), c.text.size());
    const std::string name = std::string(c.name) + ": ";
    if (read.error.kind != c.kind)
        return name + "refused as " + kindName(read.error.kind) + ", expected " + kindName(c.kind);
    if (read.error.line != c.line)
        return name + "line " + std::to_string(read.error.line) + ", expected " + std::to_string(c.line);
    if (read.error.field != c.field)
        return name + "field '" + read.error.field + "', expected '" + c.field + "'";
    // The description is built from the error alone, without the text, so the error must itself
    // carry what the message quotes: the offending token, the count of values or the line of the
    // first occurrence.
    const std::string described = describeRecordTextError(read.error);
    if (described != c.described)
        return name + "told as '" + described + "', expected '" + c.described + "'";
    return {};
}

// A text that reads, with the record it names.
struct TextReadCase {
    const char *name;
    std::string text;
    config_report_ expected;
};

inline std::vector<TextReadCase> textReadCases()
{
    const std::string t = factoryText();
    const config_report_ factory = SimulatedPedalUnit::factoryConfig();
    // Shared by the "leading zeros" case: 0000003000 must read as 3000 and 00017 as 17. A reader
    // that took a leading 0 for octal would get 15 from the latter.
    config_report_ edited = factory;
    edited.brake_high = 3000;
    edited.curve_2[15] = 17;
    std::vector<std::string> lines;
    // Cuts the text into lines that keep their newlines, so joining them in another order still
    // gives well-formed text. The search finds a newline each time because the text ends in one.
    for (size_t pos = 0; pos < t.size();) {
        const size_t end = t.find('\n', pos);
        lines.push_back(t.substr(pos, end + 1 - pos));
        pos = end + 1;
    }
    // Puts curve_3 first and gas_low last: the reader must go by the names, not by the position of
    // a line.
    std::string backwards;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        backwards += *line;
    std::string crlf;
    // Turns each LF into CR LF, so a reader that left the CR on the last token would refuse the
    // value as not a number.
    for (char ch : t)
        crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    // Apart from the spacing and leading zeros cases, the expected record is the factory one,
    // since only the layout of the text changes. Without the final newline, the last knot of
    // curve_3 must still be taken.
    return {
        {"by hand", t, factory},
        {"fields in reverse order", backwards, factory},
        {"CR LF line ends", crlf, factory},
        {"no newline at the end", t.substr(0, t.size() - 1), factory},
        {"comments, blanks, tabs and spacing",
         "# my setup\n\n" + replacedLine(t, "brake_high", "\tbrake_high=3000   # firmer") + "# end\n",
         [&] {
             // Differs from `edited` in leaving curve_2 at its factory values, because this text
             // changes brake_high alone.
             config_report_ c = factory;
             c.brake_high = 3000;
             return c;
         }()},
        {"leading zeros", replacedLine(replacedLine(t, "brake_high", "brake_high = 0000003000"), "curve_2",
                                       "curve_2 = 0 273 546 819 1092 1365 1638 1911 2184 2457 2730 3003 3276 3549 "
                                       "3822 00017"),
         edited},
        {"UTF-8 in a comment", "# Педали, pédalier\n" + t, factory},
    };
}

// Goes beyond the named fields: it also checks the framing and the zeroed bytes, which
// sameNamedFields cannot show.
inline std::string checkTextRead(const TextReadCase &c)
{
    const RecordTextRead read = readRecordText(c.text.data(), c.text.size());
    const std::string name = std::string(c.name) + ": ";
    if (read.error.kind != RecordTextError::Kind::None)
        return name + "refused: " + describeRecordTextError(read.error);
    // Values beyond the unit's ranges are listed without being an error, so a clean error kind
    // does not yet mean that the list is empty.
    if (!read.outOfRange.empty())
        return name + std::to_string(read.outOfRange.size()) + " values out of range";
    if (!sameNamedFields(read.record, c.expected))
        return name + "fields differ from the expected record";
    // The text names no report ids or block numbers, so the reader has to supply them. A blank
    // record framed by frameAsReadBack gives the values to compare with.
    config_report_ framed{};
    frameAsReadBack(framed);
    if (read.record.report_id != framed.report_id || read.record.block_no_2 != framed.block_no_2
        || read.record.block_no_3 != framed.block_no_3)
        return name + "not framed as a read-back";
    // Samples three bytes the text cannot supply. They must stay zero until takeUnnamedBytes fills
    // them in from a unit's record.
    if (read.record.fw_minor != 0 || read.record.reserved_2[3] != 0 || read.record.sequence != 0)
        return name + "a byte the text does not name is not zero";
    return {};
}

// Records whose text is written, read back and written again.
struct TextRoundTripCase {
    const char *name;
    config_report_ record;
};

inline std::vector<TextRoundTripCase> textRoundTripCases()
{
    // Low pins above high pins and a curve that jumps up and down are odd but within range, so
    // they must survive the trip unchanged.
    config_report_ extremes = SimulatedPedalUnit::factoryConfig();
    extremes.gas_low = 4095;
    extremes.gas_high = 0;
    extremes.gas_profile = 2;
    extremes.brake_smoothing = 2;
    extremes.clutch_enabled = 0;
    // Even knots become 0 and odd ones 4095, so the curve starts at 0 and ends at 4095 with full
    // swings between.
    for (uint8_t k = 0; k < CURVE_KNOTS; ++k)
        extremes.curve_3[k] = static_cast<uint16_t>(k % 2 ? 4095 : 0);
    // The factory record has three equal curves and equal pins for each pedal, so a writer or
    // reader that swapped two of them would go unnoticed. Here such a swap shows.
    config_report_ distinct = SimulatedPedalUnit::factoryConfig();
    for (uint8_t k = 0; k < CURVE_KNOTS; ++k) {
        // Gives 100 to 115, 2000 to 2015 and 4000 down to 3985. The ranges do not overlap, and the
        // falling third curve also shows knots taken in the wrong order.
        distinct.curve_1[k] = static_cast<uint16_t>(100 + k);
        distinct.curve_2[k] = static_cast<uint16_t>(2000 + k);
        distinct.curve_3[k] = static_cast<uint16_t>(4000 - k);
    }
    distinct.gas_low = 1;
    distinct.brake_low = 2;
    distinct.clutch_low = 3;
    distinct.gas_high = 4001;
    distinct.brake_high = 4002;
    distinct.clutch_high = 4003;
    distinct.gas_profile = 1;
    distinct.brake_profile = 2;
    distinct.clutch_smoothing = 1;
    return {
        {"factory", SimulatedPedalUnit::factoryConfig()},
        {"edited", editedConfig()},
        {"extremes", extremes},
        {"every field distinct", distinct},
    };
}

// Tests the writer and the reader against each other, then the order of the fields against a list
// written out here, which the reader would not notice since it takes the fields in any order.
inline std::string checkTextRoundTrip(const TextRoundTripCase &c)
{
    const std::string name = std::string(c.name) + ": ";
    const std::string text = writeRecordText(c.record);
    const auto *bytes = reinterpret_cast<const uint8_t *>(text.data());
    // A written file is told from a binary one by its bytes, so the writer's output, comment
    // heading included, must pass this test or it would go to the binary check.
    if (!looksLikeRecordText(bytes, text.size()))
        return name + "its text does not look like text";
    const RecordTextRead read = readRecordText(text.data(), text.size());
    if (read.error.kind != RecordTextError::Kind::None)
        return name + "its own text refused: " + describeRecordTextError(read.error);
    if (!sameNamedFields(read.record, c.record))
        return name + "read back other values";
    // Compares the text byte for byte, which also covers the heading and the spacing that the
    // comparison of fields leaves out.
    if (writeRecordText(read.record) != text)
        return name + "written again, the text differs";
    // The fields, without the comment heading, are the hand-written order.
    std::string fields;
    size_t pos = 0;
    while (pos < text.size()) {
        // Relies on the writer ending each line with a newline, the last one included; `pos` then
        // reaches text.size() and the loop ends.
        const size_t end = text.find('\n', pos);
        const std::string line = text.substr(pos, end - pos);
        // Keeps what stands before " =", so "gas_low = 0" adds "gas_low,". Each name brings a
        // comma, which is why the expected order ends in one too.
        if (!line.empty() && line[0] != '#')
            fields += line.substr(0, line.find(" =")) + ",";
        pos = end + 1;
    }
    const std::string order = "gas_low,gas_high,gas_smoothing,gas_profile,brake_low,brake_high,brake_smoothing,"
                              "brake_profile,clutch_low,clutch_high,clutch_smoothing,clutch_profile,clutch_enabled,"
                              "curve_1,curve_2,curve_3,";
    if (fields != order)
        return name + "fields in the order " + fields;
    return {};
}

inline std::string checkFactoryTextIsTheHandWrittenOne()
{
    // The heading is taken off because the hand-written text has none; what remains must match it
    // exactly, spacing and final newline included.
    std::string written = writeRecordText(SimulatedPedalUnit::factoryConfig());
    // Past the comment heading.
    while (!written.empty() && written[0] == '#')
        written.erase(0, written.find('\n') + 1);
    return written == factoryText() ? std::string() : "the factory record is written as\n" + written;
}

// Values beyond the unit's ranges: the text's list is the list of a binary
// file with the same values, wherever a byte can hold them.
struct TextRangeCase {
    const char *name;
    // The line of the factory text that `line` replaces.
    std::string field;
    std::string line;
    void (*inBinary)(config_report_ &);   // null: no binary record can hold the value
    ConfigValueOutOfRange::Kind kind;
    // The pedal for pins, smoothing, profile and the clutch flag. For a knot it is the curve
    // counted from 0, so 1 stands for curve_2.
    uint8_t axis;
    // Wide enough to hold the number as the text gives it, before it is narrowed to the record's
    // field.
    unsigned value;
};

inline std::vector<TextRangeCase> textRangeCases()
{
    using K = ConfigValueOutOfRange::Kind;
    // The last two cases need the range judged before the value goes into a byte: 256 would become
    // 0 there and pass as a valid smoothing level, and 65535 would be listed as 255. The pin case
    // is just one past the top, 4096 against 4095.
    return {
        {"pin", "brake_high", "brake_high = 4096", [](config_report_ &c) { c.brake_high = 4096; }, K::HighPin,
         Brake, 4096},
        {"low pin at the top of a number", "clutch_low", "clutch_low = 65535",
         [](config_report_ &c) { c.clutch_low = 65535; }, K::LowPin, Clutch, 65535},
        {"knot", "curve_2", "curve_2 = 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 5000",
         [](config_report_ &c) {
             // The text's line sets all sixteen knots, so the binary record has to clear the
             // factory curve before it sets the last one.
             std::memset(c.curve_2, 0, sizeof c.curve_2);
             c.curve_2[15] = 5000;
         },
         K::Knot, 1, 5000},
        {"profile", "gas_profile", "gas_profile = 3", [](config_report_ &c) { c.gas_profile = 3; }, K::Profile, Gas,
         3},
        {"smoothing", "brake_smoothing", "brake_smoothing = 255", [](config_report_ &c) { c.brake_smoothing = 255; },
         K::Smoothing, Brake, 255},
        {"clutch flag", "clutch_enabled", "clutch_enabled = 2", [](config_report_ &c) { c.clutch_enabled = 2; },
         K::ClutchFlag, Clutch, 2},
        {"smoothing beyond a byte", "gas_smoothing", "gas_smoothing = 256", nullptr, K::Smoothing, Gas, 256},
        {"profile beyond a byte", "clutch_profile", "clutch_profile = 65535", nullptr, K::Profile, Clutch, 65535},
    };
}

inline std::string checkTextRange(const TextRangeCase &c)
{
    const std::string name = std::string(c.name) + ": ";
    // Only one line differs from the factory text, so exactly one listed value is expected.
    const std::string text = replacedLine(factoryText(), c.field, c.line);
    const RecordTextRead read = readRecordText(text.data(), text.size());
    // Each value fits the reader's 0 to 65535, so it must be read and listed, not refused.
    if (read.error.kind != RecordTextError::Kind::None)
        return name + "refused: " + describeRecordTextError(read.error);
    if (read.outOfRange.size() != 1)
        return name + std::to_string(read.outOfRange.size()) + " values out of range, expected 1";
    const ConfigValueOutOfRange &v = read.outOfRange[0];
    // The table gives no knot or limit; those two are compared only with the binary file's entry
    // further down.
    if (v.kind != c.kind || v.axis != c.axis || v.value != c.value)
        return name + "listed the value " + std::to_string(v.value) + " of axis " + std::to_string(v.axis);
    // Puts the same value into a binary record and expects an identical entry, so a user is told
    // the same whichever form the file has. Skipped where the field's byte cannot hold the value.
    if (c.inBinary) {
        config_report_ binary = SimulatedPedalUnit::factoryConfig();
        c.inBinary(binary);
        const ConfigFileCheck check = checkConfigFileBytes(bytesOf(binary), sizeof binary);
        if (check.outOfRange.size() != 1)
            return name + "the binary file lists " + std::to_string(check.outOfRange.size());
        const ConfigValueOutOfRange &b = check.outOfRange[0];
        if (b.kind != v.kind || b.axis != v.axis || b.knot != v.knot || b.value != v.value || b.limit != v.limit)
            return name + "the binary file lists it otherwise";
    }
    return {};
}

// Bytes told apart: the text form, or what goes to the binary check.
struct FormCase {
    const char *name;
    std::string bytes;
    bool text;
};

inline std::vector<FormCase> formCases()
{
    const config_report_ factory = SimulatedPedalUnit::factoryConfig();
    // Built with an explicit length, since a record contains zero bytes that would end a C string.
    const std::string binary(reinterpret_cast<const char *>(&factory), sizeof factory);
    // An empty file counts as binary. Tab, CR, LF and UTF-8 bytes are allowed in a text, while one
    // NUL, DEL or escape makes it binary. The NUL is appended as a string of length 1 because a
    // literal would stop at it.
    return {
        {"a binary record", binary, false},
        {"the start of a binary record", binary.substr(0, 10), false},
        {"nothing", "", false},
        {"zeros", std::string(192, '\0'), false},
        {"a text", factoryText(), true},
        {"a text with CR LF and tabs", "gas_low\t= 0\r\n", true},
        {"a text with UTF-8", "# Педали\n", true},
        {"a text with a NUL", "gas_low = 0\n" + std::string(1, '\0'), false},
        {"a text with DEL", "gas_low = 0\x7F\n", false},
        {"a text with an escape", "\x1B[0m gas_low = 0\n", false},
    };
}

inline std::string checkForm(const FormCase &c)
{
    const auto *bytes = reinterpret_cast<const uint8_t *>(c.bytes.data());
    const std::string name = std::string(c.name) + ": ";
    if (looksLikeRecordText(bytes, c.bytes.size()) != c.text)
        return name + (c.text ? "not taken for text" : "taken for text");
    // The combined check must decide as looksLikeRecordText does, and report the full size of the
    // input in both forms.
    const ConfigFormCheck form = checkConfigBytesEitherForm(bytes, c.bytes.size());
    if (form.text != c.text)
        return name + "checked as the other form";
    if (form.check.size != c.bytes.size())
        return name + "size " + std::to_string(form.check.size);
    // For binary input the combined check must add nothing of its own: refusal and record equal
    // those of a direct call.
    if (!c.text) {
        const ConfigFileCheck binary = checkConfigFileBytes(bytes, c.bytes.size());
        // A refusal here is a verdict on binary files. The CR LF case gives only gas_low, so it is
        // no complete record, yet its refusal must still be None.
        if (form.check.refusal != binary.refusal || !sameBytes(form.check.record, binary.record))
            return name + "not the binary check's verdict";
    } else if (form.check.refusal != ConfigFileRefusal::None) {
        return name + "a text given a binary refusal";
    }
    return {};
}

// What the text form does not name comes from the unit.
inline std::string checkUnnamedBytesFromTheUnit()
{
    // The two sources differ on purpose: the text's fields come from the edited record and the
    // rest from this one, so each byte shows where it was taken from.
    const config_report_ unit = distinctRecord();
    const std::string text = writeRecordText(editedConfig());
    RecordTextRead read = readRecordText(text.data(), text.size());
    config_report_ record = read.record;
    takeUnnamedBytes(record, unit);
    // Comes first to show that filling in the unit's bytes left the values from the text alone.
    if (!sameNamedFields(record, editedConfig()))
        return "the text's fields were changed";
    // Samples single bytes and whole reserved areas spread over the record's blocks, so a block
    // that was passed over would show.
    if (record.fw_minor != unit.fw_minor || record.sequence_3 != unit.sequence_3 || record.crc_2 != unit.crc_2
        || std::memcmp(record.reserved_1, unit.reserved_1, sizeof unit.reserved_1) != 0
        || std::memcmp(record.reserved_2, unit.reserved_2, sizeof unit.reserved_2) != 0
        || std::memcmp(record.reserved_3, unit.reserved_3, sizeof unit.reserved_3) != 0)
        return "a byte the text does not name is not the unit's";
    // Report id and block numbers are the exception among the bytes the text does not name: they
    // keep the values the reader gave them.
    if (record.report_id != 3 || record.block_no != 1 || record.block_no_3 != 3)
        return "the framing is the unit's, not a read-back's";
    return {};
}

} // namespace cases
