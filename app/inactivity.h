// SPDX-License-Identifier: MIT
// Closing the window after a spell without input, pedal motion included, with a warning shortly before.
#pragma once

class QApplication;
class MainThread;
class activityFilter;

// Installs the application-wide filter (owned by `app`) and wires it to the
// window: the close, the window's pedal motion as activity, the warning.
// Call it after the window is built, so its construction does not count.
activityFilter *closeWhenInactive(QApplication &app, MainThread &window);
