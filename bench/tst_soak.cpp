// SPDX-License-Identifier: MIT
// Unplugs and replugs simulated pedal units over and over while the real
// worker loop runs against them: every replug must bring the unit's current
// configuration to the receiver, live reports must flow again, and every
// worker must stop when asked. Under the sanitizer builds LSan checks that
// nothing leaks. Several units run at once so the cycles (each waits out the
// worker's open retry) fit the test's time.

#include <QtTest>

#include <QThread>

#include <memory>
#include <vector>

#include "device/metatypes.h"
#include "device/protocol.h"
#include "device/simulatedunit.h"
#include "device/worker.h"
#include "tests/device/cases.h"

namespace {

int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

// A configuration that tells cycle n of unit u from every other one.
config_report_ markedConfig(int unit, int cycle)
{
    config_report_ c = SimulatedPedalUnit::factoryConfig();
    c.gas_low = static_cast<uint16_t>(cycle % 2000);
    c.brake_low = static_cast<uint16_t>(unit);
    c.clutch_high = static_cast<uint16_t>(FULL_SCALE - cycle % 2000);
    c.curve_3[7] = static_cast<uint16_t>((unit * 131 + cycle) % (FULL_SCALE + 1));
    c.gas_smoothing = static_cast<uint8_t>(cycle % 3);
    return c;
}

// One unit, its worker thread, and the receiving end of the worker's signals.
class Rig : public QObject {
public:
    enum class Phase { WaitConfig, WaitLive, Unplugged, Replugged, Done };

    Rig(int index, int cycles) : index(index), cycles(cycles), unit(std::make_shared<SimulatedPedalUnit>())
    {
        unit->setConfig(markedConfig(index, 0));
        expected = unit->config();
        worker = new Worker(makeSimulatedLink(unit));
        worker->moveToThread(&thread);
        connect(&thread, &QThread::started, worker, &Worker::processData);
        connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        connect(worker, &Worker::putConnectedDeviceInfo, this, &Rig::onConnected);
        connect(worker, &Worker::gotConfig, this, &Rig::onConfig);
        connect(worker, &Worker::putSensorPacket, this, &Rig::onSensors);
        thread.start();
    }

    ~Rig() override { stop(); }

    bool stop()
    {
        if (thread.isRunning()) {
            worker->requestStop();
            thread.quit();
            return thread.wait(30000);
        }
        return true;
    }

    void onConnected(bool connected)
    {
        if (connected || phase != Phase::Unplugged)
            return;
        // The worker has seen the unit gone; change what it stores and plug it in.
        ++cycle;
        unit->setConfig(markedConfig(index, cycle));
        expected = unit->config();
        phase = Phase::Replugged;
        unit->replug();
    }

    void onConfig(config_report_ c)
    {
        if (phase != Phase::WaitConfig && phase != Phase::Replugged)
            return;
        if (!cases::sameBytes(c, expected)) {
            ++wrongConfigs;
            return;
        }
        ++configsRead;
        phase = Phase::WaitLive;
    }

    // A streamed report of the open connection (the packets sent while no unit
    // is there are all zeros) ends the cycle.
    void onSensors(SensorPacket p)
    {
        if (phase != Phase::WaitLive || p.bytes[0] != REPORT_DEVICE || p.bytes[1] != DEV_SENSORS)
            return;
        if (le32(&p.bytes[SimulatedPedalUnit::TickByte]) == 0)
            return;
        if (cycle == cycles) {
            phase = Phase::Done;
            return;
        }
        phase = Phase::Unplugged;
        unit->unplug();
    }

    const int index;
    const int cycles;
    std::shared_ptr<SimulatedPedalUnit> unit;
    QThread thread;
    Worker *worker = nullptr;
    config_report_ expected{};
    Phase phase = Phase::WaitConfig;
    int cycle = 0;
    int configsRead = 0;
    int wrongConfigs = 0;
};

} // namespace

class tst_Soak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { registerDeviceMetaTypes(); }

    void unplugReplugCycles()
    {
        const int rigs = envInt("KORVANTA_SOAK_UNITS", 20);
        const int cycles = envInt("KORVANTA_SOAK_CYCLES", 50);   // per unit; 20 x 50 = 1000

        std::vector<std::unique_ptr<Rig>> all;
        for (int i = 0; i < rigs; ++i)
            all.push_back(std::make_unique<Rig>(i, cycles));

        auto finished = [&] {
            for (const auto &r : all)
                if (r->phase != Rig::Phase::Done)
                    return false;
            return true;
        };
        // Each cycle takes about one open retry; the bound only catches a hang.
        QTRY_VERIFY_WITH_TIMEOUT(finished(), (cycles + 10) * 6000);

        for (const auto &r : all) {
            QVERIFY2(r->stop(), qPrintable(QString("worker %1 did not stop").arg(r->index)));
            QCOMPARE(r->wrongConfigs, 0);
            // The start-up read and one read after every replug.
            QCOMPARE(r->configsRead, cycles + 1);
            QCOMPARE(r->unit->openCount(), static_cast<uint32_t>(cycles + 1));
            QVERIFY(!r->unit->isOpen());
        }
    }
};

QTEST_GUILESS_MAIN(tst_Soak)
#include "tst_soak.moc"
