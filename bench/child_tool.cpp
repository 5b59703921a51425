// The tool as app/main.cpp starts it, plus a report of its first painted
// frame (and, with --hold MS, of its peak memory MS later).
//   bench_child_tool [--simulated RATE_HZ] [--hold MS]

#include <QApplication>

#include <cstring>
#include <memory>

#include "app/activityfilter.h"
#include "benchcommon.h"
#include "device/simulatedunit.h"
#include "ui/mainthread.h"

int main(int argc, char *argv[])
{
    int rate = 0;
    int hold = 0;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--simulated"))
            rate = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--hold"))
            hold = std::atoi(argv[i + 1]);
    }

    QApplication app(argc, argv);
    std::unique_ptr<MainThread> window;
    if (rate > 0) {
        auto unit = std::make_shared<SimulatedPedalUnit>();
        unit->useScript();
        unit->setReportRate(rate);
        window = std::make_unique<MainThread>(makeSimulatedLink(unit));
    } else {
        window = std::make_unique<MainThread>();
    }
    auto *filter = new activityFilter(&app);
    app.installEventFilter(filter);
    QObject::connect(filter, &activityFilter::userInactive, window.get(), &QWidget::close);

    bench::FirstFrame frame(window.get(), hold);
    window->show();
    return app.exec();
}
