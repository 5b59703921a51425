// SPDX-License-Identifier: MIT
// The benchmarks: each prints Markdown table rows, the tool beside its reference from the same run.
//
// bench/run.sh runs them all. They measure and never fail on a figure; the
// "goal" column only says whether this run's ratio is within the goal.
//
//   korvanta_bench startup RUNS            first painted frame, tool vs bare QMainWindow with a label
//   korvanta_bench resize RUNS             one resize of the connected window vs one decode of new-pic.png
//   korvanta_bench cpu RATE_HZ SECONDS     CPU while streaming, tool vs six plain bars (RATE 0: no unit)
//   korvanta_bench cpuwindow RATE SECONDS  CPU of the window's thread alone, every pedal moving, vs six plain
//                                          bars repainted from a timer (no worker, no unit)
//   korvanta_bench cputrace RATE SECONDS   the same with the pedal trace page shown, vs the same bars
//   korvanta_bench stalls RUNS             longest stretch the window's thread is busy at once, through a
//                                          connect, a page switch, a language switch, a file load and a
//                                          disconnect, vs one display frame
//   korvanta_bench latency RATE_HZ SECONDS report arrival -> axis widget holds it
//   korvanta_bench drag RUNS               pin drag -> unit has taken the configuration
//   korvanta_bench memory SECONDS          peak resident memory, tool streaming vs bare QMainWindow

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QProcess>
#include <QThread>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <cmath>
#include <vector>

#include "benchcommon.h"
#include "device/simulatedunit.h"
#include "tests/support/absentunit.h"
#include "tests/support/axiscalibrationwidgettest.h"
#include "tests/support/eventcounter.h"
#include "tests/support/mouse.h"
#include "ui/mainthread.h"
#include "widgets/aspectratiopixmaplabel.h"
#include "widgets/axiscalibrationwidget.h"

using bench::Clock;
using bench::median;
using bench::msSince;
using bench::percentile;

namespace {

QString childPath(const char *name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(name));
}

// Spawns a child and waits for a line starting with `key`; returns the
// milliseconds from the spawn to that line, or -1.
double spawnUntil(const QString &program, const QStringList &args, const QByteArray &key,
                  QByteArray *line = nullptr, int timeoutMs = 60000)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto t0 = Clock::now();
    p.start(program, args);
    if (!p.waitForStarted(timeoutMs))
        return -1;
    QByteArray buffered;
    QElapsedTimer limit;
    limit.start();
    while (limit.elapsed() < timeoutMs) {
        if (!p.canReadLine() && !p.waitForReadyRead(timeoutMs))
            break;
        while (p.canReadLine()) {
            const QByteArray l = p.readLine().trimmed();
            if (l.startsWith(key)) {
                const double ms = msSince(t0);
                if (line)
                    *line = l;
                p.kill();
                p.waitForFinished(5000);
                return ms;
            }
        }
    }
    p.kill();
    p.waitForFinished(5000);
    return -1;
}

QString platform()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") ? QStringLiteral("xvfb") : QGuiApplication::platformName();
}

// A figure with no reference or goal of its own.
void row(const QString &what, const QString &figure, const QString &note = QString())
{
    std::printf("| %s | %s | %s | - | - | - | %s |\n", qPrintable(what), qPrintable(platform()), qPrintable(figure),
                qPrintable(note));
    std::fflush(stdout);
}

// A figure beside its reference from the same run.
void compared(const QString &what, const QString &tool, const QString &reference, const QString &ratio,
              const QString &goal, bool met, const QString &note = QString())
{
    std::printf("| %s | %s | %s | %s | %s | %s %s | %s |\n", qPrintable(what), qPrintable(platform()),
                qPrintable(tool), qPrintable(reference), qPrintable(ratio), met ? "met," : "NOT met,",
                qPrintable(goal), qPrintable(note));
    std::fflush(stdout);
}

QString fmt(double v, int decimals = 1) { return QString::number(v, 'f', decimals); }

// Runs the event loop until `done` or the time-out; true if done.
bool spinUntil(const std::function<bool()> &done, int timeoutMs = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
    return true;
}

// The application's own event loop, as the tool runs it, for a while.
void runLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A window against a simulated unit, shown, connected, its configuration in.
struct ConnectedWindow {
    std::shared_ptr<SimulatedPedalUnit> unit = std::make_shared<SimulatedPedalUnit>();
    std::unique_ptr<MainThread> window;
    AxisCalibrationWidget *brake = nullptr;
    AxisCalibrationWidget *gas = nullptr;

