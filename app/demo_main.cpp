// The tool's window against a pedal unit in software, for anyone without the
// pedal set. Everything else is as in the real tool, the command line too.

#include <QApplication>

#include <memory>

#include "app/activityfilter.h"
#include "app/commandrunner.h"
#include "app/screenscaling.h"
#include "device/simulatedunit.h"
#include "ui/mainthread.h"

namespace {

std::unique_ptr<HidLink> simulatedLink()
{
    auto unit = std::make_shared<SimulatedPedalUnit>();
    unit->useScript();
    return makeSimulatedLink(unit);
}

} // namespace

int main(int argc, char *argv[])
{
    if (CommandLine::wanted(argc))
        return runCommandLine(argc, argv, simulatedLink);

    followScreenScale();
    QApplication app(argc, argv);

    MainThread window(simulatedLink());
    window.setSimulated(true);

    auto *filter = new activityFilter(&app);
    app.installEventFilter(filter);
    QObject::connect(filter, &activityFilter::userInactive, &window, &QWidget::close);

    window.show();
    return app.exec();
}
