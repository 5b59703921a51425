// SPDX-License-Identifier: MIT
// The worker on its own thread against the simulated pedal unit.

#include <QtTest>

#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <utility>

#include "device/configfilecheck.h"
#include "device/metatypes.h"
#include "device/protocol.h"
#include "device/simulatedunit.h"
#include "device/worker.h"
#include "tests/device/cases.h"
#include "tests/support/forwardinglink.h"
#include "tests/support/patience.h"
#include "tests/support/workerharness.h"

namespace {

// Every write call the worker makes, whether or not the link is open.
struct WriteLog {
    std::mutex mutex;
    std::vector<Report> writes;
    // This many read requests are logged but never reach the unit, as if lost.
    int readRequestsToLose = 0;
    // The unit's newest tick when the worker's latest pass began reading (the
    // only read that waits); set on the worker thread.
    std::shared_ptr<SimulatedPedalUnit> unit;
    std::atomic<uint32_t> passStartTick{0};
    // Run once on the worker thread, as the caller's thread would race it at
    // the worst moment: just before a send with this code goes to the unit,
    // or once a read hands over a report with it, before the worker handles it.
    std::function<void()> hook;
    uint8_t hookCode = 0;
    bool hookOnRead = false;

    void arm(uint8_t code, bool onRead, std::function<void()> f)
    {
        std::lock_guard<std::mutex> lock(mutex);
        hookCode = code;
        hookOnRead = onRead;
        hook = std::move(f);
    }
    // Called outside the lock: the hook takes the worker's.
    std::function<void()> takeHook(uint8_t code, bool onRead)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!hook || code != hookCode || onRead != hookOnRead)
            return {};
        return std::exchange(hook, {});
    }
    bool hookRan()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return !hook;
    }

    std::vector<Report> snapshot()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return writes;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(mutex);
        writes.clear();
    }
    int count(uint8_t code)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return static_cast<int>(std::count_if(writes.begin(), writes.end(),
                                              [code](const Report &r) { return r[1] == code; }));
    }
};

class RecordingLink : public ForwardingLink {
public:
    RecordingLink(std::unique_ptr<HidLink> inner, std::shared_ptr<WriteLog> log)
        : ForwardingLink(std::move(inner)), log(std::move(log))
    {
    }
    int readTimeout(uint8_t *buffer, size_t length, int ms) override
    {
        if (ms > 0 && log->unit)
            log->passStartTick = log->unit->currentTick();
        const int n = inner->readTimeout(buffer, length, ms);
        if (n >= 2 && buffer[0] == REPORT_DEVICE)
            if (const auto hook = log->takeHook(buffer[1], true))
                hook();
        return n;
    }
    int write(const uint8_t *report, size_t length) override
    {
        if (length >= 2 && report[0] == REPORT_HOST)
            if (const auto hook = log->takeHook(report[1], false))
                hook();
        {
            Report r{};
            std::memcpy(r.data(), report, std::min(length, r.size()));
            std::lock_guard<std::mutex> lock(log->mutex);
            log->writes.push_back(r);
            if (r[1] == HOST_READ_CONFIG && log->readRequestsToLose > 0) {
                --log->readRequestsToLose;
                return static_cast<int>(length);
            }
        }
        return inner->write(report, length);
    }

private:
    std::shared_ptr<WriteLog> log;
};

uint32_t tickOf(const SensorPacket &p)
{
    return le32(&p.bytes[SimulatedPedalUnit::TickByte]);
}

// Made before the worker, whose link uses them, and gone after its thread.
struct SimulatedParts {
    std::shared_ptr<SimulatedPedalUnit> unit = std::make_shared<SimulatedPedalUnit>();
    std::shared_ptr<WriteLog> log = std::make_shared<WriteLog>();
};

// The worker against the simulated unit, every write it makes logged.
struct Harness : SimulatedParts, WorkerHarness {
    explicit Harness(bool present = true, int rateHz = 100)
        : WorkerHarness(std::make_unique<RecordingLink>(makeSimulatedLink(unit), log))
    {
        unit->setPresent(present);
        unit->setReportRate(rateHz);
        log->unit = unit;
    }
    // Waits until the worker has made `n` more passes with the unit open.
    bool passes(int n)
    {
        const int beats = log->count(HOST_HEARTBEAT);
        const int needed = beats + (n + 9) / 10;
        return QTest::qWaitFor([&] { return log->count(HOST_HEARTBEAT) >= needed; }, Patience);
    }
    std::vector<Report> writesWith(uint8_t code)
    {
        std::vector<Report> out;
        for (const Report &r : log->snapshot())
            if (r[1] == code)
                out.push_back(r);
        return out;
    }
};

