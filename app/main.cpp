// SPDX-License-Identifier: MIT
#include <QApplication>

#include "app/commandrunner.h"
#include "app/inactivity.h"
#include "app/screenscaling.h"
#include "app/skipopengl.h"
#include "ui/mainthread.h"

int main(int argc, char *argv[])
{
    // Options run the headless modes on a QCoreApplication: no window, no display.
    if (CommandLine::wanted(argc))
        return runCommandLine(argc, argv, [] { return makeHidapiLink(); });

    followScreenScale();
    skipOpenGl();
    QApplication app(argc, argv);
    MainThread window;

    // After the window, so its construction does not count as activity.
    closeWhenInactive(app, window);

    window.show();
    return app.exec();
}