    explicit ConnectedWindow(std::unique_ptr<HidLink> link = nullptr,
                             const std::function<void(MainThread &)> &beforeShow = nullptr)
    {
        if (!link)
            link = makeSimulatedLink(unit);
        window = std::make_unique<MainThread>(std::move(link));
        if (beforeShow)
            beforeShow(*window);
        window->show();
        brake = window->findChild<AxisCalibrationWidget *>(QStringLiteral("widget_axis_brake"));
        gas = window->findChild<AxisCalibrationWidget *>(QStringLiteral("widget_axis_gas"));
        // Connected and configured once the axis widgets take input.
        if (!brake || !gas || !spinUntil([this] { return brake->isEnabled(); })) {
            std::fprintf(stderr, "the window did not connect to the simulated unit\n");
            std::exit(2);
        }
    }
};

// ---------------------------------------------------------------------------

int startup(int runs)
{
    std::vector<double> tool, bare;
    for (int i = 0; i < runs; ++i) {
        const double b = spawnUntil(childPath("bench_child_bare"), {}, "painted");
        const double t = spawnUntil(childPath("bench_child_tool"), {}, "painted");
        if (b < 0 || t < 0) {
            std::fprintf(stderr, "a child did not paint\n");
            return 1;
        }
        bare.push_back(b);
        tool.push_back(t);
    }
    const double ratio = median(tool) / median(bare);
    compared("Start-up to first painted frame, no unit", fmt(median(tool)) + " ms",
             fmt(median(bare)) + " ms bare QMainWindow with a label, no OpenGL", fmt(ratio, 2) + " x", "<= 1.5 x",
             ratio <= 1.5, QString("medians of %1 alternating runs, spawn to the first frame painted").arg(runs));
    return 0;
}

// ---------------------------------------------------------------------------

// Each resize is painted once; paintsPerResize says whether that held.
std::vector<double> timeResizes(MainThread &w, int runs, double *paintsPerResize)
{
    EventCounter paints(QEvent::Paint);
    w.centralWidget()->installEventFilter(&paints);
    // The window's layout may not fit the start size exactly (it then grows a little).
    const QSize small = bench::WindowSize.expandedTo(w.minimumSizeHint());
    const QSize sizes[2] = {small, small + QSize(329, 158)};
    std::vector<double> ms;
    for (int i = 0; i < runs + 2; ++i) {
        const QSize s = sizes[i % 2];
        const auto t0 = Clock::now();
        w.resize(s);
        spinUntil([&] { return w.size() == s; }, 500);
        // Layout only: the posted update would paint the window once more
        // before the repaint below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        w.repaint();
        if (i >= 2)   // the first two warm up caches
            ms.push_back(msSince(t0));
        if (i == 1)
            paints.count = 0;
    }
    w.centralWidget()->removeEventFilter(&paints);
    *paintsPerResize = static_cast<double>(paints.count) / runs;
    return ms;
}

// How far the shown picture is from a fresh smooth scale of the full-size
// original to the same size: mean difference per colour channel, 0..255.
double distanceFromFreshScale(const AspectRatioPixmapLabel &label)
{
    const QImage shown = label.pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
    if (shown.isNull())
        return 255;
    const QImage fresh = QImage(QStringLiteral(":/Images/new-pic.png"))
                             .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(fresh.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            sum += std::abs(qRed(a[x]) - qRed(b[x])) + std::abs(qGreen(a[x]) - qGreen(b[x]))
                   + std::abs(qBlue(a[x]) - qBlue(b[x]));
    }
    return sum / (3.0 * shown.width() * shown.height());
}