// The device category's messages, from every thread, while it lives; then
// the handler and the filter rules are as they were.
class DeviceLog {
public:
    explicit DeviceLog(const QString &rules)
    {
        QLoggingCategory::setFilterRules(rules);
        current = this;
        previous = qInstallMessageHandler(handle);
    }
    ~DeviceLog()
    {
        qInstallMessageHandler(previous);
        current = nullptr;
        QLoggingCategory::setFilterRules(QString());
    }
    QStringList lines()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return collected;
    }
    int count(const QString &part) { return int(lines().filter(part).size()); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (context.category && qstrcmp(context.category, "korvanta.device") == 0) {
            std::lock_guard<std::mutex> lock(current->mutex);
            current->collected << message;
            return;
        }
        current->previous(type, context, message);
    }

    static DeviceLog *current;
    QtMessageHandler previous = nullptr;
    std::mutex mutex;
    QStringList collected;
};

DeviceLog *DeviceLog::current = nullptr;

// Codes of the transfer-related sends, heartbeats and read requests left out.
std::vector<uint8_t> transferCodes(const std::vector<Report> &writes)
{
    std::vector<uint8_t> out;
    for (const Report &r : writes)
        if (r[1] != HOST_HEARTBEAT && r[1] != HOST_READ_CONFIG && r[1] != HOST_ACK_BLOCK1
            && r[1] != HOST_ACK_BLOCK2 && r[1] != HOST_ACK_BLOCK3)
            out.push_back(r[1]);
    return out;
}

// Collapses repeats of block 1 so the order of a transfer can be compared.
std::vector<uint8_t> collapsed(std::vector<uint8_t> codes)
{
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

// Another unit's record, and a change made from it.
config_report_ otherUnitsConfig()
{
    config_report_ c = SimulatedPedalUnit::factoryConfig();
    c.gas_high = 3333;
    c.brake_low = 111;
    return c;
}
config_report_ editedOtherUnitsConfig()
{
    config_report_ c = otherUnitsConfig();
    c.clutch_high = 2222;
    return c;
}

// Which connection a write is said to be for, relative to the current one.
enum class For { None, Previous, Current, Next };

} // namespace

Q_DECLARE_METATYPE(For)

