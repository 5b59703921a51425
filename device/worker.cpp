// SPDX-License-Identifier: MIT
#include "device/worker.h"

#include <algorithm>

#include "device/devicelog.h"

#include <QCoreApplication>
#include <QThread>

#include <optional>
#include <thread>

namespace {

constexpr int ReadTimeoutMs = 20;
constexpr std::chrono::milliseconds PassPause{10};
constexpr std::chrono::milliseconds RetryPause{1000};
// How long a stop waits for a write under way to finish: the user's last edit.
constexpr std::chrono::milliseconds CloseGrace{1000};
// A unit streaming at 1000 Hz queues about 25 reports per pass. Twice the
// operating system's queue of 64 is always enough to empty it, and still keeps
// a pass finite should a link never run dry.
constexpr int MaxReportsPerPass = 128;
// How often the units are listed while one is open. Listing walks the
// system's device tree, so not every second.
constexpr std::chrono::seconds UnitListingPause{5};

// The protocol stays free of Qt: it records what it did, the worker logs it.
void logEvents(const LinkEvents &events, const LinkNotices &notices)
{
    if (events.readBacksRetried)
        qCInfo(lcDevice, "read-back failed (%d in a row); the unit's record is read again", events.failedReads);
    if (events.writesRestarted)
        qCInfo(lcDevice, "write restarted (restart %d of %d, sequence %d)", events.writeRestarts, WRITE_RESTARTS,
               events.writeSequence);
    if (events.writesRefused)
        qCInfo(lcDevice, "change not written: no unit, or made for another connection than the current one");
    if (events.writesCutOff)
        qCInfo(lcDevice, "change not written: the link closed before the unit took it");
    if (events.readBacksLostToWrite)
        qCInfo(lcDevice, "read-back overlapped a write; the unit's record is asked for again after it");
    if (notices.changeNotConfirmed)
        qCInfo(lcDevice, "write given up unconfirmed after %d restarts; the unit's record is read again",
               WRITE_RESTARTS);
    if (notices.configUnreadable)
        qCInfo(lcDevice, "read-back failed %d times in a row; not asked again until the unit is reconnected",
               READBACK_ATTEMPTS);
}

} // namespace

Worker::Worker(std::unique_ptr<HidLink> link_, QObject *parent)
    : QObject(parent), link(link_ ? std::move(link_) : makeHidapiLink())
{
    // Nothing is staged before the first open.
    linkClosed(state);
}

Worker::~Worker()
{
    // Pairs with the end of processData: the link goes after the loop let go of it.
    std::lock_guard<std::mutex> lock(stopMutex);
}

void Worker::requestStop()
{
    // Notified under the lock: the loop may end at once and the worker be
    // deleted on its thread, and the destructor waits for this lock.
    std::lock_guard<std::mutex> lock(stopMutex);
    stopRequested = true;
    stopWake.notify_all();
}

void Worker::setWrite(config_report_ config_buff)
{
    // A refusal is told from the loop's thread, with the other notices.
    std::lock_guard<std::mutex> lock(mutex);
    stageWrite(state, config_buff, writeConnection);
}

void Worker::setWriteConnection(quint32 connection)
{
    std::lock_guard<std::mutex> lock(mutex);
    writeConnection = connection;
}

void Worker::setDFUmode()
{
    std::lock_guard<std::mutex> lock(mutex);
    state.dfuRequested = true;
}

void Worker::requestConfig()
{
    qCInfo(lcDevice, "the unit's record is asked for again");
    std::lock_guard<std::mutex> lock(mutex);
    requestReadBack(state);
}

bool Worker::send(const Report &report)
{
    if (link->write(report.data(), report.size()) >= 0)
        return true;
    qCDebug(lcDevice, "sending report %02x %02x failed", report[0], report[1]);
    std::lock_guard<std::mutex> lock(mutex);
    sendFailed(state, report);
    return false;
}

void Worker::closeLink()
{
    link->close();
    device = false;
    std::lock_guard<std::mutex> lock(mutex);
    linkClosed(state);
}

bool Worker::writeUnderWay()
{
    std::lock_guard<std::mutex> lock(mutex);
    return writeInProgress(state);
}

