// SPDX-License-Identifier: MIT
// The worker over the real hidapi link on a machine with no pedal unit.

#include <QtTest>

#include "device/metatypes.h"
#include "device/protocol.h"
#include "device/worker.h"

class TestHidapiLink : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerDeviceMetaTypes(); }

    void noUnitMeansNotConnectedAndZeros_data()
    {
        QTest::addColumn<bool>("nullLink");
        QTest::newRow("default link") << false;
        QTest::newRow("null link falls back to hidapi") << true;
    }
    void noUnitMeansNotConnectedAndZeros()
    {
        QFETCH(bool, nullLink);
        QThread thread;
        auto *worker = nullLink ? new Worker(nullptr) : new Worker();
        worker->moveToThread(&thread);
        QObject window;
        QVector<bool> connected;
        QVector<GamepadPacket> gamepads;
        QVector<SensorPacket> sensors;
        QVector<ConnectionState> states;
        connect(worker, &Worker::putConnectionState, &window, [&](ConnectionState c, QString) { states << c; });
        connect(&thread, &QThread::started, worker, &Worker::processData);
        connect(worker, &Worker::putConnectedDeviceInfo, &window, [&](bool c) { connected << c; });
        connect(worker, &Worker::putGamepadPacket, &window, [&](GamepadPacket p) { gamepads << p; });
        connect(worker, &Worker::putSensorPacket, &window, [&](SensorPacket p) { sensors << p; });
        thread.start();

        QTRY_VERIFY_WITH_TIMEOUT(connected.size() >= 2, 20000);
        QVERIFY(!connected.contains(true));
        // Nothing attached is told apart from an attached unit that may not be opened.
        QVERIFY(!states.isEmpty());
        for (ConnectionState c : states)
            QCOMPARE(c, ConnectionState::Absent);
        QVERIFY(!gamepads.isEmpty() && !sensors.isEmpty());
        for (const GamepadPacket &p : gamepads)
            QVERIFY(p.bytes == zeroGamepadPacket().bytes);
        for (const SensorPacket &p : sensors)
            QVERIFY(p.bytes == zeroSensorPacket().bytes);

        worker->requestStop();
        QVERIFY(thread.wait(20000));
        delete worker;
    }

    void noUnitIsNotFound()
    {
        const std::unique_ptr<HidLink> link = makeHidapiLink();
        QVERIFY(!link->open());
        QCOMPARE(int(link->lastOpenFailure().kind), int(OpenFailure::Kind::NotFound));
        QVERIFY(link->lastOpenFailure().path.empty());
    }
};

QTEST_GUILESS_MAIN(TestHidapiLink)
#include "tst_hidapi.moc"
