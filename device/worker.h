// SPDX-License-Identifier: MIT
#pragma once
// Owns the connection to the pedal unit and runs the report loop on its own
// thread. setWrite and setWriteConnection are called directly from the
// caller's thread; the state they share with the loop is guarded by one mutex.

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

#include "device/config_report.h"
#include "device/connectionstate.h"
#include "device/hidlink.h"
#include "device/livereport.h"
#include "device/metatypes.h"
#include "device/packets.h"
#include "device/protocol.h"

class Worker : public QObject {
    Q_OBJECT
public:
    // The link defaults to hidapi (also for a null link); tests and the demo
    // hand in the simulated unit.
    explicit Worker(std::unique_ptr<HidLink> link = makeHidapiLink(), QObject *parent = nullptr);
    ~Worker() override;

    // Thread-safe: wakes the loop from its pause (otherwise it notices within
    // one pass); the loop lets a write under way finish (at most a second),
    // closes the unit, returns and quits the worker's thread, so its owner
    // can wait() for it.
    void requestStop();

signals:
    // Each successful open, numbered from 1, just before its putConnectionState
    // and putConnectedDeviceInfo(true): the records that follow are this
    // connection's, and writes are for it once setWriteConnection says so.
    void putLinkOpened(quint32 connection);
    void putConnectedDeviceInfo(bool connected);
    // Sent with each putConnectedDeviceInfo, just before it; deviceNode names
    // the unit's node when it is there but may not be opened.
    void putConnectionState(ConnectionState state, QString deviceNode);
    // The newest gamepad report of a pass.
    void putGamepadPacket(GamepadPacket packet);
    // Every gamepad report's outputs of a pass, in order; once per pass in
    // which any came, after its putGamepadPacket.
    void putOutputSamples(OutputSamples samples);
    // The newest sensor report of a pass.
    void putSensorPacket(SensorPacket packet);
    // Every sensor report's raw values of a pass, in order; once per pass in
    // which any came, after its putSensorPacket.
    void putSensorSamples(SensorSamples samples);
    // Just before each gotConfig: how many setWrite calls came before the
    // record was read. A later one is not in it, whatever the window sees first.
    void putReadBackOrder(quint32 writesBefore);
    void gotConfig(config_report_ config_buff);
    // The unit's record could not be read after several tries; asked again after a reconnect.
    void putConfigUnreadable();
    // A change was given up unconfirmed; the unit's record is being read again.
    void putChangeNotConfirmed();
    // A change was not written: refused (no unit, or made for another
    // connection than the current one) or cut off by the link closing before
    // the unit took it.
    void putChangeDropped();
    // The attached units changed, or the unit opened is another one. Sent
    // from the loop as the units are listed, about once a second.
    void putUnitChoice(UnitChoice choice);
    // The unit acknowledged every block of the staged write and the write end
    // went out: the unit has taken the record.
    void putWriteDone();

public slots:
    void processData();
    // Thread-safe. Stages the record only while the link is up and the write
    // connection is the current one; otherwise putChangeDropped follows.
    void setWrite(config_report_ config_buff);
    // Thread-safe: the connection whose record the caller has seen, the one
    // its writes are made for; 0 (the default) is none.
    void setWriteConnection(quint32 connection);
    void setDFUmode();
    // Thread-safe: from now on only the unit at `path` is opened (the one
    // open closes first); an unplugged chosen unit is waited for, never
    // replaced by another. Before any choice the first unit that opens is
    // the chosen one.
    void chooseUnit(QString path);
    // Thread-safe, the same by serial number: the unit with `serial`,
    // wherever it is plugged in.
    void chooseSerial(QString serial);
    // Opens a read request, as at connection; thread-safe.
    void requestConfig();

private:
    // Reads everything queued (bounded) and handles it in order; false on a read error.
    bool drainReports(uint8_t *receive);
    // A failed send restarts the write it belonged to; false then.
    bool send(const Report &report);
    void closeLink();
    // Returns the new connection's number.
    quint32 linkOpenedNow();
    void openFailed(const OpenFailure &failure);
    // Opens the chosen unit, or the first that opens and makes it the chosen one.
    bool openUnit();
    // The unit at `path`, or with `serial` where the path is empty.
    void choose(std::string path, std::string serial);
    // Lists the units and tells the window when they or the choice changed.
    void announceUnits(const std::vector<UnitListing> &units);
    bool writeUnderWay();
    // Logs what the protocol did and emits the notices for the window.
    void emitNotices();
    // Waits, waking at once for a stop request.
    void pause(std::chrono::milliseconds duration);

    std::unique_ptr<HidLink> link;
    bool device = false;   // the link is open; loop thread only
    // The open failure last logged, none since the last open; loop thread only.
    std::optional<OpenFailure> loggedFailure;
    // Guards `state` (the staged write, sequence, pending and DFU flags) and
    // `writeConnection` between the caller's thread and the loop.
    std::mutex mutex;
    LinkState state;
    uint32_t writeConnection = 0;
    // Guarded by `mutex` too: the unit chosen, and a switch to it asked for.
    std::string chosenPath;
    std::string chosenSerial; // empty for a unit without one
    std::vector<UnitListing> listedUnits; // as last listed
    bool switchRequested = false;
    // What was told last, and when to list again; loop thread only.
    std::optional<UnitChoice> announced;
    std::chrono::steady_clock::time_point nextListing{};
    bool unitMissing = false; // the chosen unit is not listed

    // Set under stopMutex so a pause cannot miss the wake-up; read without it.
    std::atomic<bool> stopRequested{false};
    std::mutex stopMutex;
    std::condition_variable stopWake;
};
