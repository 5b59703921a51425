// SPDX-License-Identifier: MIT
// Configuration files on disk: what Load may read and what Save may replace.
#pragma once

#include <QString>

#include "device/configfile.h"
#include "device/recordtext.h"

// Looks at the file before opening it, so a pipe or device never blocks the
// window, then checks its content. `error` gets the system's reason when the
// file is Unreadable.
ConfigFileCheck checkConfigFile(const QString &path, QString *error);

// The same look at the file, then its content in either form: a binary
// record as above, or the text form (at most RECORD_TEXT_LIMIT bytes).
ConfigFormCheck checkConfigFileEitherForm(const QString &path, QString *error);

// Save only ever creates a file or replaces a regular one.
bool mayReplace(const QString &path);
