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
        connect(&thread, &QThread::started, worker, &Worker::processData);
        connect(worker, &Worker::putConnectedDeviceInfo, &window, [&](bool c) { connected << c; });
        connect(worker, &Worker::putGamepadPacket, &window, [&](GamepadPacket p) { gamepads << p; });
        connect(worker, &Worker::putSensorPacket, &window, [&](SensorPacket p) { sensors << p; });
        thread.start();

        QTRY_VERIFY_WITH_TIMEOUT(connected.size() >= 2, 20000);
        QVERIFY(!connected.contains(true));
        QVERIFY(!gamepads.isEmpty() && !sensors.isEmpty());
        for (const GamepadPacket &p : gamepads)
            QVERIFY(p.bytes == zeroGamepadPacket().bytes);
        for (const SensorPacket &p : sensors)
            QVERIFY(p.bytes == zeroSensorPacket().bytes);

        worker->requestStop();
        QVERIFY(thread.wait(20000));
        delete worker;
    }
};

QTEST_GUILESS_MAIN(TestHidapiLink)
#include "tst_hidapi.moc"
