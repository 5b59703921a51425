// SPDX-License-Identifier: MIT
// The yardstick for the live display: six plain bars fed by the same worker and simulated unit,
// or (--timer) by a timer on the window's thread alone, every pedal moving (bench::movingPedal).
//   bench_child_bars --simulated RATE_HZ --bar WIDTHxHEIGHT --cpu MS
//   bench_child_bars --timer RATE_HZ --bar WIDTHxHEIGHT --cpu MS

#include <QApplication>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPainter>
#include <QThread>

#include <array>
#include <cstring>
#include <memory>

#include "benchcommon.h"
#include "device/livereport.h"
#include "device/metatypes.h"
#include "device/simulatedunit.h"
#include "device/scale.h"
#include "device/worker.h"
#include "widgets/palette.h"

namespace {

// The least a widget can do to show a value: repaint itself when it changes.
class PlainBar : public QWidget {
public:
    using QWidget::QWidget;

    void setValue(int v)
    {
        if (v == value)
            return;
        value = v;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const int filled = height() * value / FULL_SCALE;
        p.fillRect(0, 0, width(), height() - filled, Qt::darkGray);
        p.fillRect(0, height() - filled, width(), filled, accentColor());
    }

private:
    int value = -1;
};

}

int main(int argc, char *argv[])
{
    int rate = 100;
    int timerRate = 0;
    int cpuMs = 10000;
    QSize bar(120, 500);
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--simulated"))
            rate = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--timer"))
            timerRate = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--cpu"))
            cpuMs = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--bar")) {
            int w = 0, h = 0;
            if (std::sscanf(argv[i + 1], "%dx%d", &w, &h) == 2)
                bar = QSize(w, h);
        }
    }

    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(bench::WindowSize);
    auto *central = new QWidget;
    auto *row = new QHBoxLayout(central);
    std::array<PlainBar *, 6> bars{};
    for (auto &b : bars) {
        b = new PlainBar;
        b->setFixedSize(bar);
        row->addWidget(b);
    }
    window.setCentralWidget(central);

    if (timerRate > 0) {
        // No worker and no unit: only what the window's thread does to show the values.
        QTimer feed;
        feed.setTimerType(Qt::PreciseTimer);
        const auto t0 = bench::Clock::now();
        QObject::connect(&feed, &QTimer::timeout, &window, [&bars, t0] {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(bench::Clock::now() - t0).count();
            for (size_t i = 0; i < 3; ++i) {
                bars[i]->setValue(bench::movingPedal(ms, i));
                bars[3 + i]->setValue(bench::movingPedal(ms, i));
            }
        });
        feed.start(1000 / timerRate);
        window.show();
        bench::measureCpuThenExit(&window, 2000, cpuMs);
        return app.exec();
    }

    auto unit = std::make_shared<SimulatedPedalUnit>();
    unit->useScript();
    unit->setReportRate(rate);
    QThread thread;
    auto *worker = new Worker(makeSimulatedLink(unit));
    worker->moveToThread(&thread);
    QObject::connect(&thread, &QThread::started, worker, &Worker::processData);
    QObject::connect(worker, &Worker::putGamepadPacket, &window, [&bars](GamepadPacket p) {
        if (const auto v = gamepadOutputs(p))
            for (size_t i = 0; i < 3; ++i)
                bars[i]->setValue((*v)[i]);
    });
    QObject::connect(worker, &Worker::putSensorPacket, &window, [&bars](SensorPacket p) {
        if (const auto v = sensorValues(p))
            for (size_t i = 0; i < 3; ++i)
                bars[3 + i]->setValue((*v)[i]);
    });
    registerDeviceMetaTypes();
    thread.start();

    window.show();
    bench::measureCpuThenExit(&window, 2000, cpuMs);
    return app.exec();
}
