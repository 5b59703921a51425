// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QTimer>

#include <cstdio>

#include "app/commandrunner.h"
#include "app/inactivity.h"
#include "app/nodisplay.h"
#include "app/screenscaling.h"
#include "app/skipopengl.h"
#include "ui/fileoffer.h"
#include "ui/language.h"
#include "ui/mainthread.h"

int main(int argc, char *argv[])
{
    // The tool's own options run the headless modes on a QCoreApplication: no
    // window, no display. Any other argument is the window's QApplication's.
    if (CommandLine::wanted(argc, argv))
        return runCommandLine(argc, argv, [] { return makeHidapiLink(); });
    // Said before Qt aborts for want of one.
    if (!windowHasDisplay(argc, argv)) {
        tellNoDisplay(initialLanguageFor(systemLocaleName()));
        return ExitUsageOrFile;
    }

    followScreenScale();
    skipOpenGl();
    QApplication app(argc, argv);
    // Wayland compositors link the window to its desktop entry and icon by this.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.korvanta.PedalTuning"));
    const WindowStart start = CommandLine::windowStart(QCoreApplication::arguments());
    if (!start.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(start.error));
        return ExitUsageOrFile;
    }
    MainThread window(makeHidapiLink(), UnitWanted{start.serial.toStdString(), start.device.toStdString()});

    // After the window, so its construction does not count as activity.
    closeWhenInactive(app, window);

    window.show();
    // A .kcf file given alone is offered to the unit once its record is in.
    if (!start.file.isEmpty())
        QTimer::singleShot(0, new FileOffer(window.unitRecord(), start.file, &window), &FileOffer::start);
    return app.exec();
}
