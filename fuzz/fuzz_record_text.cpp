// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the reader of the record's text form, and checks
// that what it reads writes back to itself and that a refusal carries a reason.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "device/recordtext.h"

#include "check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ConfigFormCheck form = checkConfigBytesEitherForm(data, size);
    CHECK(form.text == looksLikeRecordText(data, size));
    CHECK(form.check.size == size);
    const RecordTextRead read = readRecordText(reinterpret_cast<const char *>(data), size);
    if (read.error.kind != RecordTextError::Kind::None) {
        CHECK(!describeRecordTextError(read.error).empty());
        CHECK(read.outOfRange.empty());
        return 0;
    }
    CHECK(size <= RECORD_TEXT_LIMIT);
    for (const ConfigValueOutOfRange &v : read.outOfRange)
        CHECK(v.value > v.limit);
    // A refused text is sent nowhere; one in range is the record it writes.
    if (!read.outOfRange.empty())
        return 0;
    const std::string text = writeRecordText(read.record);
    const RecordTextRead again = readRecordText(text.data(), text.size());
    CHECK(again.error.kind == RecordTextError::Kind::None && again.outOfRange.empty());
    CHECK(std::memcmp(&again.record, &read.record, sizeof read.record) == 0);
    CHECK(writeRecordText(again.record) == text);
    return 0;
}
