// SPDX-License-Identifier: MIT
// The tool as app/main.cpp starts it, reporting its first painted frame, peak memory or CPU.
//   bench_child_tool [--simulated RATE_HZ] [--hold MS] [--cpu MS]

#include <QApplication>

#include <cstring>
#include <memory>

#include "app/inactivity.h"
#include "app/screenscaling.h"
#include "app/skipopengl.h"
#include "benchcommon.h"
#include "device/simulatedunit.h"
#include "ui/mainthread.h"

int main(int argc, char *argv[])
{
    int rate = 0;
    int hold = 0;
    int cpuMs = 0;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--simulated"))
            rate = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--hold"))
            hold = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--cpu"))
            cpuMs = std::atoi(argv[i + 1]);
    }

    followScreenScale();
    skipOpenGl();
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
    closeWhenInactive(app, *window);

    bench::FirstFrame frame(window.get(), cpuMs > 0 ? -1 : hold);
    if (cpuMs > 0)
        bench::measureCpuThenExit(window.get(), 2000, cpuMs);
    window->show();
    return app.exec();
}
