// The benchmarks. Each prints one or more Markdown table rows; bench/run.sh
// runs them all and writes the table. They measure and never judge.
//
//   korvanta_bench startup RUNS            first painted frame, tool vs bare QMainWindow
//   korvanta_bench resize RUNS             one resize with the connected picture
//   korvanta_bench cpu RATE_HZ SECONDS     CPU while streaming (RATE 0: no unit)
//   korvanta_bench latency RATE_HZ SECONDS report arrival -> axis widget holds it
//   korvanta_bench drag RUNS               pin drag -> unit has taken the configuration
//   korvanta_bench memory SECONDS          peak resident memory

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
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
#include <vector>

#include "benchcommon.h"
#include "device/simulatedunit.h"
#include "tests/support/absentunit.h"
#include "ui/mainthread.h"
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

void row(const QString &what, const QString &figure, const QString &note = QString())
{
    std::printf("| %s | %s | %s |\n", qPrintable(what), qPrintable(figure), qPrintable(note));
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

    explicit ConnectedWindow(std::unique_ptr<HidLink> link = nullptr)
    {
        if (!link)
            link = makeSimulatedLink(unit);
        window = std::make_unique<MainThread>(std::move(link));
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
    row("Start-up to first painted frame, bare QMainWindow", fmt(median(bare)) + " ms",
        QString("median of %1").arg(runs));
    row("Start-up to first painted frame, the tool", fmt(median(tool)) + " ms",
        QString("median of %1; no unit attached").arg(runs));
    row("Start-up ratio tool / bare", fmt(median(tool) / median(bare), 2) + " x", "");
    return 0;
}

// ---------------------------------------------------------------------------

// Decodes the connected picture on every resize of the window, as a label
// without a cached picture would have to.
class DecodeOnResize : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            QPixmap decoded(QStringLiteral(":/Images/new-pic.png"));
            sink += decoded.width();
        }
        return false;
    }

public:
    long sink = 0;
};

std::vector<double> timeResizes(MainThread &w, int runs)
{
    const QSize sizes[2] = {QSize(951, 742), QSize(1280, 900)};
    std::vector<double> ms;
    for (int i = 0; i < runs + 2; ++i) {
        const QSize s = sizes[i % 2];
        const auto t0 = Clock::now();
        w.resize(s);
        spinUntil([&] { return w.size() == s; });
        QCoreApplication::sendPostedEvents();
        w.repaint();
        if (i >= 2)   // the first two warm up caches
            ms.push_back(msSince(t0));
    }
    return ms;
}

int resize(int runs)
{
    ConnectedWindow cw;
    const std::vector<double> cached = timeResizes(*cw.window, runs);
    DecodeOnResize decode;
    cw.window->installEventFilter(&decode);
    const std::vector<double> decoding = timeResizes(*cw.window, runs);
    cw.window->removeEventFilter(&decode);
    row("One resize with the connected picture, the tool (decoded once)", fmt(median(cached), 2) + " ms",
        QString("median of %1, 951x742 <-> 1280x900, relayout + repaint").arg(runs));
    row("One resize, decoding the picture on every resize", fmt(median(decoding), 2) + " ms",
        QString("median of %1").arg(runs));
    row("Resize ratio decoding / tool", fmt(median(decoding) / median(cached), 1) + " x", "");
    return 0;
}

// ---------------------------------------------------------------------------

struct ThreadCpu {
    QString name;
    double seconds;
};

std::vector<ThreadCpu> threadTimes()
{
    std::vector<ThreadCpu> out;
    const long tick = sysconf(_SC_CLK_TCK);
    const pid_t self = getpid();
    for (const QString &tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(tid));
        if (!stat.open(QIODevice::ReadOnly) || !comm.open(QIODevice::ReadOnly))
            continue;
        const QByteArray s = stat.readAll();
        // Fields after the ")" that closes the name: state is field 3, utime 14, stime 15.
        const QList<QByteArray> f = s.mid(s.lastIndexOf(')') + 2).split(' ');
        if (f.size() < 13)
            continue;
        const double secs = (f[11].toDouble() + f[12].toDouble()) / static_cast<double>(tick);
        QString name = QString::fromLocal8Bit(comm.readAll()).trimmed();
        if (tid.toInt() == self)
            name = QStringLiteral("GUI");
        out.push_back({name, secs});
    }
    return out;
}

