// SPDX-License-Identifier: MIT
// The tool as app/main.cpp starts it, reporting its first painted frame, peak memory, CPU or
// the longest stretch its window's thread was busy.
//   bench_child_tool [--simulated RATE_HZ] [--moving] [--trace] [--hold MS] [--cpu MS]
//   bench_child_tool --stalls
// --moving moves every pedal at once (bench::movingPedal) instead of the unit's script.
// --trace opens the pedal trace page instead of the calibration page.
// --stalls: see StallWatch below.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWidget>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "app/inactivity.h"
#include "app/screenscaling.h"
#include "app/skipopengl.h"
#include "benchcommon.h"
#include "device/config_report.h"
#include "device/simulatedunit.h"
#include "ui/filedialogs.h"
#include "ui/mainthread.h"

namespace {

// Answers the open dialog with one file; every other dialog is answered no.
class AnsweringDialogs : public FileDialogs {
public:
    explicit AnsweringDialogs(QString file) : file(std::move(file)) {}
    QString getSaveFileName(QWidget *, const QString &, const QString &) override { return QString(); }
    QString getOpenFileName(QWidget *, const QString &, const QString &) override { return file; }
    void information(QWidget *, const QString &, const QString &text) override
    {
        std::fprintf(stderr, "load refused: %s\n", qPrintable(text));
    }
    bool question(QWidget *, const QString &, const QString &) override { return false; }

private:
    QString file;
};

// The longest time the window's thread did not come back to its event loop:
// a 5 ms precise timer ticks on it from the first painted frame on, and the
// longest gap between two ticks is the figure. Meanwhile the run goes
// through the events a user meets: the unit connects (plugged in) and
// streams at 1000 Hz with every pedal moving, the Shaping page is opened, the
// language switched, a file loaded and sent, the Calibration page opened
// again, and the unit unplugged. Prints
//   stalls LONGEST_MS RUN_MS_IN_IT PHASE | phase max, ... | MOST_RUN_MS PHASE
// where RUN_MS_IN_IT is how long the thread ran on a processor in that gap
// (the rest it waited for one), PHASE the step the gap began in, and
// MOST_RUN_MS the longest the thread ran on a processor within any one gap.
class StallWatch : public QObject {
public:
    StallWatch(MainThread &window, std::shared_ptr<SimulatedPedalUnit> unit, QString file)
        : window(window), unit(std::move(unit)), file(std::move(file))
    {
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(5);
        connect(&tick, &QTimer::timeout, this, &StallWatch::onTick);
    }

    void start()
    {
        last = bench::Clock::now();
        lastRun = bench::threadRunNs(getpid());
        phaseStart = last;
        phases = makePhases();
        tick.start();
    }

private:
    struct Phase {
        const char *name;
        // Runs as the phase begins; the next phase begins once `done` holds
        // (polled on each tick) and at least `ms` have passed.
        std::function<void()> begin;
        std::function<bool()> done;
        int ms;
    };

    bool editable() const
    {
        auto *axis = window.findChild<QWidget *>(QStringLiteral("widget_axis_brake"));
        return axis && axis->isEnabled();
    }

    QTabWidget *tabs() const { return window.findChild<QTabWidget *>(QStringLiteral("tabWidget")); }

    std::vector<Phase> makePhases()
    {
        return {
            {"first frame", nullptr, nullptr, 500},
            {"connect", [this] { unit->replug(); }, [this] { return editable(); }, 1500},
            {"Shaping page", [this] { tabs()->setCurrentIndex(1); }, nullptr, 700},
            {"language", [this] { QMetaObject::invokeMethod(&window, "loadLanguage", Q_ARG(QString, QStringLiteral("de"))); },
             nullptr, 700},
            {"file load",
             [this] {
                 taken0 = unit->writesTaken();
                 window.setFileDialogs(std::make_unique<AnsweringDialogs>(file));
                 QMetaObject::invokeMethod(&window, "loadFromFile");
             },
             [this] { return unit->writesTaken() > taken0; }, 700},
            {"Calibration page", [this] { tabs()->setCurrentIndex(0); }, nullptr, 700},
            {"disconnect", [this] { unit->unplug(); }, [this] { return !editable(); }, 700},
        };
    }

    void onTick()
    {
        const auto now = bench::Clock::now();
        const long long run = bench::threadRunNs(getpid());
        const double gap = bench::msSince(last, now);
        const char *name = phase < phases.size() ? phases[phase].name : "end";
        const double ran = static_cast<double>(run - lastRun) / 1e6;
        if (gap > longest) {
            longest = gap;
            longestRun = ran;
            longestPhase = name;
        }
        if (ran > mostRun) {
            mostRun = ran;
            mostRunPhase = name;
        }
        if (trace && gap > 12)
            std::fprintf(stderr, "gap %.1f ms (ran %.1f) in \"%s\", %.6f to %.6f s\n", gap,
                         static_cast<double>(run - lastRun) / 1e6, name, seconds(last), seconds(now));
        double &m = perPhase[phase];
        m = std::max(m, gap);
        last = now;
        lastRun = run;

        if (phase >= phases.size())
            return finish();
        const Phase &p = phases[phase];
        if (bench::msSince(phaseStart, now) >= p.ms && (!p.done || p.done())) {
            ++phase;
            phaseStart = now;
            if (phase >= phases.size())
                return finish();
            if (phases[phase].begin) {
                // Its own event, so that the step is timed as the window meets it.
                QTimer::singleShot(0, this, phases[phase].begin);
            }
        } else if (bench::msSince(phaseStart, now) > 20000) {
            std::fprintf(stderr, "step \"%s\" did not finish\n", p.name);
            std::fflush(stderr);
            std::_Exit(2);
        }
    }

