// SPDX-License-Identifier: MIT
// Whether a configuration file may go to the unit, checked before anything is sent.
#pragma once

#include <QString>

#include "device/config_report.h"

struct ConfigFileCheck {
    enum class Verdict { Accepted, Unreadable, Refused };
    Verdict verdict = Verdict::Unreadable;
    QString reason;           // one sentence, for anything but Accepted
    config_report_ record{};  // Accepted: the file's bytes
};

// Refuses what is not a regular file (before opening it, so a pipe never
// blocks), any size but 192 bytes, framing other than a saved file's, and
// values outside the unit's ranges.
ConfigFileCheck checkConfigFile(const QString &path);
