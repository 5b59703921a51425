// SPDX-License-Identifier: MIT
// The undo and redo arrows, drawn here rather than looked up in the desktop's icon theme.
#pragma once

#include <QIcon>

// A light disc with a dark arrow pointing left (back) or right (forward), in
// every size a button may ask for; the disabled look is derived by QIcon.
// Looking the arrows up in the icon theme searched dozens of directories on
// every start and usually fell back to a picture of this kind anyway.
QIcon arrowIcon(bool forward);