double processCpuSeconds()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec)
           + static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

int cpu(int rate, int seconds)
{
    std::unique_ptr<MainThread> window;
    std::shared_ptr<SimulatedPedalUnit> unit;
    if (rate > 0) {
        unit = std::make_shared<SimulatedPedalUnit>();
        unit->useScript();
        unit->setReportRate(rate);
        window = std::make_unique<MainThread>(makeSimulatedLink(unit));
    } else {
        window = std::make_unique<MainThread>(std::make_unique<AbsentUnit>());
    }
    window->show();
    runLoopFor(2000);   // settle: connect, first frames

    const auto before = threadTimes();
    const double cpu0 = processCpuSeconds();
    const auto t0 = Clock::now();
    runLoopFor(seconds * 1000);
    const double wall = msSince(t0) / 1000.0;
    const double total = processCpuSeconds() - cpu0;
    const auto after = threadTimes();

    std::map<QString, double> perThread;
    for (const auto &a : after) {
        double b = 0;
        for (const auto &x : before)
            if (x.name == a.name)
                b = x.seconds;
        perThread[a.name] += a.seconds - b;
    }
    double gui = perThread[QStringLiteral("GUI")];
    QStringList split;
    for (const auto &kv : perThread)
        if (kv.second > 0.0005)
            split << QStringLiteral("%1 %2%").arg(kv.first).arg(fmt(100.0 * kv.second / wall));
    const QString what = rate > 0 ? QStringLiteral("CPU, simulated unit streaming at %1 Hz").arg(rate)
                                  : QStringLiteral("CPU, no unit attached");
    row(what, fmt(100.0 * total / wall) + " % of one core",
        QStringLiteral("%1 s; GUI thread %2%; by thread: %3")
            .arg(seconds)
            .arg(fmt(100.0 * gui / wall))
            .arg(split.join(QStringLiteral(", "))));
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
        const quint16 v = AxisCalibrationWidgetTest::sensorValue(*watchWidget);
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

void sendMouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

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
        sendMouse(axis, QEvent::MouseButtonPress, QPoint(x, from), Qt::LeftButton, Qt::LeftButton);
        const auto t0 = Clock::now();
        sendMouse(axis, QEvent::MouseMove, QPoint(x, to), Qt::NoButton, Qt::LeftButton);
        const quint16 wanted = AxisCalibrationWidgetTest::highPinValue(*axis);
        sendMouse(axis, QEvent::MouseButtonRelease, QPoint(x, to), Qt::LeftButton, Qt::NoButton);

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
    struct Case {
        const char *what;
        const char *child;
        QStringList args;
    };
    const Case cases[] = {
        {"Peak memory (VmHWM), bare QMainWindow", "bench_child_bare", {"--hold", hold}},
        {"Peak memory (VmHWM), the tool, no unit", "bench_child_tool", {"--hold", hold}},
        {"Peak memory (VmHWM), the tool, simulated unit at 1000 Hz", "bench_child_tool",
         {"--simulated", "1000", "--hold", hold}},
    };
    for (const Case &c : cases) {
        QByteArray line;
        if (spawnUntil(childPath(c.child), c.args, "hwm", &line, (seconds + 60) * 1000) < 0) {
            std::fprintf(stderr, "%s: no figure\n", c.child);
            return 1;
        }
        const double mib = line.mid(4).toDouble() / 1024.0;
        row(c.what, fmt(mib) + " MiB", QStringLiteral("after %1 s running").arg(seconds));
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s startup|resize|cpu|latency|drag|memory ARGS\n", argv[0]);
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
    if (what == "latency")
        return latency(app, arg(2, 100), arg(3, 10));
    if (what == "drag")
        return drag(arg(2, 40));
    if (what == "memory")
        return memory(arg(2, 10));
    std::fprintf(stderr, "unknown benchmark %s\n", argv[1]);
    return 2;
}
