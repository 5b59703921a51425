// SPDX-License-Identifier: MIT
// A worker on its own thread, its signals collected on the test thread as the window receives them (queued).
#pragma once

// A test that builds its link from parts of its own (a unit, counters) keeps
// them in a base listed before this one: they are made before the worker and
// outlive its thread.

#include <QObject>
#include <QPair>
#include <QString>
#include <QThread>
#include <QVector>

#include <algorithm>
#include <memory>

#include "device/config_report.h"
#include "device/connectionstate.h"
#include "device/hidlink.h"
#include "device/livereport.h"
#include "device/packets.h"
#include "device/protocol.h"
#include "device/worker.h"
#include "tests/support/patience.h"

// The packets the worker sends while no unit is open.
inline bool isZero(const GamepadPacket &p) { return p.bytes == zeroGamepadPacket().bytes; }
inline bool isZero(const SensorPacket &p) { return p.bytes == zeroSensorPacket().bytes; }

class WorkerHarness {
public:
    // A null link is the worker's own: hidapi.
    explicit WorkerHarness(std::unique_ptr<HidLink> link) : worker(new Worker(std::move(link)))
    {
        worker->moveToThread(&thread);
        QObject::connect(&thread, &QThread::started, worker, &Worker::processData);
        QObject::connect(worker, &Worker::putConnectedDeviceInfo, &window, [this](bool c) { connected << c; });
        QObject::connect(worker, &Worker::putConnectionState, &window,
                         [this](ConnectionState c, const QString &node) { states << qMakePair(c, node); });
        QObject::connect(worker, &Worker::putGamepadPacket, &window, [this](GamepadPacket p) { gamepads << p; });
        QObject::connect(worker, &Worker::putLinkOpened, &window, [this](quint32 n) { linkOpens << n; });
        QObject::connect(worker, &Worker::putSensorPacket, &window, [this](SensorPacket p) { sensors << p; });
        QObject::connect(worker, &Worker::putSensorSamples, &window, [this](SensorSamples s) { samples << s; });
        QObject::connect(worker, &Worker::putOutputSamples, &window, [this](OutputSamples s) { outputs << s; });
        QObject::connect(worker, &Worker::gotConfig, &window, [this](config_report_ c) {
            // Before the test sees the record: its writes are then for this connection.
            if (followRecords && !linkOpens.isEmpty())
                worker->setWriteConnection(linkOpens.last());
            configs << c;
            configsAfterNotice += notConfirmed > 0;
        });
        QObject::connect(worker, &Worker::putConfigUnreadable, &window, [this] { ++unreadable; });
        QObject::connect(worker, &Worker::putChangeNotConfirmed, &window, [this] { ++notConfirmed; });
        QObject::connect(worker, &Worker::putChangeDropped, &window, [this] { ++dropped; });
        QObject::connect(worker, &Worker::putWriteDone, &window, [this] { ++writesDone; });
    }
    ~WorkerHarness()
    {
        stop();
        delete worker;
    }
    WorkerHarness(const WorkerHarness &) = delete;
    WorkerHarness &operator=(const WorkerHarness &) = delete;

    void start() { thread.start(); }
    // Also after an earlier stop, and before a start.
    bool stop()
    {
        worker->requestStop();
        return thread.wait(Patience);
    }

    int nonZeroSensors() const
    {
        return static_cast<int>(
            std::count_if(sensors.begin(), sensors.end(), [](const SensorPacket &p) { return !isZero(p); }));
    }
    bool sawState(ConnectionState state) const
    {
        return std::any_of(states.begin(), states.end(), [state](const auto &s) { return s.first == state; });
    }

    QThread thread;
    Worker *worker;
    QObject window;
    // As the window: writes are for the connection whose record came last.
    // Off, the test says which connection with setWriteConnection itself.
    bool followRecords = true;
    // Each putLinkOpened's connection.
    QVector<quint32> linkOpens;
    QVector<SensorSamples> samples;
    QVector<OutputSamples> outputs;
    QVector<bool> connected;
    // Each state with the node sent along.
    QVector<QPair<ConnectionState, QString>> states;
    QVector<GamepadPacket> gamepads;
    QVector<SensorPacket> sensors;
    QVector<config_report_> configs;
    int unreadable = 0, notConfirmed = 0, dropped = 0, writesDone = 0;
    // Configurations that came after the first not-confirmed notice.
    int configsAfterNotice = 0;
};