    // Seconds of CLOCK_MONOTONIC, which `perf record -k mono` stamps its samples with.
    static double seconds(bench::Clock::time_point t)
    {
        return std::chrono::duration<double>(t.time_since_epoch()).count();
    }

    void finish()
    {
        QStringList each;
        for (size_t i = 0; i < phases.size(); ++i)
            each << QStringLiteral("%1 %2").arg(QLatin1String(phases[i].name)).arg(perPhase[i], 0, 'f', 1);
        std::printf("stalls %.2f %.2f %s | %s | %.2f %s\n", longest, longestRun, longestPhase,
                    qPrintable(each.join(QStringLiteral(", "))), mostRun, mostRunPhase);
        std::fflush(stdout);
        std::_Exit(0);
    }

    MainThread &window;
    std::shared_ptr<SimulatedPedalUnit> unit;
    QString file;
    QTimer tick;
    std::vector<Phase> phases;
    size_t phase = 0;
    bench::Clock::time_point last, phaseStart;
    long long lastRun = 0;
    double longest = 0, longestRun = 0;
    const char *longestPhase = "";
    // The most the thread ran on a processor within one gap: the gap less
    // the time it waited for a processor (a loaded machine).
    double mostRun = 0;
    const char *mostRunPhase = "";
    std::map<size_t, double> perPhase;
    uint32_t taken0 = 0;
    // KORVANTA_BENCH_TRACE=1: each gap over 12 ms on standard error, to find it in a profile.
    const bool trace = qEnvironmentVariableIntValue("KORVANTA_BENCH_TRACE") != 0;
};

// A configuration file the window can load: the factory record with other
// pins and a curve, framed as a saved file is.
QString writeConfigFile(const QString &dir)
{
    config_report_ c = SimulatedPedalUnit::factoryConfig();
    frameAsReadBack(c);
    c.brake_low = 300;
    c.brake_high = 3600;
    for (int i = 0; i < CURVE_KNOTS; ++i)
        c.curve_2[i] = static_cast<uint16_t>(FULL_SCALE * i * i / ((CURVE_KNOTS - 1) * (CURVE_KNOTS - 1)));
    const QString path = QDir(dir).filePath(QStringLiteral("bench.kcf"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(reinterpret_cast<const char *>(&c), sizeof c) != sizeof c)
        return QString();
    return path;
}

}

int main(int argc, char *argv[])
{
    int rate = 0;
    int hold = 0;
    int cpuMs = 0;
    bool moving = false;
    bool tracePage = false;
    bool stalls = false;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--simulated") && hasValue)
            rate = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--hold") && hasValue)
            hold = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--cpu") && hasValue)
            cpuMs = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--moving"))
            moving = true;
        if (!std::strcmp(argv[i], "--trace"))
            tracePage = true;
        if (!std::strcmp(argv[i], "--stalls"))
            stalls = true;
    }
    if (stalls) {
        rate = 1000;
        moving = true;
    }

    followScreenScale();
    skipOpenGl();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    std::shared_ptr<SimulatedPedalUnit> unit;
    std::unique_ptr<MainThread> window;
    if (rate > 0) {
        unit = std::make_shared<SimulatedPedalUnit>();
        unit->useScript();
        unit->setReportRate(rate);
        if (stalls)
            unit->unplug();   // plugged in once the window is up
        window = std::make_unique<MainThread>(makeSimulatedLink(unit));
    } else {
        window = std::make_unique<MainThread>();
    }
    std::unique_ptr<bench::MovingPedals> pedals;
    if (moving && unit)
        pedals = std::make_unique<bench::MovingPedals>(unit);
    closeWhenInactive(app, *window);

    std::unique_ptr<StallWatch> watch;
    if (stalls) {
        const QString file = writeConfigFile(dir.path());
        if (file.isEmpty())
            return 1;
        watch = std::make_unique<StallWatch>(*window, unit, file);
    }
    bench::FirstFrame frame(window.get(), cpuMs > 0 || stalls ? -1 : hold,
                            [&watch] {
                                if (watch)
                                    watch->start();
                            });
    if (cpuMs > 0)
        bench::measureCpuThenExit(window.get(), 2000, cpuMs);
    if (tracePage) {
        auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        auto *page = window->findChild<QWidget *>(QStringLiteral("tab_trace"));
        if (!tabs || !page) {
            std::fprintf(stderr, "no pedal trace page\n");
            return 1;
        }
        tabs->setCurrentWidget(page);
    }
    window->show();
    return app.exec();
}