quint32 Worker::linkOpenedNow()
{
    device = true;
    quint32 connection = 0;
    {
        std::lock_guard<std::mutex> lock(mutex);
        linkOpened(state);
        connection = state.connection;
    }
    loggedFailure.reset();
    qCInfo(lcDevice, "pedal unit opened (connection %u)", connection);
    return connection;
}

void Worker::openFailed(const OpenFailure &failure)
{
    // The open is retried every second: only a new streak or a new reason is logged.
    if (loggedFailure && loggedFailure->kind == failure.kind && loggedFailure->path == failure.path)
        return;
    loggedFailure = failure;
    if (failure.kind == OpenFailure::Kind::NoAccess)
        qCInfo(lcDevice, "pedal unit found, but opening %s was refused",
               failure.path.empty() ? "it" : failure.path.c_str());
    else
        qCInfo(lcDevice, "no pedal unit found; retrying every second");
}

void Worker::emitNotices()
{
    LinkNotices notices;
    LinkEvents events;
    {
        std::lock_guard<std::mutex> lock(mutex);
        notices = takeNotices(state);
        events = takeEvents(state);
    }
    logEvents(events, notices);
    // Unreadable last: it is what the window must show when both come.
    if (notices.changeDropped)
        emit putChangeDropped();
    if (notices.changeNotConfirmed)
        emit putChangeNotConfirmed();
    if (notices.configUnreadable)
        emit putConfigUnreadable();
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
    SensorSamples samples;
    OutputSamples outputs;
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
        // A write end the link refused never reached the unit: no confirmation.
        const bool sent = effect.reply && send(*effect.reply);
        if (sent && effect.writeDone)
            emit putWriteDone();
        if (effect.gamepad) {
            gamepad = effect.gamepad;
            if (const auto out = gamepadOutputs(*effect.gamepad))
                outputs.outputs.push_back(*out);
        }
        if (effect.sensor) {
            sensor = effect.sensor;
            if (const auto raw = sensorValues(*effect.sensor))
                samples.raw.push_back(*raw);
        }
        if (effect.config) {
            emit putReadBackOrder(effect.writesBefore);
            emit gotConfig(*effect.config);
        }
    }
    // Only the newest live values matter to the window.
    if (gamepad)
        emit putGamepadPacket(*gamepad);
    if (sensor)
        emit putSensorPacket(*sensor);
    // Calibration and traces need every value, not just the newest.
    if (!outputs.outputs.empty())
        emit putOutputSamples(std::move(outputs));
    if (!samples.raw.empty())
        emit putSensorSamples(std::move(samples));
    return ok;
}

void Worker::chooseUnit(QString path)
{
    choose(path.toStdString(), std::string());
}

void Worker::chooseSerial(QString serial)
{
    choose(std::string(), serial.toStdString());
}

void Worker::choose(std::string path, std::string serial)
{
    std::lock_guard<std::mutex> lock(mutex);
    // A listed unit gives the other half: its serial number, or its node.
    for (const UnitListing &unit : listedUnits) {
        if (!path.empty() && unit.path == path)
            serial = unit.serial;
        else if (path.empty() && unit.serial == serial)
            path = unit.path;
    }
    if (path == chosenPath && serial == chosenSerial)
        return;
    chosenPath = std::move(path);
    chosenSerial = std::move(serial);
    switchRequested = true;
}

void Worker::announceUnits(const std::vector<UnitListing> &units)
{
    UnitChoice choice;
    choice.units = units;
    {
        std::lock_guard<std::mutex> lock(mutex);
        listedUnits = units;
        choice.chosen = chosenPath.empty() ? chosenSerial : chosenPath;
    }
    if (announced && announced->units == choice.units && announced->chosen == choice.chosen)
        return;
    announced = choice;
    emit putUnitChoice(choice);
}

