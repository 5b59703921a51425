// SPDX-License-Identifier: MIT
// Names for assistive tools in the current language, and tool tips that name the keys.
#pragma once

namespace Ui {
class MainThread;
}

// Icon-only buttons get a name; repeated controls name their pedal; the
// profile boxes are linked to their labels and named for what they choose;
// the buttons with keys name them in their tool tips. Called again at every
// language change.
void nameControls(Ui::MainThread &form);