int resize(int runs)
{
    // Resize events of the picture label, from construction on.
    EventCounter counter(QEvent::Resize);
    struct Watch : ConnectedWindow {
        explicit Watch(EventCounter &c) : ConnectedWindow(nullptr, [&c](MainThread &w) {
            w.findChild<QLabel *>(QStringLiteral("label"))->installEventFilter(&c);
        }) {}
    } cw(counter);
    auto *label = cw.window->findChild<AspectRatioPixmapLabel *>(QStringLiteral("label"));
    runLoopFor(500);
    const int atStart = counter.count;
    counter.count = 0;
    cw.window->resize(bench::WindowSize + QSize(299, 0));
    runLoopFor(500);
    const int afterWiden = counter.count;
    const double blur = distanceFromFreshScale(*label);
    const QSize shownSize = label->pixmap(Qt::ReturnByValue).size();
    counter.count = 0;
    runLoopFor(300);
    const int still = counter.count;

    double paintsPerResize = 0;
    const std::vector<double> resizes = timeResizes(*cw.window, runs, &paintsPerResize);
    std::vector<double> decodes;
    for (int i = 0; i < std::max(5, runs / 4); ++i) {
        const auto t0 = Clock::now();
        QImage decoded(QStringLiteral(":/Images/new-pic.png"));
        if (decoded.isNull())
            return 1;
        decodes.push_back(msSince(t0));
    }
    const double ratio = median(resizes) / median(decodes);
    compared("One resize of the connected window", fmt(median(resizes), 2) + " ms",
             fmt(median(decodes), 1) + " ms one decode of new-pic.png", "1/" + fmt(1.0 / ratio, 1), "<= 1/20",
             ratio <= 1.0 / 20,
             QStringLiteral("medians of %1 resizes (951x742 or the layout's minimum <-> 329x158 larger, relayout + repaint, "
                            "%8 paints of the window each); picture label resized "
                            "%2 times at start-up, %3 after widening by 299 px, %4 in the 300 ms after; the shown %6x%7 picture differs "
                            "from a fresh scale of the original by %5 levels per channel on average")
                 .arg(runs)
                 .arg(atStart)
                 .arg(afterWiden)
                 .arg(still)
                 .arg(fmt(blur, 2))
                 .arg(shownSize.width())
                 .arg(shownSize.height())
                 .arg(fmt(paintsPerResize, 1)));
    return 0;
}

// ---------------------------------------------------------------------------

// The axis widgets' size in the tool's window as it starts.
QSize axisWidgetSize()
{
    MainThread window(std::make_unique<AbsentUnit>());
    window.show();
    runLoopFor(300);
    return window.findChild<AxisCalibrationWidget *>(QStringLiteral("widget_axis_gas"))->size();
}

// A child's "cpu TOTAL GUI GUI_STAT SPLIT" line (bench::measureCpuThenExit).
struct CpuLine {
    double total = 0;     // % of one core, the whole process
    double gui = 0;       // the window's thread, from schedstat
    double guiStat = 0;   // the same from stat's clock ticks
    QString split;
};

CpuLine cpuLine(const QByteArray &line)
{
    const QList<QByteArray> f = line.split(' ');
    CpuLine c;
    c.total = f.value(1).toDouble();
    c.gui = f.value(2).toDouble();
    c.guiStat = f.value(3).toDouble();
    c.split = f.size() > 4 ? QString::fromUtf8(line.mid(f[0].size() + f[1].size() + f[2].size() + f[3].size() + 4))
                           : QStringLiteral("every thread under 0.1 %");
    return c;
}

QString threadSplit(const QByteArray &line) { return cpuLine(line).split; }

int cpu(int rate, int seconds)
{
    const QString ms = QString::number(seconds * 1000);
    QByteArray toolLine, refLine;
    if (rate == 0) {
        if (spawnUntil(childPath("bench_child_tool"), {"--cpu", ms}, "cpu", &toolLine, (seconds + 60) * 1000) < 0)
            return 1;
        row("CPU, no unit attached", fmt(cpuLine(toolLine).total) + " % of one core",
            QStringLiteral("%1 s; by thread: %2").arg(seconds).arg(threadSplit(toolLine)));
        return 0;
    }
    const QSize bar = axisWidgetSize();
    const QString r = QString::number(rate);
    if (spawnUntil(childPath("bench_child_tool"), {"--simulated", r, "--cpu", ms}, "cpu", &toolLine,
                   (seconds + 60) * 1000) < 0
        || spawnUntil(childPath("bench_child_bars"),
                      {"--simulated", r, "--cpu", ms, "--bar", QStringLiteral("%1x%2").arg(bar.width()).arg(bar.height())},
                      "cpu", &refLine, (seconds + 60) * 1000) < 0)
        return 1;
    const double tool = cpuLine(toolLine).total;
    const double ref = cpuLine(refLine).total;
    compared(QStringLiteral("CPU, simulated unit streaming at %1 Hz, every pedal moving").arg(rate),
             fmt(tool) + " % of one core", fmt(ref) + QStringLiteral(" % six plain %1x%2 bars").arg(bar.width()).arg(bar.height()),
             fmt(tool / ref, 2) + " x", "<= 1.5 x", tool <= 1.5 * ref,
             QStringLiteral("%1 s each; tool by thread: %2; bars by thread: %3").arg(seconds).arg(threadSplit(toolLine), threadSplit(refLine)));
    return 0;
}