bool Worker::openUnit()
{
    const std::vector<UnitListing> units = link->listUnits();
    std::string wanted;
    std::string wantedSerial;
    {
        std::lock_guard<std::mutex> lock(mutex);
        wanted = chosenPath;
        wantedSerial = chosenSerial;
    }
    unitMissing = false;
    bool opened = false;
    if (!wanted.empty() || !wantedSerial.empty()) {
        // The chosen unit, found by its serial number where it has one (it
        // may come back under another node), and waited for while it is
        // not listed: another unit is never taken in its place.
        const auto chosen = std::find_if(units.begin(), units.end(), [&](const UnitListing &unit) {
            return (!wanted.empty() && unit.path == wanted) || (!wantedSerial.empty() && unit.serial == wantedSerial);
        });
        unitMissing = chosen == units.end();
        opened = !unitMissing && link->openPath(chosen->path);
        if (opened && chosen->path != wanted) {
            std::lock_guard<std::mutex> lock(mutex);
            chosenPath = chosen->path;
        }
    } else if (units.size() < 2) {
        // One unit, or a link that cannot list its units: nothing to choose.
        opened = link->open();
    } else {
        // Several: the first that opens is the chosen one from now on.
        for (const UnitListing &unit : units) {
            if (link->openPath(unit.path)) {
                std::lock_guard<std::mutex> lock(mutex);
                chosenPath = unit.path;
                chosenSerial = unit.serial;
                opened = true;
                break;
            }
        }
    }
    announceUnits(units);
    nextListing = std::chrono::steady_clock::now() + UnitListingPause;
    return opened;
}

void Worker::processData()
{
    uint8_t receive[REPORT_SIZE] = {};
    uint8_t passCounter = 0;
    std::optional<std::chrono::steady_clock::time_point> stopBy;
    for (;;) {
        if (stopRequested) {
            if (!stopBy)
                stopBy = std::chrono::steady_clock::now() + CloseGrace;
            if (!device || !writeUnderWay() || std::chrono::steady_clock::now() >= *stopBy)
                break;
        }
        bool switchNow = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            std::swap(switchNow, switchRequested);
        }
        if (switchNow && device) {
            qCInfo(lcDevice, "another pedal unit was chosen; closed this one");
            closeLink();
            emitNotices();
            emit putConnectionState(ConnectionState::Absent, QString());
            emit putConnectedDeviceInfo(false);
        }
        // A unit plugged in beside the open one shows in the window's choice.
        if (device && std::chrono::steady_clock::now() >= nextListing) {
            nextListing = std::chrono::steady_clock::now() + UnitListingPause;
            announceUnits(link->listUnits());
        }
        if (!device) {
            if (openUnit()) {
                emit putLinkOpened(linkOpenedNow());
                emit putConnectionState(ConnectionState::Connected, QString());
                emit putConnectedDeviceInfo(true);
            } else {
                const OpenFailure failure = unitMissing ? OpenFailure{} : link->lastOpenFailure();
                openFailed(failure);
                if (failure.kind == OpenFailure::Kind::NoAccess)
                    emit putConnectionState(ConnectionState::NoAccess, QString::fromStdString(failure.path));
                else
                    emit putConnectionState(ConnectionState::Absent, QString());
                emit putGamepadPacket(zeroGamepadPacket());
                emit putSensorPacket(zeroSensorPacket());
                emit putConnectedDeviceInfo(false);
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    linkClosed(state);
                }
                // Writes refused while no unit is there.
                emitNotices();
                pause(RetryPause);
                continue;
            }
        }
        const bool readOk = drainReports(receive);
        emitNotices();
        if (!readOk) {
            qCInfo(lcDevice, "reading from the pedal unit failed; closed it");
            closeLink();
            // A write cut off is told before the next connection's signals.
            emitNotices();
            continue;
        }
        std::vector<Report> sends;
        {
            std::lock_guard<std::mutex> lock(mutex);
            sends = passSends(state, passCounter);
        }
        for (const Report &r : sends)
            send(r);
        emitNotices();
        // While a stop waits for the last write, the passes keep their pace.
        if (stopBy)
            std::this_thread::sleep_for(PassPause);
        else
            pause(PassPause);
        ++passCounter;
    }
    if (device) {
        closeLink();
        emitNotices();
    }
    // Publishes the loop's last use of the link to the destructor, which takes
    // the same lock: QThread::wait orders them too, but invisibly to TSan.
    { std::lock_guard<std::mutex> lock(stopMutex); }
    // Let the worker's thread finish so its owner can wait for it.
    QThread *own = thread();
    if (own == QThread::currentThread() && QCoreApplication::instance()
        && own != QCoreApplication::instance()->thread())
        own->quit();
}
