// SPDX-License-Identifier: MIT
// What --apply makes of a file before anything is sent: its record, or an exit code and a sentence.
#pragma once

#include <QString>

#include "device/config_report.h"

class QIODevice;

struct ApplyFileVerdict {
    int exitCode = 0;         // ExitDone when the file may go to the unit
    QString reason;           // one sentence, for any other exit code
    config_report_ record{};  // ExitDone: the file's bytes
};

// Refuses (ExitFileRefused) what is not a regular file (before opening it, so
// a pipe never blocks), any size but 192 bytes, framing other than a saved
// file's, and values outside the unit's ranges: there is no one to ask. A file
// that cannot be read is ExitUsageOrFile.
ApplyFileVerdict checkApplyFile(const QString &path);
// The same checks of standard input ("-"), read to its end first.
ApplyFileVerdict checkApplyInput(QIODevice &in);
