// SPDX-License-Identifier: MIT
// The worker over the real hidapi link on a machine with no pedal unit.

#include <QtTest>

#include "device/metatypes.h"
#include "device/protocol.h"
#include "device/worker.h"
#include "tests/support/workerharness.h"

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
        WorkerHarness h(nullLink ? nullptr : makeHidapiLink());
        h.start();

        QTRY_VERIFY_WITH_TIMEOUT(h.connected.size() >= 2, 20000);
        QVERIFY(!h.connected.contains(true));
        // Nothing attached is told apart from an attached unit that may not be opened.
        QVERIFY(!h.states.isEmpty());
        for (const auto &state : h.states)
            QCOMPARE(state.first, ConnectionState::Absent);
        QVERIFY(!h.gamepads.isEmpty() && !h.sensors.isEmpty());
        for (const GamepadPacket &p : h.gamepads)
            QVERIFY(isZero(p));
        for (const SensorPacket &p : h.sensors)
            QVERIFY(isZero(p));

        QVERIFY(h.stop());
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
