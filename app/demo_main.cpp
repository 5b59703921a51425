// SPDX-License-Identifier: MIT
// The tool's window against a pedal unit in software, for anyone without the
// pedal set. Everything else is as in the real tool, the command line too.

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <memory>

#include "app/commandrunner.h"
#include "app/inactivity.h"
#include "app/nodisplay.h"
#include "app/screenscaling.h"
#include "app/skipopengl.h"
#include "device/simulatedbus.h"
#include "device/simulatedunit.h"
#include "ui/fileoffer.h"
#include "ui/language.h"
#include "ui/mainthread.h"

namespace {

std::unique_ptr<HidLink> simulatedLink()
{
    auto unit = std::make_shared<SimulatedPedalUnit>();
    unit->useScript();
    return makeSimulatedLink(unit);
}

// Two units for the command line, so --list, --serial and --device have a choice.
std::unique_ptr<HidLink> simulatedBusLink()
{
    auto bus = std::make_shared<SimulatedBus>();
    bus->add("simulated-1", "KSIM-0001")->useScript();
    bus->add("simulated-2", "KSIM-0002")->useScript();
    return makeSimulatedBusLink(bus);
}

} // namespace

int main(int argc, char *argv[])
{
    if (CommandLine::wanted(argc, argv))
        return runCommandLine(argc, argv, simulatedBusLink);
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
    // A unit named at the start is chosen among the command line's two.
    const bool named = !start.serial.isEmpty() || !start.device.isEmpty();
    MainThread window(named ? simulatedBusLink() : simulatedLink(),
                      UnitWanted{start.serial.toStdString(), start.device.toStdString()});
    window.setSimulated(true);

    // After the window, so its construction does not count as activity.
    closeWhenInactive(app, window);

    window.show();
    // A .kcf file given alone is offered to the unit once its record is in.
    if (!start.file.isEmpty())
        QTimer::singleShot(0, new FileOffer(window.unitRecord(), start.file, &window), &FileOffer::start);
    return app.exec();
}