// The window's thread alone: the tool with its worker and the simulated unit
// (every pedal moving, bench::MovingPedals) against plain bars repainted from
// a timer on their window's thread, with no worker and no unit. Medians of
// `runs` alternating runs. With `trace`, the tool shows its pedal trace page.
int cpuWindow(int rate, int seconds, int runs, bool trace)
{
    const QSize bar = axisWidgetSize();
    const QString ms = QString::number(seconds * 1000);
    const QString r = QString::number(rate);
    std::vector<double> tool, ref, toolStat, refStat, toolTotal;
    QStringList toolArgs{"--simulated", r, "--moving", "--cpu", ms};
    if (trace)
        toolArgs << "--trace";
    for (int i = 0; i < runs; ++i) {
        QByteArray toolLine, refLine;
        if (spawnUntil(childPath("bench_child_bars"),
                       {"--timer", r, "--cpu", ms, "--bar", QStringLiteral("%1x%2").arg(bar.width()).arg(bar.height())},
                       "cpu", &refLine, (seconds + 60) * 1000) < 0
            || spawnUntil(childPath("bench_child_tool"), toolArgs, "cpu", &toolLine, (seconds + 60) * 1000) < 0)
            return 1;
        const CpuLine t = cpuLine(toolLine), b = cpuLine(refLine);
        tool.push_back(t.gui);
        ref.push_back(b.gui);
        toolStat.push_back(t.guiStat);
        refStat.push_back(b.guiStat);
        toolTotal.push_back(t.total);
    }
    const double ratio = median(tool) / median(ref);
    compared(QStringLiteral("CPU of the window's thread alone, unit at %1 Hz, every pedal moving%2")
                 .arg(rate)
                 .arg(trace ? QStringLiteral(", pedal trace page shown") : QString()),
             fmt(median(tool), 2) + " % of one core",
             fmt(median(ref), 2) + QStringLiteral(" % six plain %1x%2 bars from a %3 Hz timer, no worker")
                                         .arg(bar.width())
                                         .arg(bar.height())
                                         .arg(rate),
             fmt(ratio, 2) + " x", "<= 1.5 x", ratio <= 1.5,
             QStringLiteral("medians of %1 alternating runs of %2 s, the main thread's run time from schedstat (from "
                            "stat's clock ticks: tool %3 %, bars %4 %); the tool's whole process %5 %")
                 .arg(runs)
                 .arg(seconds)
                 .arg(fmt(median(toolStat), 2), fmt(median(refStat), 2), fmt(median(toolTotal), 2)));
    return 0;
}

// ---------------------------------------------------------------------------

// The longest gap between two ticks of a 5 ms timer on the window's thread,
// from the first painted frame through a connect, the Shaping page, a
// language switch, a file load, the Calibration page and a disconnect
// (bench_child_tool --stalls); the worst of `runs` runs.
int stalls(int runs)
{
    const double frame = 1000.0 / 60;
    std::vector<double> longest, mostRuns;
    double worst = 0, worstRun = 0, mostRun = 0;
    QString worstPhase, worstPhases, mostRunPhase;
    for (int i = 0; i < runs; ++i) {
        QByteArray line;
        if (spawnUntil(childPath("bench_child_tool"), {"--stalls"}, "stalls", &line, 60000) < 0)
            return 1;
        // stalls LONGEST RUN_IN_IT PHASE... | PHASE MAX, ... | MOST_RUN PHASE...
        const QList<QByteArray> parts = line.split('|');
        const QByteArray head = parts.value(0).trimmed();
        const QList<QByteArray> f = head.split(' ');
        const double ms = f.value(1).toDouble();
        longest.push_back(ms);
        if (ms >= worst) {
            worst = ms;
            worstRun = f.value(2).toDouble();
            worstPhase = QString::fromUtf8(head.mid(f[0].size() + f[1].size() + f[2].size() + 3));
            worstPhases = QString::fromUtf8(parts.value(1).trimmed());
        }
        const QByteArray tail = parts.value(2).trimmed();
        const double ran = tail.split(' ').value(0).toDouble();
        mostRuns.push_back(ran);
        if (ran >= mostRun) {
            mostRun = ran;
            mostRunPhase = QString::fromUtf8(tail.mid(tail.indexOf(' ') + 1));
        }
    }
    compared("Longest stretch the window's thread is busy at once, after start-up: connect, 1000 Hz stream, "
             "page switch, language switch, file load, disconnect",
             fmt(worst, 1) + " ms", fmt(frame, 1) + " ms one display frame", fmt(worst / frame, 2) + " x",
             "<= 33 ms", worst <= 33,
             QStringLiteral("worst of %1 runs (median of their longest %2 ms), longest gap between ticks of a 5 ms "
                            "precise timer from the first painted frame on; in the worst, it began in \"%3\" and "
                            "the thread ran %4 ms of it; longest gap by step: %5. The most the thread ran on a "
                            "processor within one gap (the gap less its waits for one): %6 ms, in \"%7\" (median "
                            "of the runs %8 ms)")
                 .arg(runs)
                 .arg(fmt(median(longest), 1))
                 .arg(worstPhase)
                 .arg(fmt(worstRun, 1))
                 .arg(worstPhases)
                 .arg(fmt(mostRun, 1))
                 .arg(mostRunPhase)
                 .arg(fmt(median(mostRuns), 1)));
    return 0;
}

