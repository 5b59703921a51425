// SPDX-License-Identifier: MIT
// The window paints with the processor only, so the X11 platform is told not to load OpenGL.
#include "app/skipopengl.h"

#include <QByteArray>
#include <QtGlobal>

void skipOpenGl()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", QByteArrayLiteral("none"));
}
