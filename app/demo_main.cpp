// SPDX-License-Identifier: MIT
// The tool's window against a pedal unit in software, for anyone without the
// pedal set. Everything else is as in the real tool, the command line too.

#include <QApplication>
#include <QTimer>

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

    MainThread window(simulatedLink());
    window.setSimulated(true);

    // After the window, so its construction does not count as activity.
    closeWhenInactive(app, window);

    window.show();
    // A .kcf file given alone is offered to the unit once its record is in.
    const QString file = CommandLine::fileToOffer(QCoreApplication::arguments());
    if (!file.isEmpty())
        QTimer::singleShot(0, new FileOffer(window.unitRecord(), file, &window), &FileOffer::start);
    return app.exec();
}
