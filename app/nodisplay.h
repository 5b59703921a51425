// SPDX-License-Identifier: MIT
// Whether the window has a display to open on, and the sentence that says it has none.
#pragma once

#include <QString>

// False on Linux when neither the environment (DISPLAY, WAYLAND_DISPLAY,
// QT_QPA_PLATFORM) nor a -platform option gives Qt somewhere to draw: Qt would
// abort with a message about plugins. Elsewhere there is always a desktop.
bool windowHasDisplay(int argc, char **argv);

// Writes the one sentence, in `language` ("ru", "en"… as ui/languages.h names
// them) from the bundled catalogue, to standard error.
void tellNoDisplay(const QString &language);