class TestWorker : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerDeviceMetaTypes(); }

    void noDevice()
    {
        Harness h(false);
        h.start();
        QTRY_VERIFY_WITH_TIMEOUT(h.connected.size() >= 2, Patience);
        QVERIFY(!h.connected.contains(true));
        QVERIFY(!h.gamepads.isEmpty() && !h.sensors.isEmpty());
        for (const GamepadPacket &p : h.gamepads)
            QVERIFY(isZero(p));
        for (const SensorPacket &p : h.sensors)
            QVERIFY(isZero(p));
        QVERIFY(h.configs.isEmpty());
        QVERIFY(h.log->snapshot().empty());
        QVERIFY(h.stop());
    }

    // Each open attempt says why it failed, just before the connection
    // report; a unit that refuses access names its node.
    void connectionStates()
    {
        Harness h(false);
        h.start();
        QTRY_VERIFY_WITH_TIMEOUT(h.connected.size() >= 1, Patience);
        QCOMPARE(h.states.first(), qMakePair(ConnectionState::Absent, QString()));
        h.unit->setAccessDenied(true);
        h.unit->replug();
        const auto noAccess = qMakePair(ConnectionState::NoAccess, QStringLiteral("/dev/hidraw3"));
        QTRY_VERIFY_WITH_TIMEOUT(h.states.contains(noAccess), Patience);
        QVERIFY(!h.connected.contains(true));
        QVERIFY(h.log->snapshot().empty());
        h.unit->setAccessDenied(false);
        QTRY_VERIFY_WITH_TIMEOUT(h.connected.contains(true), Patience);
        QCOMPARE(h.states.last(), qMakePair(ConnectionState::Connected, QString()));
        QCOMPARE(h.states.size(), h.connected.size());
        QVERIFY(h.stop());
    }

    void pluggedInLater()
    {
        Harness h(false);
        h.log->readRequestsToLose = 5;
        h.start();
        QTRY_VERIFY_WITH_TIMEOUT(!h.connected.isEmpty(), Patience);
        h.unit->replug();
        QTRY_VERIFY_WITH_TIMEOUT(h.configs.size() >= 1, Patience);
        QVERIFY(h.connected.contains(true));
        QVERIFY(cases::sameBytes(h.configs.first(), h.unit->config()));

        const std::vector<Report> writes = h.log->snapshot();
        QVERIFY(!writes.empty());
        QCOMPARE(writes.front()[1], HOST_HEARTBEAT);   // pass 0
        // Asked on every pass until block 1 came, then never again.
        const auto firstAck = std::find_if(writes.begin(), writes.end(), [](const Report &r) { return r[1] == HOST_ACK_BLOCK1; });
        QVERIFY(firstAck != writes.end());
        // One request per pass: the lost ones, then the one the unit answered
        // before the next pass read its block 1.
        QCOMPARE(std::count_if(writes.begin(), firstAck, [](const Report &r) { return r[1] == HOST_READ_CONFIG; }), 6);
        QVERIFY(std::count_if(writes.begin(), firstAck, [](const Report &r) { return r[1] == HOST_HEARTBEAT; }) == 1);
        QVERIFY(h.passes(5));
        const std::vector<Report> later = h.log->snapshot();
        const auto ack = std::find_if(later.begin(), later.end(), [](const Report &r) { return r[1] == HOST_ACK_BLOCK1; });
        QCOMPARE(std::count_if(ack, later.end(), [](const Report &r) { return r[1] == HOST_READ_CONFIG; }), 0);
        for (const Report &r : later)
            if (r[1] == HOST_READ_CONFIG || r[1] == HOST_HEARTBEAT)
                QVERIFY(std::all_of(r.begin() + 2, r.end(), [](uint8_t b) { return b == 0; }));
    }

    void fullWrite()
    {
        Harness h;
        h.start();
        QTRY_VERIFY_WITH_TIMEOUT(h.configs.size() >= 1, Patience);
        h.log->clear();
        const config_report_ edited = cases::editedConfig();
        h.worker->setWrite(edited);   // as the window's direct connection does
        QTRY_COMPARE_WITH_TIMEOUT(h.unit->writesTaken(), 1u, Patience);
        const config_report_ stored = h.unit->config();
        QVERIFY(cases::samePayload(stored, edited));
        QCOMPARE(int(stored.sequence), 1);

        const std::vector<uint8_t> order{BLOCK1, BLOCK2, BLOCK3, HOST_WRITE_END};
        QTRY_VERIFY_WITH_TIMEOUT(collapsed(transferCodes(h.log->snapshot())) == order, Patience);
        QCOMPARE(h.writesWith(BLOCK2).size(), size_t(1));
        QCOMPARE(h.writesWith(BLOCK3).size(), size_t(1));
        QCOMPARE(h.writesWith(HOST_WRITE_END).size(), size_t(1));
        for (const Report &b : h.log->snapshot()) {
            if (b[1] > BLOCK3)
                continue;
            QCOMPARE(b[0], REPORT_HOST);
            QVERIFY(blockCrcValid(b.data()));
            QCOMPARE(int(b[blockSequenceByte(b[1])]), 1);
        }
    }

    void blockOneRepeatedUntilAcknowledged()
    {
        Harness h;
        h.unit->setAckFault(SimulatedPedalUnit::AckFault::Stale, 1);
        h.start();
        QTRY_VERIFY_WITH_TIMEOUT(h.configs.size() >= 1, Patience);
        h.worker->setWrite(cases::editedConfig());
        QVERIFY(h.passes(20));
        QVERIFY(h.writesWith(BLOCK1).size() >= 10);
        QVERIFY(h.writesWith(BLOCK2).empty());
        h.unit->setAckFault(SimulatedPedalUnit::AckFault::None);
        QTRY_COMPARE_WITH_TIMEOUT(h.unit->writesTaken(), 1u, Patience);
    }

    void unplugAndReplug()
    {
        Harness h;
        h.start();
        QTRY_VERIFY_WITH_TIMEOUT(h.configs.size() >= 1, Patience);
        h.connected.clear();
        h.unit->unplug();
        QTRY_VERIFY_WITH_TIMEOUT(h.connected.contains(false), Patience);
        QTRY_VERIFY_WITH_TIMEOUT(!h.sensors.isEmpty() && isZero(h.sensors.last()) && isZero(h.gamepads.last()), Patience);
        const int configsBefore = h.configs.size();
        h.unit->replug();
        QTRY_VERIFY_WITH_TIMEOUT(h.configs.size() > configsBefore, Patience);
        QCOMPARE(h.connected.last(), true);
        QCOMPARE(h.unit->openCount(), 2u);
    }

    // Every configuration the window is given is the unit's, whole.
    void readBackFaults_data()
    {
        QTest::addColumn<int>("kind");   // 0 bad CRC, 1 block lost, 2 short reads
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("times");
        for (int k = 1; k <= 3; ++k) {
            QTest::addRow("bad CRC in block %d once", k) << 0 << k << 1;
            QTest::addRow("bad CRC in block %d always", k) << 0 << k << -1;
            QTest::addRow("block %d lost once", k) << 1 << k << 1;
            QTest::addRow("block %d lost always", k) << 1 << k << -1;
        }
        QTest::newRow("every read short") << 2 << 20 << -1;
    }
    void readBackFaults()
    {
        QFETCH(int, kind);
        QFETCH(int, block);
        QFETCH(int, times);
        Harness h;
        if (kind == 0)
            h.unit->setBadCrcBlock(block, times);
        else if (kind == 1)
            h.unit->setDroppedBlock(block, times);
        else
            h.unit->setShortReads(size_t(block));
        h.start();
        if (times < 0) {
            QTRY_COMPARE_WITH_TIMEOUT(h.unreadable, 1, Patience);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!h.configs.isEmpty(), Patience);
            QVERIFY(h.passes(2 * READBACK_PASS_LIMIT));
        }
        QCOMPARE(h.configs.size(), times < 0 ? 0 : 1);
        for (const config_report_ &c : h.configs)
            QVERIFY(cases::sameBytes(c, h.unit->config()));
        QCOMPARE(h.unreadable, times < 0 ? 1 : 0);
        QCOMPARE(h.log->count(HOST_READ_CONFIG), times < 0 ? READBACK_ATTEMPTS : 2);
    }

    // No unit to write to: the write must not wait for whichever unit comes next.
    void writeStagedWhileAbsentIsDropped()
    {
        Harness h(false);
        h.start();
        QTRY_VERIFY_WITH_TIMEOUT(!h.connected.isEmpty(), Patience);
        h.worker->setWrite(cases::editedConfig());
        h.worker->setDFUmode();
        h.unit->replug();
        QTRY_VERIFY_WITH_TIMEOUT(h.configs.size() >= 1, Patience);
        QVERIFY(h.passes(12));
        QCOMPARE(h.unit->writesTaken(), 0u);
        QVERIFY(h.writesWith(BLOCK1).empty());
        QVERIFY(cases::sameBytes(h.unit->config(), SimulatedPedalUnit::factoryConfig()));
        QCOMPARE(h.writesWith(HOST_ENTER_DFU).size(), size_t(1));
        QTRY_COMPARE_WITH_TIMEOUT(h.dropped, 1, Patience);
    }

    // A write is staged only for the connection whose record the caller has
    // seen; any other is refused and told, and nothing of it goes out.
    void writeForAnotherConnectionIsRefused_data()
    {
        QTest::addColumn<bool>("reconnect");
        QTest::addColumn<For>("target");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("no connection said") << false << For::None << false;
        QTest::newRow("a connection not yet made") << false << For::Next << false;
        QTest::newRow("the current connection") << false << For::Current << true;
        QTest::newRow("the previous one, after a momentary reconnect") << true << For::Previous << false;
        QTest::newRow("none, after a momentary reconnect") << true << For::None << false;
        QTest::newRow("the current one, after a momentary reconnect") << true << For::Current << true;
    }
    void writeForAnotherConnectionIsRefused()
    {
        QFETCH(bool, reconnect);
        QFETCH(For, target);
        QFETCH(bool, accepted);
        Harness h;
        h.followRecords = false;
        h.start();
        QTRY_VERIFY_WITH_TIMEOUT(h.configs.size() >= 1, Patience);
        if (reconnect) {
            h.unit->failReadOnHostCode(HOST_HEARTBEAT);
            QTRY_VERIFY_WITH_TIMEOUT(h.linkOpens.size() == 2 && h.configs.size() >= 2, Patience);
        }
        QCOMPARE(h.linkOpens, reconnect ? (QVector<quint32>{1, 2}) : QVector<quint32>{1});
        const quint32 current = h.linkOpens.last();
        const quint32 connection = target == For::None       ? 0
                                   : target == For::Previous ? current - 1
                                   : target == For::Current  ? current
                                                             : current + 1;
        h.worker->setWriteConnection(connection);
        h.worker->setWrite(cases::editedConfig());
        if (accepted) {
            QTRY_COMPARE_WITH_TIMEOUT(h.writesDone, 1, Patience);
            QCOMPARE(h.unit->writesTaken(), 1u);
            QVERIFY(cases::samePayload(h.unit->config(), cases::editedConfig()));
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(h.dropped, 1, Patience);
            QVERIFY(h.passes(12));
            QCOMPARE(h.unit->writesTaken(), 0u);
            QVERIFY(h.writesWith(BLOCK1).empty());
            QVERIFY(cases::sameBytes(h.unit->config(), SimulatedPedalUnit::factoryConfig()));
        }
        QCOMPARE(h.dropped, accepted ? 0 : 1);
        QCOMPARE(h.linkOpens.size(), reconnect ? 2 : 1);
    }

    // The read fails after the unit received the code and the reopen succeeds
    // at once: the window never sees the unit gone, only a new connection. A
    // write cut off is told, never finished on the new connection (the unit
    // still holds its blocks: a write end would commit them), and the unit's
    // record is read again.
    void momentaryReconnectDuringAWrite_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("taken");
        QTest::newRow("after block 1") << int(BLOCK1) << false;
        QTest::newRow("after block 2") << int(BLOCK2) << false;
        QTest::newRow("after block 3") << int(BLOCK3) << false;
        QTest::newRow("after the write end") << int(HOST_WRITE_END) << true;
    }
    void momentaryReconnectDuringAWrite()
    {
        QFETCH(int, code);
        QFETCH(bool, taken);
        Harness h;
        h.start();
        QTRY_VERIFY_WITH_TIMEOUT(h.configs.size() >= 1, Patience);
        h.unit->failReadOnHostCode(uint8_t(code));
        const config_report_ edited = cases::editedConfig();
        h.worker->setWrite(edited);
        QTRY_VERIFY_WITH_TIMEOUT(h.linkOpens.size() == 2 && h.configs.size() >= 2, Patience);
        QCOMPARE(h.linkOpens, (QVector<quint32>{1, 2}));
        QCOMPARE(h.connected, (QVector<bool>{true, true}));
        QCOMPARE(h.unit->openCount(), 2u);
        QVERIFY(cases::sameBytes(h.configs.last(), h.unit->config()));
        QVERIFY(h.passes(12));
        QCOMPARE(h.unit->writesTaken(), taken ? 1u : 0u);
        QCOMPARE(h.writesDone, taken ? 1 : 0);
        QCOMPARE(h.dropped, taken ? 0 : 1);
        QVERIFY(cases::samePayload(h.configs.last(), taken ? edited : SimulatedPedalUnit::factoryConfig()));
        QCOMPARE(h.writesWith(HOST_WRITE_END).size(), size_t(taken ? 1 : 0));
        // The next change is for the unit the window now shows, and goes through.
        config_report_ next = edited;
        next.gas_high = 2500;
        h.worker->setWrite(next);
        QTRY_COMPARE_WITH_TIMEOUT(h.unit->writesTaken(), taken ? 2u : 1u, Patience);
        QVERIFY(cases::samePayload(h.unit->config(), next));
        QCOMPARE(h.unit->openCount(), 2u);
    }

    // Another unit is found at the reopen. Whatever the window made from the
    // first unit's record, mid-write or written again before it caught up,
    // never reaches the second: every record the unit commits is checked.
    void swappedUnitNeverGetsThePreviousRecord_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("midWrite");
        QTest::addColumn<int>("drops");
        QTest::newRow("swapped after block 2") << int(BLOCK2) << true << 2;
        QTest::newRow("swapped after block 3") << int(BLOCK3) << true << 2;
        QTest::newRow("swapped between writes") << int(HOST_HEARTBEAT) << false << 1;
    }
    void swappedUnitNeverGetsThePreviousRecord()
    {
        QFETCH(int, code);
        QFETCH(bool, midWrite);
        QFETCH(int, drops);
        Harness h;
        h.followRecords = false;
        h.start();
        QTRY_VERIFY_WITH_TIMEOUT(h.configs.size() >= 1, Patience);
        QCOMPARE(h.linkOpens, QVector<quint32>{1});
        h.worker->setWriteConnection(1);
        const config_report_ forFirst = cases::editedConfig();
        h.unit->swapUnitAtReopen(otherUnitsConfig());
        h.unit->failReadOnHostCode(uint8_t(code));
        if (midWrite)
            h.worker->setWrite(forFirst);
        QTRY_VERIFY_WITH_TIMEOUT(h.linkOpens.size() == 2 && h.configs.size() >= 2, Patience);
        QVERIFY(cases::samePayload(h.configs.last(), otherUnitsConfig()));
        // The window has not caught up yet and writes its change again.
        h.worker->setWrite(forFirst);
        QTRY_COMPARE_WITH_TIMEOUT(h.dropped, drops, Patience);
        QVERIFY(h.passes(12));
        QVERIFY(h.unit->takenConfigs().empty());
        QVERIFY(cases::samePayload(h.unit->config(), otherUnitsConfig()));
        // Caught up: its change is made from the second unit's record, for it.
        h.worker->setWriteConnection(2);
        h.worker->setWrite(editedOtherUnitsConfig());
        QTRY_COMPARE_WITH_TIMEOUT(h.unit->writesTaken(), 1u, Patience);
        const std::vector<config_report_> committed = h.unit->takenConfigs();
        QCOMPARE(committed.size(), size_t(1));
        for (const config_report_ &c : committed) {
            QVERIFY(!cases::samePayload(c, forFirst));
            QVERIFY(cases::samePayload(c, editedOtherUnitsConfig()));
        }
        QCOMPARE(h.dropped, drops);
        QCOMPARE(h.linkOpens, (QVector<quint32>{1, 2}));
    }

    // A write staged while a read-back is asked for or under way: the unit's
    // answer may be the record the write replaces, so it is not delivered,
    // and once the write has ended the unit is asked again and its record comes.
    void readBackLostToAWriteIsAskedAgain_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("onRead");
        QTest::newRow("staged as the request goes out") << int(HOST_READ_CONFIG) << false;
        QTest::newRow("staged once block 1 came") << int(BLOCK2) << true;
        QTest::newRow("staged just before block 3") << int(BLOCK3) << true;
    }
    void readBackLostToAWriteIsAskedAgain()
    {
        QFETCH(int, code);
        QFETCH(bool, onRead);
        Harness h;
        h.start();
        QTRY_VERIFY_WITH_TIMEOUT(h.configs.size() >= 1, Patience);
        QCOMPARE(h.configs.size(), 1);
        const config_report_ edited = cases::editedConfig();
        Worker *worker = h.worker;
        h.log->arm(uint8_t(code), onRead, [worker, edited] { worker->setWrite(edited); });
        h.worker->requestConfig();
        QTRY_VERIFY_WITH_TIMEOUT(h.log->hookRan(), Patience);
        QTRY_COMPARE_WITH_TIMEOUT(h.writesDone, 1, Patience);
        QTRY_COMPARE_WITH_TIMEOUT(h.configs.size(), 2, Patience);
        QVERIFY(cases::sameBytes(h.configs.last(), h.unit->config()));
        QVERIFY(cases::samePayload(h.configs.last(), edited));
        QVERIFY(h.passes(12));
        QCOMPARE(h.configs.size(), 2);
        // At the connection, the one lost to the write, the one asked again.
        QCOMPARE(h.log->count(HOST_READ_CONFIG), 3);
        QCOMPARE(h.unit->writesTaken(), 1u);
        QCOMPARE(h.dropped, 0);
        QCOMPARE(h.notConfirmed, 0);
    }

    // Every sensor and every gamepad report of a pass, in order, besides the
    // newest alone; no samples from a pass without reports of their kind.
    void samplesOfAPass_data()
    {
        QTest::addColumn<int>("reports");
        QTest::newRow("one report") << 1;
        QTest::newRow("two reports") << 2;
        QTest::newRow("a full queue's worth") << int(SimulatedPedalUnit::QueueCapacity / 2);
    }
    void samplesOfAPass()
    {
        QFETCH(int, reports);
        Harness h(true, 0);   // silent unit: only the reports made here
        h.start();
        QTRY_VERIFY_WITH_TIMEOUT(h.configs.size() >= 1, Patience);
        QVERIFY(h.passes(5));
        QVERIFY(h.samples.isEmpty());
        QVERIFY(h.sensors.isEmpty());
        QVERIFY(h.outputs.isEmpty());
        QVERIFY(h.gamepads.isEmpty());
        std::vector<PedalTriple> expected, expectedOutputs;
        for (int i = 1; i <= reports; ++i) {
            // Outputs that differ from report to report: a peak in the middle.
            const uint16_t brake = uint16_t(i == (reports + 1) / 2 ? 3800 : 1000 + i);
            const PedalTriple raw{uint16_t(300 + i), brake, uint16_t(2000 + i)};
            h.unit->setPedals(raw[0], raw[1], raw[2]);
            h.unit->emitLiveReports();
            const SimulatedPedalUnit::Outputs out = h.unit->currentOutputs();
            expected.push_back(raw);
            expectedOutputs.push_back({out.throttle, out.brake, out.clutch});
        }
        const auto delivered = [&h] {
            std::vector<PedalTriple> all;
            for (const SensorSamples &s : h.samples)
                all.insert(all.end(), s.raw.begin(), s.raw.end());
            return all;
        };
        const auto deliveredOutputs = [&h] {
            std::vector<PedalTriple> all;
            for (const OutputSamples &s : h.outputs)
                all.insert(all.end(), s.outputs.begin(), s.outputs.end());
            return all;
        };
        QTRY_VERIFY_WITH_TIMEOUT(delivered().size() >= expected.size(), Patience);
        QTRY_VERIFY_WITH_TIMEOUT(deliveredOutputs().size() >= expectedOutputs.size(), Patience);
        QVERIFY(h.passes(10));
        QVERIFY(delivered() == expected);
        QVERIFY(deliveredOutputs() == expectedOutputs);
        QCOMPARE(h.unit->droppedReports(), 0u);
        // One emission a pass, with that pass's newest as its last.
        QCOMPARE(h.samples.size(), h.sensors.size());
        for (int i = 0; i < h.samples.size(); ++i) {
            QVERIFY(!h.samples[i].raw.empty());
            QVERIFY(sensorValues(h.sensors[i]) == h.samples[i].raw.back());
        }
        QCOMPARE(h.outputs.size(), h.gamepads.size());
        for (int i = 0; i < h.outputs.size(); ++i) {
            QVERIFY(!h.outputs[i].outputs.empty());
            QVERIFY(gamepadOutputs(h.gamepads[i]) == h.outputs[i].outputs.back());
        }
    }

    // A send that fails starts the write again under the next number.
    void failedSendRestartsTheWrite_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("block 1") << int(BLOCK1);
        QTest::newRow("block 2") << int(BLOCK2);
        QTest::newRow("block 3") << int(BLOCK3);
        QTest::newRow("write end") << int(HOST_WRITE_END);
    }
    void failedSendRestartsTheWrite()
    {
        QFETCH(int, code);
        Harness h;
        h.start();
        QTRY_VERIFY_WITH_TIMEOUT(h.configs.size() >= 1, Patience);
        h.unit->failHostWrites(uint8_t(code), 1);
        h.worker->setWrite(cases::editedConfig());
        QTRY_COMPARE_WITH_TIMEOUT(h.unit->writesTaken(), 1u, Patience);
        QVERIFY(cases::samePayload(h.unit->config(), cases::editedConfig()));
        QCOMPARE(int(h.unit->config().sequence), 2);
        QCOMPARE(h.notConfirmed, 0);
    }

    void unconfirmedWriteIsGivenUp()
    {
        Harness h;
        h.unit->setAckFault(SimulatedPedalUnit::AckFault::Missing, 3);
        h.start();
        QTRY_VERIFY_WITH_TIMEOUT(h.configs.size() >= 1, Patience);
        h.worker->setWrite(cases::editedConfig());
        QTRY_COMPARE_WITH_TIMEOUT(h.notConfirmed, 1, Patience);
        // Then the unit's own record, so the window can show what it holds.
        QTRY_VERIFY_WITH_TIMEOUT(h.configsAfterNotice >= 1, Patience);
        QVERIFY(cases::sameBytes(h.configs.last(), SimulatedPedalUnit::factoryConfig()));
        QCOMPARE(h.unit->writesTaken(), 0u);
        // One block 1 for the staging and one for each restart, each its own number.
        std::set<int> sequences;
        for (const Report &b : h.writesWith(BLOCK1))
            sequences.insert(b[BLOCK1_SEQUENCE_BYTE]);
        QCOMPARE(int(sequences.size()), WRITE_RESTARTS + 1);
        QCOMPARE(h.notConfirmed, 1);
    }

    void unreadableConfigIsReported()
    {
        Harness h;
        h.unit->setBadCrcBlock(2);
        h.start();
        QTRY_COMPARE_WITH_TIMEOUT(h.unreadable, 1, Patience);
        QVERIFY(h.configs.isEmpty());
        QVERIFY(h.passes(20));
        QCOMPARE(h.log->count(HOST_READ_CONFIG), READBACK_ATTEMPTS);
        // Asked again after the next reconnect.
        h.unit->setBadCrcBlock(0);
        h.unit->unplug();
        QTRY_VERIFY_WITH_TIMEOUT(h.connected.contains(false), Patience);
        h.unit->replug();
        QTRY_COMPARE_WITH_TIMEOUT(h.configs.size(), 1, Patience);
        QVERIFY(cases::sameBytes(h.configs.first(), h.unit->config()));
        QCOMPARE(h.unreadable, 1);
    }

    // Stopping right after an edit: the write under way still ends.
    void stopLetsTheLastWriteFinish()
    {
        Harness h;
        h.start();
        QTRY_VERIFY_WITH_TIMEOUT(h.configs.size() >= 1, Patience);
        h.worker->setWrite(cases::editedConfig());
        QVERIFY(h.stop());
        QCOMPARE(h.unit->writesTaken(), 1u);
        QVERIFY(cases::samePayload(h.unit->config(), cases::editedConfig()));
        QVERIFY(!h.unit->isOpen());
    }

    void stopDoesNotWaitForAUnitThatNeverAnswers()
    {
        Harness h;
        h.unit->setAckFault(SimulatedPedalUnit::AckFault::Missing, 1);
        h.start();
        QTRY_VERIFY_WITH_TIMEOUT(h.configs.size() >= 1, Patience);
        h.worker->setWrite(cases::editedConfig());
        QVERIFY(h.stop());
        QCOMPARE(h.unit->writesTaken(), 0u);
        QVERIFY(cases::sameBytes(h.unit->config(), SimulatedPedalUnit::factoryConfig()));
    }

    void twoWritesInOnePass()
    {
        Harness h;
        h.start();
        QTRY_VERIFY_WITH_TIMEOUT(h.configs.size() >= 1, Patience);
        config_report_ first = cases::editedConfig();
        first.gas_high = 1111;
        const config_report_ second = cases::editedConfig();
        h.worker->setWrite(first);
        h.worker->setWrite(second);
        QTRY_COMPARE_WITH_TIMEOUT(h.unit->writesTaken(), 1u, Patience);
        QVERIFY(h.passes(10));
        QCOMPARE(h.unit->writesTaken(), 1u);
        QVERIFY(cases::samePayload(h.unit->config(), second));
        // Should a pass have slipped in between and sent the first block 1,
        // its acknowledgement was ignored: nothing else of the first went out.
        for (uint8_t code : {BLOCK2, BLOCK3})
            for (const Report &b : h.writesWith(code))
                QCOMPARE(int(b[blockSequenceByte(code)]), 2);
        QCOMPARE(h.writesWith(HOST_WRITE_END).size(), size_t(1));
    }

    void timeoutDoesNotRepeatTheLastReport()
    {
        Harness h(true, 0);   // silent unit: most reads time out
        h.start();
        QTRY_VERIFY_WITH_TIMEOUT(h.configs.size() >= 1, Patience);
        QVERIFY(h.passes(10));
        QCOMPARE(h.configs.size(), 1);
        QCOMPARE(h.log->count(HOST_ACK_BLOCK3), 1);
        h.unit->setPedals(100, 200, 300);
        h.unit->emitLiveReports();
        QTRY_COMPARE_WITH_TIMEOUT(h.nonZeroSensors(), 1, Patience);
        QVERIFY(h.passes(10));
        QCOMPARE(h.nonZeroSensors(), 1);
        QCOMPARE(h.gamepads.size(), 1);
        QCOMPARE(le16(&h.sensors.last().bytes[4]), uint16_t(200));
    }

    void garbageFromTheUnit()
    {
        Harness h;
        h.start();
        QTRY_VERIFY_WITH_TIMEOUT(h.configs.size() >= 1, Patience);
        h.unit->injectRandomReports(50, 99);
        const uint8_t unknown[] = {0x07, 0x01, 0x02};
        h.unit->injectReport(unknown, sizeof unknown);
        QVERIFY(h.passes(10));
        QCOMPARE(h.connected, QVector<bool>{true});
        h.worker->setWrite(cases::editedConfig());
        QTRY_COMPARE_WITH_TIMEOUT(h.unit->writesTaken(), 1u, Patience);
    }

    // Off unless switched on; then each open, the first failure of a streak
    // (not every retry) and each new reason, and a refused file.
    void logging_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("logged");
        QTest::newRow("off by default") << QString() << false;
        QTest::newRow("debug alone") << QStringLiteral("korvanta.device.debug=true") << false;
        QTest::newRow("info switched on") << QStringLiteral("korvanta.device.info=true") << true;
        QTest::newRow("everything switched on") << QStringLiteral("korvanta.*=true") << true;
    }
    void logging()
    {
        QFETCH(QString, rules);
        QFETCH(bool, logged);
        if (qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
            QSKIP("QT_LOGGING_RULES overrides the rules under test");
        DeviceLog log(rules);
        {
            Harness h(false);
            h.start();
            QTRY_VERIFY_WITH_TIMEOUT(h.connected.size() >= 2, Patience);
            h.unit->setAccessDenied(true);
            h.unit->replug();
            QTRY_VERIFY_WITH_TIMEOUT(h.states.size() >= 4 && h.states.last().first == ConnectionState::NoAccess,
                                     Patience);
            h.unit->setAccessDenied(false);
            QTRY_VERIFY_WITH_TIMEOUT(h.configs.size() >= 1, Patience);
            QVERIFY(h.stop());
        }
        QString error;
        QCOMPARE(checkConfigFile(QStringLiteral("/nonexistent/setup.kcf"), &error).refusal,
                 ConfigFileRefusal::Unreadable);
        QVERIFY(!error.isEmpty());

        const QStringList lines = log.lines();
        if (!logged) {
            QVERIFY2(lines.isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
            return;
        }
        QCOMPARE(log.count(QStringLiteral("no pedal unit found")), 1);
        QCOMPARE(log.count(QStringLiteral("opening /dev/hidraw3 was refused")), 1);
        QCOMPARE(log.count(QStringLiteral("pedal unit opened")), 1);
        QCOMPARE(log.count(QStringLiteral("/nonexistent/setup.kcf refused: unreadable")), 1);
    }

    void stopAndJoin_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("rate");
        QTest::newRow("absent, waiting to retry") << false << 100;
        QTest::newRow("open, silent unit") << true << 0;
        QTest::newRow("open, streaming at 1000 Hz") << true << 1000;
    }
    void stopAndJoin()
    {
        QFETCH(bool, present);
        QFETCH(int, rate);
        Harness h(present, rate);
        h.start();
        QTRY_VERIFY_WITH_TIMEOUT(!h.connected.isEmpty(), Patience);
        QVERIFY(h.stop());
        QVERIFY(h.thread.isFinished());
        QVERIFY(!h.unit->isOpen());
    }

    void streamingAt1000Hz()
    {
        Harness h(true, 1000);
        // Checked on the worker thread at the moment of emission: the packet
        // is the newest the unit handed out, and the unit made it after the
        // pass began (a loop that fell behind would hand on older ones).
        std::atomic<int> stale{0}, emitted{0};
        QObject::connect(h.worker, &Worker::putSensorPacket, h.worker, [&](SensorPacket p) {
            if (isZero(p))
                return;
            ++emitted;
            if (tickOf(p) != h.unit->newestTickHandedOut() || tickOf(p) <= h.log->passStartTick)
                ++stale;
        }, Qt::DirectConnection);
        h.start();
        QTRY_VERIFY_WITH_TIMEOUT(h.configs.size() >= 1, Patience);
        QVERIFY(cases::sameBytes(h.configs.first(), h.unit->config()));
        h.worker->setWrite(cases::editedConfig());
        QTRY_COMPARE_WITH_TIMEOUT(h.unit->writesTaken(), 1u, Patience);
        QTRY_VERIFY_WITH_TIMEOUT(h.nonZeroSensors() >= 50, Patience);
        QVERIFY(h.stop());
        QCOMPARE(stale.load(), 0);
        QVERIFY(emitted.load() >= 50);
        uint32_t last = 0;
        for (const SensorPacket &p : h.sensors) {
            if (isZero(p))
                continue;
            QVERIFY(tickOf(p) > last);
            last = tickOf(p);
        }
        QCOMPARE(h.connected, QVector<bool>{true});
    }
};

QTEST_GUILESS_MAIN(TestWorker)
#include "tst_worker.moc"
