// SPDX-License-Identifier: MIT
// What --apply makes of a file before anything is sent: its record, or an exit code and a sentence.
#pragma once

#include <QString>

#include "device/config_report.h"

class QIODevice;

struct ApplyFileVerdict {
    int exitCode = 0;         // ExitDone when the file may go to the unit
    QString reason;           // one sentence, for any other exit code
    config_report_ record{};  // ExitDone: the file's bytes, or the record its text names
    // The text form: what it does not name (firmware, reserved bytes…) is to
    // be taken from the unit's record (takeUnnamedBytes) before it is sent.
    bool text = false;
};

// Takes a binary record or the text form, told apart by the content.
// Refuses (ExitFileRefused) what is not a regular file (before opening it, so
// a pipe never blocks), a binary file of any size but 192 bytes or with
// framing other than a saved file's, a text with a fault on any line, and
// values outside the unit's ranges: there is no one to ask. A file that
// cannot be read is ExitUsageOrFile.
ApplyFileVerdict checkApplyFile(const QString &path);
// The same checks of standard input ("-"), read to its end first.
ApplyFileVerdict checkApplyInput(QIODevice &in);
