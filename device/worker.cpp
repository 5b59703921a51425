#include "device/worker.h"

#include <QCoreApplication>
#include <QThread>

#include <optional>

namespace {

constexpr int ReadTimeoutMs = 20;
constexpr std::chrono::milliseconds PassPause{10};
constexpr std::chrono::milliseconds RetryPause{1000};
// A unit streaming at 1000 Hz queues about 25 reports per pass. Twice the
// operating system's queue of 64 is always enough to empty it, and still keeps
// a pass finite should a link never run dry.
constexpr int MaxReportsPerPass = 128;

} // namespace

Worker::Worker(std::unique_ptr<HidLink> link_, QObject *parent)
    : QObject(parent), link(link_ ? std::move(link_) : makeHidapiLink())
{
}

Worker::~Worker()
{
    // Pairs with the end of processData: the link goes after the loop let go of it.
    std::lock_guard<std::mutex> lock(stopMutex);
}

void Worker::requestStop()
{
    {
        std::lock_guard<std::mutex> lock(stopMutex);
        stopRequested = true;
    }
    stopWake.notify_all();
}

void Worker::setWrite(config_report_ config_buff)
{
    std::lock_guard<std::mutex> lock(mutex);
    stageWrite(state, config_buff);
}

void Worker::setDFUmode()
{
    std::lock_guard<std::mutex> lock(mutex);
    state.dfuRequested = true;
}

void Worker::send(const Report &report)
{
    // The result is not examined: a pending block 1 goes out again next pass.
    link->write(report.data(), report.size());
}

void Worker::pause(std::chrono::milliseconds duration)
{
    std::unique_lock<std::mutex> lock(stopMutex);
    stopWake.wait_for(lock, duration, [this] { return stopRequested.load(); });
}

bool Worker::drainReports(uint8_t *receive)
{
    std::optional<GamepadPacket> gamepad;
    std::optional<SensorPacket> sensor;
    bool ok = true;
    for (int i = 0; i < MaxReportsPerPass; ++i) {
        const int n = link->readTimeout(receive, REPORT_SIZE, i == 0 ? ReadTimeoutMs : 0);
        if (n < 0) {
            ok = false;
            break;
        }
        // A time-out leaves the previous report in the buffer; it was handled already.
        if (n == 0)
            break;
        ReportEffect effect;
        {
            std::lock_guard<std::mutex> lock(mutex);
            effect = handleReport(state, receive, static_cast<size_t>(n));
        }
        if (effect.reply)
            send(*effect.reply);
        if (effect.gamepad)
            gamepad = effect.gamepad;
        if (effect.sensor)
            sensor = effect.sensor;
        if (effect.config)
            emit gotConfig(*effect.config);
    }
    // Only the newest live values matter to the window.
    if (gamepad)
        emit putGamepadPacket(*gamepad);
    if (sensor)
        emit putSensorPacket(*sensor);
    return ok;
}

void Worker::processData()
{
    uint8_t receive[REPORT_SIZE] = {};
    uint8_t passCounter = 0;
    while (!stopRequested) {
        if (!device) {
            if (link->open()) {
                device = true;
                emit putConnectedDeviceInfo(true);
            } else {
                emit putGamepadPacket(zeroGamepadPacket());
                emit putSensorPacket(zeroSensorPacket());
                emit putConnectedDeviceInfo(false);
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    state.configRequested = true;
                }
                pause(RetryPause);
                continue;
            }
        }
        if (!drainReports(receive)) {
            link->close();
            device = false;
            continue;
        }
        std::vector<Report> sends;
        {
            std::lock_guard<std::mutex> lock(mutex);
            sends = passSends(state, passCounter);
        }
        for (const Report &r : sends)
            send(r);
        pause(PassPause);
        ++passCounter;
    }
    if (device)
        link->close();
    device = false;
    // Publishes the loop's last use of the link to the destructor, which takes
    // the same lock: QThread::wait orders them too, but invisibly to TSan.
    { std::lock_guard<std::mutex> lock(stopMutex); }
    // Let the worker's thread finish so its owner can wait for it.
    QThread *own = thread();
    if (own == QThread::currentThread() && QCoreApplication::instance()
        && own != QCoreApplication::instance()->thread())
        own->quit();
}
