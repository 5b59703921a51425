// SPDX-License-Identifier: MIT
#pragma once
// Pieces the benchmark programs share: statistics, peak memory, a first-frame
// reporter, and a link that stamps each sensor report with the time it
// arrived.

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "device/hidlink.h"
#include "device/protocol.h"
#include "device/simulatedunit.h"
#include "tests/support/forwardinglink.h"
#include "widgets/axiscalibrationwidget.h"

namespace bench {

using Clock = std::chrono::steady_clock;

// The tool's window size; the reference programs use the same.
const QSize WindowSize(951, 742);

inline double msSince(Clock::time_point t0, Clock::time_point t1 = Clock::now())
{
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

// Nearest-rank percentile, p in 0..100.
inline double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    size_t rank = static_cast<size_t>(p / 100.0 * static_cast<double>(v.size()) + 0.999999);
    rank = std::max<size_t>(1, std::min(rank, v.size()));
    return v[rank - 1];
}

inline double median(const std::vector<double> &v) { return percentile(v, 50); }

// Peak resident set of this process, in KiB (VmHWM).
inline long peakRssKiB()
{
    FILE *f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            kib = std::strtol(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return kib;
}

// CPU seconds used so far by each thread of this process, by thread name
// (the main thread is "GUI").
inline std::map<QString, double> threadCpuSeconds()
{
    std::map<QString, double> out;
    const long tick = sysconf(_SC_CLK_TCK);
    const pid_t self = getpid();
    for (const QString &tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(tid));
        if (!stat.open(QIODevice::ReadOnly) || !comm.open(QIODevice::ReadOnly))
            continue;
        const QByteArray s = stat.readAll();
        // Fields after the ")" that closes the name: utime is field 14, stime 15.
        const QList<QByteArray> f = s.mid(s.lastIndexOf(')') + 2).split(' ');
        if (f.size() < 13)
            continue;
        const double secs = (f[11].toDouble() + f[12].toDouble()) / static_cast<double>(tick);
        const QString name = tid.toInt() == self ? QStringLiteral("GUI") : QString::fromLocal8Bit(comm.readAll()).trimmed();
        out[name] += secs;
    }
    return out;
}

// Nanoseconds the thread `tid` of this process has run on a processor
// (schedstat's first field: exact, where stat counts in clock ticks), or -1.
inline long long threadRunNs(pid_t tid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%d/schedstat", static_cast<int>(tid));
    FILE *f = std::fopen(path, "r");
    if (!f)
        return -1;
    long long ns = -1;
    if (std::fscanf(f, "%lld", &ns) != 1)
        ns = -1;
    std::fclose(f);
    return ns;
}

// CPU seconds of one thread from /proc/self/task/TID/stat (utime + stime).
inline double threadStatSeconds(pid_t tid)
{
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray s = stat.readAll();
    const QList<QByteArray> f = s.mid(s.lastIndexOf(')') + 2).split(' ');
    if (f.size() < 13)
        return -1;
    return (f[11].toDouble() + f[12].toDouble()) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Where pedal `i` (0 throttle, 1 brake, 2 clutch) stands `ms` into a run with
// every pedal moving: each pressed and released over two seconds, a third of
// a stroke behind the one before. The tool's unit and the plain bars follow it.
inline uint16_t movingPedal(int64_t ms, size_t i)
{
    constexpr int rest = 200, full = 3900, stroke = 2000;
    const int within = static_cast<int>((ms + static_cast<int64_t>(i) * stroke / 3) % stroke);
    const int travel = within < stroke / 2 ? within : stroke - within;
    return static_cast<uint16_t>(rest + (full - rest) * travel / (stroke / 2));
}

// Moves every pedal of a simulated unit along movingPedal() from a thread of
// its own (not the window's), once a millisecond, until destroyed.
class MovingPedals {
public:
    explicit MovingPedals(std::shared_ptr<SimulatedPedalUnit> unit)
        : thread([this, unit = std::move(unit)] {
              const auto t0 = Clock::now();
              while (!stop) {
                  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count();
                  unit->setPedals(movingPedal(ms, 0), movingPedal(ms, 1), movingPedal(ms, 2));
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          })
    {
    }
    ~MovingPedals()
    {
        stop = true;
        thread.join();
    }

private:
    std::atomic<bool> stop{false};
    std::thread thread;
};

inline double processCpuSeconds()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec)
           + static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

// After settleMs of running, measures the whole process's CPU over ms of
// wall time and prints "cpu PERCENT_OF_ONE_CORE GUI_THREAD_PERCENT
// GUI_THREAD_STAT_PERCENT by-thread-split", then exits. The window's thread
// is the main thread; its share is read from schedstat (and, for comparison,
// from stat's clock ticks).
inline void measureCpuThenExit(QObject *context, int settleMs, int ms)
{
    QTimer::singleShot(settleMs, context, [context, ms] {
        auto before = std::make_shared<std::map<QString, double>>(threadCpuSeconds());
        const double cpu0 = processCpuSeconds();
        const long long gui0 = threadRunNs(getpid());
        const double guiStat0 = threadStatSeconds(getpid());
        const auto t0 = Clock::now();
        QTimer::singleShot(ms, context, [before, cpu0, gui0, guiStat0, t0] {
            const double wall = msSince(t0) / 1000.0;
            const double total = processCpuSeconds() - cpu0;
            const double gui = static_cast<double>(threadRunNs(getpid()) - gui0) / 1e9;
            const double guiStat = threadStatSeconds(getpid()) - guiStat0;
            QStringList split;
            for (const auto &kv : threadCpuSeconds()) {
                const double used = kv.second - (before->count(kv.first) ? before->at(kv.first) : 0.0);
                if (used > 0.0005)
                    split << QStringLiteral("%1 %2%").arg(kv.first).arg(100.0 * used / wall, 0, 'f', 1);
            }
            std::printf("cpu %.2f %.3f %.2f %s\n", 100.0 * total / wall, 100.0 * gui / wall, 100.0 * guiStat / wall,
                        qPrintable(split.join(QStringLiteral(", "))));
            std::fflush(stdout);
            std::_Exit(0);
        });
    });
}

// Prints "painted" once the window's first frame has been painted (and
// calls `painted`), then, unless holdMs is negative, keeps the program
// running for holdMs and prints its peak memory.
class FirstFrame : public QObject {
public:
    FirstFrame(QWidget *window, int holdMs, std::function<void()> painted = nullptr)
        : holdMs(holdMs), painted(std::move(painted))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            watched->removeEventFilter(this);
            // Runs after the paint event (and with it the whole frame) is done.
            QTimer::singleShot(0, this, [this] {
                std::printf("painted\n");
                std::fflush(stdout);
                if (painted)
                    painted();
                if (holdMs < 0)
                    return;
                QTimer::singleShot(holdMs, this, [] {
                    std::printf("hwm %ld\n", peakRssKiB());
                    std::fflush(stdout);
                    std::_Exit(0);
                });
            });
        }
        return false;
    }

private:
    bool seen = false;
    int holdMs;
    std::function<void()> painted;
};