// ---------------------------------------------------------------------------

// Looks at the throttle widget after every event delivered to the window: the
// moment a new value is there is the moment the widget holds it.
class WatchingApp : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        const bool r = QApplication::notify(receiver, event);
        if (watchWidget && receiver == watchWindow && event->type() == QEvent::MetaCall)
            onDelivered();
        return r;
    }

    // A report counts as shown once the widget holds it or a newer one: the
    // worker passes on only the newest report of each read pass.
    void onDelivered()
    {
        const quint16 v = AxisCalibrationWidgetTest::sensor(*watchWidget);
        if (v == last || v == 0 || v > bench::StampedStreamLink::Stamps)
            return;
        last = v;
        const auto now = Clock::now();
        std::lock_guard<std::mutex> lock(arrivals->mutex);
        const uint64_t shown = arrivals->seq[v];
        if (!started) {
            started = true;
            covered = shown;
            return;
        }
        newest.push_back(msSince(arrivals->due[v], now));
        for (uint64_t n = covered + 1; n <= shown; ++n)
            latencies.push_back(msSince(arrivals->due[1 + n % bench::StampedStreamLink::Stamps], now));
        covered = std::max(covered, shown);
    }

    QObject *watchWindow = nullptr;
    AxisCalibrationWidget *watchWidget = nullptr;
    std::shared_ptr<bench::StampedStreamLink::Arrivals> arrivals;
    quint16 last = 0;
    bool started = false;
    uint64_t covered = 0;
    std::vector<double> latencies;   // every report
    std::vector<double> newest;      // the reports the widget was given
};

int latency(WatchingApp &app, int rate, int seconds)
{
    auto arrivals = std::make_shared<bench::StampedStreamLink::Arrivals>();
    auto unit = std::make_shared<SimulatedPedalUnit>();
    unit->setReportRate(0);   // the stamped stream replaces the unit's own
    ConnectedWindow cw(std::make_unique<bench::StampedStreamLink>(makeSimulatedLink(unit), rate, arrivals));
    runLoopFor(500);

    app.arrivals = arrivals;
    app.watchWindow = cw.window.get();
    app.watchWidget = cw.gas;
    size_t generated0;
    {
        std::lock_guard<std::mutex> lock(arrivals->mutex);
        generated0 = arrivals->generated;
    }
    runLoopFor(seconds * 1000);
    app.watchWidget = nullptr;
    size_t generated;
    {
        std::lock_guard<std::mutex> lock(arrivals->mutex);
        generated = arrivals->generated - generated0;
    }
    const std::vector<double> &l = app.latencies;
    const std::vector<double> &g = app.newest;
    row(QStringLiteral("Latency report arrival -> axis widget holds it (or a newer one), %1 Hz").arg(rate),
        QStringLiteral("median %1 ms, p99 %2 ms").arg(fmt(median(l), 2), fmt(percentile(l, 99), 2)),
        QStringLiteral("%1 s, %2 reports; the %3 the worker passed on (newest of each read pass): median %4 ms, p99 %5 ms")
            .arg(seconds)
            .arg(generated)
            .arg(g.size())
            .arg(fmt(median(g), 2), fmt(percentile(g, 99), 2)));
    return 0;
}

