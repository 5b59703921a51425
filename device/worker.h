// SPDX-License-Identifier: MIT
#pragma once
// Owns the connection to the pedal unit and runs the report loop on its own
// thread. setWrite is called directly from the GUI thread; the state it shares
// with the loop is guarded by one mutex.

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
    void putConnectedDeviceInfo(bool connected);
    // Sent with each putConnectedDeviceInfo, just before it; deviceNode names
    // the unit's node when it is there but may not be opened.
    void putConnectionState(ConnectionState state, QString deviceNode);
    void putGamepadPacket(GamepadPacket packet);
    void putSensorPacket(SensorPacket packet);
    void gotConfig(config_report_ config_buff);
    // The unit's record could not be read after several tries; asked again after a reconnect.
    void putConfigUnreadable();
    // A change was given up unconfirmed; the unit's record is being read again.
    void putChangeNotConfirmed();
    // The unit acknowledged every block of the staged write and the write end
    // went out: the unit has taken the record.
    void putWriteDone();

public slots:
    void processData();
    void setWrite(config_report_ config_buff);
    void setDFUmode();
    // Opens a read request, as at connection; thread-safe.
    void requestConfig();

private:
    // Reads everything queued (bounded) and handles it in order; false on a read error.
    bool drainReports(uint8_t *receive);
    // A failed send restarts the write it belonged to; false then.
    bool send(const Report &report);
    void closeLink();
    void linkOpenedNow();
    void openFailed(const OpenFailure &failure);
    bool writeUnderWay();
    // Logs what the protocol did and emits the notices for the window.
    void emitNotices();
    // Waits, waking at once for a stop request.
    void pause(std::chrono::milliseconds duration);

    std::unique_ptr<HidLink> link;
    bool device = false;   // the link is open; loop thread only
    // The open failure last logged, none since the last open; loop thread only.
    std::optional<OpenFailure> loggedFailure;
    // Guards `state` (the staged write, sequence, pending and DFU flags) between
    // setWrite/setDFUmode on the GUI thread and the loop.
    std::mutex mutex;
    LinkState state;
    // Set under stopMutex so a pause cannot miss the wake-up; read without it.
    std::atomic<bool> stopRequested{false};
    std::mutex stopMutex;
    std::condition_variable stopWake;
};
