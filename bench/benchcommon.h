#pragma once
// Pieces the benchmark programs share: statistics, peak memory, a first-frame
// reporter, and a link that stamps each sensor report with the time it
// arrived.

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "device/hidlink.h"
#include "device/protocol.h"
#include "tests/support/forwardinglink.h"
#include "widgets/axiscalibrationwidget.h"

namespace bench {

using Clock = std::chrono::steady_clock;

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

// Prints "painted" once the window's first frame has been painted, then
// optionally keeps the program running and prints its peak memory.
class FirstFrame : public QObject {
public:
    FirstFrame(QWidget *window, int holdMs) : holdMs(holdMs) { window->installEventFilter(this); }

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

// The axis widget's own inspection seam: it names this class as a friend.
class AxisCalibrationWidgetTest {
public:
    static quint16 sensorValue(const AxisCalibrationWidget &w) { return w.sensorValue; }
    static quint16 highPinPos(const AxisCalibrationWidget &w) { return w.highPinPos; }
    static quint16 highPinValue(const AxisCalibrationWidget &w) { return w.highPinValue; }
};