// ---------------------------------------------------------------------------

int drag(int runs)
{
    ConnectedWindow cw;
    AxisCalibrationWidget *axis = cw.brake;
    std::vector<double> ms;
    const int x = axis->width() / 2;
    for (int i = 0; i < runs; ++i) {
        const int from = AxisCalibrationWidgetTest::highPinPos(*axis);
        // Vertical axis: the high pin moves up (smaller y) and down in turn.
        const int to = from + (i % 2 ? 6 : -6);
        const uint32_t taken0 = cw.unit->writesTaken();
        TestMouse::press(axis, QPoint(x, from));
        const auto t0 = Clock::now();
        TestMouse::move(axis, QPoint(x, to));
        const quint16 wanted = AxisCalibrationWidgetTest::highPinValue(*axis);
        TestMouse::release(axis, QPoint(x, to));

        // A thread of its own watches the unit, so the figure does not wait for the GUI loop.
        std::atomic<bool> done{false};
        Clock::time_point t1{};
        std::thread watcher([&] {
            while (!done) {
                if (cw.unit->writesTaken() > taken0 && cw.unit->config().brake_high == wanted) {
                    t1 = Clock::now();
                    done = true;
                    return;
                }
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
        });
        const bool ok = spinUntil([&] { return done.load(); }, 10000);
        done = true;
        watcher.join();
        if (!ok || t1 == Clock::time_point{}) {
            std::fprintf(stderr, "drag %d: the unit did not take %u\n", i, wanted);
            return 1;
        }
        ms.push_back(msSince(t0, t1));
        spinUntil([] { return false; }, 30);
    }
    row("Pin drag -> unit has taken the new configuration", QStringLiteral("median %1 ms, p99 %2 ms")
            .arg(fmt(median(ms), 1), fmt(percentile(ms, 99), 1)),
        QStringLiteral("%1 drags of the brake high pin; until the unit adopted the record on write end").arg(runs));
    return 0;
}

// ---------------------------------------------------------------------------

int memory(int seconds)
{
    const QString hold = QString::number(seconds * 1000);
    auto peakMiB = [&](const char *child, const QStringList &args) {
        QByteArray line;
        if (spawnUntil(childPath(child), args, "hwm", &line, (seconds + 60) * 1000) < 0)
            return -1.0;
        return line.mid(4).toDouble() / 1024.0;
    };
    const double bare = peakMiB("bench_child_bare", {"--hold", hold});
    const double idle = peakMiB("bench_child_tool", {"--hold", hold});
    const double streaming = peakMiB("bench_child_tool", {"--simulated", "1000", "--hold", hold});
    if (bare < 0 || idle < 0 || streaming < 0)
        return 1;
    compared("Peak resident memory (VmHWM), unit streaming at 1000 Hz, pedal picture shown", fmt(streaming) + " MiB",
             fmt(bare) + " MiB bare QMainWindow with a label, no OpenGL",
             (streaming >= bare ? "+" : "") + fmt(streaming - bare) + " MiB", "<= +20 MiB",
             streaming - bare <= 20, QStringLiteral("after %1 s running; the tool with no unit: %2 MiB").arg(seconds).arg(fmt(idle)));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s startup|resize|cpu|cpuwindow|cputrace|stalls|latency|drag|memory ARGS\n", argv[0]);
        return 2;
    }
    WatchingApp app(argc, argv);
    const QByteArray what = argv[1];
    auto arg = [&](int i, int fallback) { return argc > i ? std::atoi(argv[i]) : fallback; };
    if (what == "startup")
        return startup(arg(2, 15));
    if (what == "resize")
        return resize(arg(2, 40));
    if (what == "cpu")
        return cpu(arg(2, 100), arg(3, 10));
    if (what == "cpuwindow")
        return cpuWindow(arg(2, 100), arg(3, 10), arg(4, 3), false);
    if (what == "cputrace")
        return cpuWindow(arg(2, 100), arg(3, 10), arg(4, 3), true);
    if (what == "stalls")
        return stalls(arg(2, 5));
    if (what == "latency")
        return latency(app, arg(2, 100), arg(3, 10));
    if (what == "drag")
        return drag(arg(2, 40));
    if (what == "memory")
        return memory(arg(2, 10));
    std::fprintf(stderr, "unknown benchmark %s\n", argv[1]);
    return 2;
}
