// The tool's window against a pedal unit in software, for anyone without the
// pedal set. Everything else is as in the real tool.

#include <QApplication>

#include <memory>

#include "app/activityfilter.h"
#include "device/simulatedunit.h"
#include "ui/mainthread.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    auto unit = std::make_shared<SimulatedPedalUnit>();
    unit->useScript();
    MainThread window(makeSimulatedLink(unit));
    window.setSimulated(true);

    auto *filter = new activityFilter(&app);
    app.installEventFilter(filter);
    QObject::connect(filter, &activityFilter::userInactive, &window, &QWidget::close);

    window.show();
    return app.exec();
}
