// SPDX-License-Identifier: MIT
// One way of following the screen's scale for Qt 5 and Qt 6 builds alike.
#pragma once

// Call before the application object exists. Qt 6 scales the window for the
// screen's device pixel ratio (fractions included) and draws pictures at it
// by default; a Qt 5 build is told to do the same.
void followScreenScale();