// Wraps a link and puts a stream of numbered sensor reports of its own in
// front of it: report n is due at start + n / rate and counts as arrived at
// that moment, whether or not the reader was waiting (as the operating system
// queues reports for a reader that is asleep). Its throttle value is
// 1 + n % Stamps, so the receiving side can tell which report it shows.
class StampedStreamLink : public ForwardingLink {
public:
    static constexpr uint16_t Stamps = 4000;   // throttle values in use, all on the scale
    static_assert(Stamps <= FULL_SCALE, "stamps are sensor values");

    struct Arrivals {
        std::mutex mutex;
        std::vector<Clock::time_point> due;   // by throttle value
        std::vector<uint64_t> seq;            // report number, by throttle value
        size_t generated = 0;
    };

    StampedStreamLink(std::unique_ptr<HidLink> inner, int rateHz, std::shared_ptr<Arrivals> arrivals)
        : ForwardingLink(std::move(inner)), period(std::chrono::nanoseconds(1000000000LL / rateHz)),
          arrivals(std::move(arrivals))
    {
        this->arrivals->due.assign(Stamps + 1, Clock::time_point{});
        this->arrivals->seq.assign(Stamps + 1, 0);
    }

    bool open() override
    {
        const bool ok = inner->open();
        if (ok) {
            next = Clock::now() + period;
            n = 0;
        }
        return ok;
    }

    int readTimeout(uint8_t *buffer, size_t length, int milliseconds) override
    {
        const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
        for (;;) {
            const auto now = Clock::now();
            if (now >= next)
                return emitDue(buffer, length);
            const auto until = std::min(deadline, next);
            const int wait = now >= until ? 0
                                          : static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                                 until - now + std::chrono::microseconds(999))
                                                                 .count());
            const int r = inner->readTimeout(buffer, length, std::min(wait, milliseconds));
            if (r != 0)
                return r;
            if (Clock::now() >= deadline && Clock::now() < next)
                return 0;
        }
    }

private:
    int emitDue(uint8_t *buffer, size_t length)
    {
        Report r{};
        r[0] = REPORT_DEVICE;
        r[1] = DEV_SENSORS;
        const uint16_t value = static_cast<uint16_t>(1 + n % Stamps);
        putLe16(&r[2], value);
        putLe16(&r[4], 2000);
        putLe16(&r[6], 2000);
        {
            std::lock_guard<std::mutex> lock(arrivals->mutex);
            arrivals->due[value] = next;
            arrivals->seq[value] = n;
            ++arrivals->generated;
        }
        ++n;
        next += period;
        const size_t count = std::min(length, r.size());
        std::memcpy(buffer, r.data(), count);
        return static_cast<int>(count);
    }

    std::chrono::nanoseconds period;
    std::shared_ptr<Arrivals> arrivals;
    Clock::time_point next{};
    uint64_t n = 0;
};

} // namespace bench
