// SPDX-License-Identifier: MIT
// The window paints with the processor only, so the X11 platform is told not to load OpenGL.
#pragma once

// Call before the application object exists. Otherwise the xcb platform loads
// the system's OpenGL driver when the window is created, which takes tens of
// milliseconds before the first frame (under Xvfb a third of the start-up),
// though nothing here draws with it. A value the user has set is kept.
void skipOpenGl();
