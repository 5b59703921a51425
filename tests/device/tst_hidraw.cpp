// SPDX-License-Identifier: MIT
// The worker over the real hidapi-hidraw link, the unit emulated behind a hidraw node.

#include "tests/device/hidrawtestbed.h"

#include <QtTest>

#include <sys/fsuid.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>

#include "device/metatypes.h"
#include "device/protocol.h"
#include "device/worker.h"
#include "tests/device/cases.h"
#include "tests/support/forwardinglink.h"
#include "tests/support/patience.h"
#include "tests/support/workerharness.h"

namespace {

constexpr uid_t Nobody = 65534;

// The real link, watched: what its reads returned, and optionally opening as
// a user other than root.
class WatchedLink : public ForwardingLink {
public:
    WatchedLink(std::atomic<int> &readErrors, bool asOtherUser)
        : ForwardingLink(makeHidapiLink()), readErrors(readErrors), asOtherUser(asOtherUser && geteuid() == 0)
    {
    }
    bool open() override
    {
        if (!asOtherUser)
            return inner->open();
        // Per thread: only this open runs without root's right to any file.
        setfsuid(Nobody);
        const bool opened = inner->open();
        setfsuid(0);
        return opened;
    }
    int readTimeout(uint8_t *buffer, size_t length, int ms) override
    {
        const int n = inner->readTimeout(buffer, length, ms);
        if (n < 0)
            ++readErrors;
        return n;
    }

private:
    std::atomic<int> &readErrors;
    const bool asOtherUser;
};

// Made before the worker, whose link counts into readErrors, and gone after its thread.
struct BenchParts {
    HidrawTestbed bed;
    std::shared_ptr<SimulatedPedalUnit> unit = std::make_shared<SimulatedPedalUnit>();
    std::atomic<int> readErrors{0};
};

// The unit on the emulated bus and a worker over the real link.
struct Bench : BenchParts, WorkerHarness {
    explicit Bench(bool asOtherUser = false) : WorkerHarness(std::make_unique<WatchedLink>(readErrors, asOtherUser)) {}
};

config_report_ storedConfig()
{
    config_report_ c = cases::editedConfig();
    c.gas_high = 3210;
    c.curve_1[3] = 0x0A0D;   // bytes a cooked terminal would rewrite
    c.curve_3[9] = 0x1311;
    return c;
}

} // namespace

class TestHidraw : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!HidrawTestbed::inMockEnvironment())
            QSKIP("needs umockdev-wrapper");
        // hidapi opens without O_NOCTTY: a session leader would take the pty as
        // its terminal and be hung up with it at the unplug.
        std::signal(SIGHUP, SIG_IGN);
        registerDeviceMetaTypes();
    }

    void configurationReadAtConnection()
    {
        Bench b;
        b.unit->setConfig(storedConfig());
        QCOMPARE(QString::fromStdString(b.bed.plug(b.unit)), QString());
        b.start();
        QTRY_VERIFY_WITH_TIMEOUT(b.configs.size() >= 1, Patience);
        QCOMPARE(b.connected.first(), true);
        QCOMPARE(b.states.first().first, ConnectionState::Connected);
        QVERIFY(cases::sameBytes(b.configs.first(), b.unit->config()));
        QCOMPARE(b.configs.first().gas_high, uint16_t(3210));
        // Live reports come through whole, one per read.
        QTRY_VERIFY_WITH_TIMEOUT(b.nonZeroSensors() >= 5, Patience);
        for (const SensorPacket &p : b.sensors) {
            QCOMPARE(p.bytes[0], REPORT_DEVICE);
            QCOMPARE(p.bytes[1], DEV_SENSORS);
        }
        QVERIFY(!b.gamepads.isEmpty());
        QCOMPARE(b.gamepads.last().bytes[0], REPORT_GAMEPAD);
        QCOMPARE(b.readErrors.load(), 0);
        QCOMPARE(b.unit->openCount(), 1u);
    }

    void wholeWriteTakenByTheUnit()
    {
        Bench b;
        QCOMPARE(QString::fromStdString(b.bed.plug(b.unit)), QString());
        b.start();
        QTRY_VERIFY_WITH_TIMEOUT(b.configs.size() >= 1, Patience);
        const config_report_ edited = storedConfig();
        b.worker->setWrite(edited);
        QTRY_COMPARE_WITH_TIMEOUT(b.unit->writesTaken(), 1u, Patience);
        const config_report_ stored = b.unit->config();
        QVERIFY(cases::samePayload(stored, edited));
        QCOMPARE(int(stored.sequence), 1);
        for (const SimulatedPedalUnit::Report &r : b.unit->hostReports())
            if (r[1] >= BLOCK1 && r[1] <= BLOCK3)
                QVERIFY(blockCrcValid(r.data()));
        QTRY_COMPARE_WITH_TIMEOUT(b.unit->hostCodeCount(HOST_WRITE_END), size_t(1), Patience);
        QCOMPARE(b.readErrors.load(), 0);
    }

    // A transfer cut by the unplug leaves the unit's record as it was; the
    // replugged unit, under a new node name, is read again and takes the
    // next write whole.
    void unplugIsAReadErrorAndReplugIsReadAgain()
    {
        Bench b;
        const config_report_ before = b.unit->config();
        QCOMPARE(QString::fromStdString(b.bed.plug(b.unit)), QString());
        QCOMPARE(QString::fromStdString(b.bed.node()), QStringLiteral("/dev/hidraw0"));
        b.start();
        QTRY_VERIFY_WITH_TIMEOUT(b.configs.size() >= 1, Patience);

        b.unit->setAckFault(SimulatedPedalUnit::AckFault::Missing, 2);
        b.worker->setWrite(storedConfig());
        QTRY_VERIFY_WITH_TIMEOUT(b.unit->hostCodeCount(BLOCK2) >= 1, Patience);
        QCOMPARE(b.readErrors.load(), 0);
        b.connected.clear();
        b.bed.unplug();
        QTRY_VERIFY_WITH_TIMEOUT(b.connected.contains(false), Patience);
        QVERIFY(b.readErrors.load() >= 1);
        QVERIFY(!b.connected.contains(true));
        // Gone from enumeration: not found, rather than found but closed to us.
        QTRY_VERIFY_WITH_TIMEOUT(!b.states.isEmpty() && b.states.last().first == ConnectionState::Absent, Patience);
        QVERIFY(!b.sawState(ConnectionState::NoAccess));
        QTRY_VERIFY_WITH_TIMEOUT(!b.sensors.isEmpty() && isZero(b.sensors.last()) && isZero(b.gamepads.last()), Patience);
        QCOMPARE(b.unit->writesTaken(), 0u);
        QVERIFY(cases::sameBytes(b.unit->config(), before));

        b.unit->setAckFault(SimulatedPedalUnit::AckFault::None);
        const int configsBefore = b.configs.size();
        QCOMPARE(QString::fromStdString(b.bed.plug(b.unit)), QString());
        QCOMPARE(QString::fromStdString(b.bed.node()), QStringLiteral("/dev/hidraw1"));
        QTRY_VERIFY_WITH_TIMEOUT(b.configs.size() > configsBefore, Patience);
        QCOMPARE(b.connected.last(), true);
        QCOMPARE(b.states.last().first, ConnectionState::Connected);
        QVERIFY(cases::sameBytes(b.configs.last(), before));
        QCOMPARE(b.unit->openCount(), 2u);

        const config_report_ edited = storedConfig();
        b.worker->setWrite(edited);
        QTRY_COMPARE_WITH_TIMEOUT(b.unit->writesTaken(), 1u, Patience);
        QVERIFY(cases::samePayload(b.unit->config(), edited));
        // The numbering goes on across the reconnect; a loaded machine may
        // have restarted a write, which takes the next number.
        QVERIFY2(b.unit->config().sequence >= 2, qPrintable(QString::number(b.unit->config().sequence)));
    }

    // What --list and the window's unit choice show, from the emulated sysfs
    // and udev data, and the open of one unit by its node.
    void listingShowsEachUnitAndOpensByPath()
    {
        HidrawTestbed bed;
        const auto first = std::make_shared<SimulatedPedalUnit>();
        const auto second = std::make_shared<SimulatedPedalUnit>();
        QCOMPARE(QString::fromStdString(bed.plug(first)), QString());
        QCOMPARE(QString::fromStdString(bed.plug(second)), QString());
        const std::unique_ptr<HidLink> link = makeHidapiLink();

        std::vector<UnitListing> units = link->listUnits();
        // open() takes the unit listed first.
        QVERIFY(!units.empty());
        const std::string firstListed = units.front().path;
        std::sort(units.begin(), units.end(),
                  [](const UnitListing &a, const UnitListing &b) { return a.path < b.path; });
        QCOMPARE(units.size(), size_t(2));
        const UnitListing expected[] = {{"/dev/hidraw0", "KV00001", "1.7", true},
                                        {"/dev/hidraw1", "KV00002", "1.7", true}};
        for (size_t i = 0; i < 2; ++i) {
            QCOMPARE(QString::fromStdString(units[i].path), QString::fromStdString(expected[i].path));
            QCOMPARE(QString::fromStdString(units[i].serial), QString::fromStdString(expected[i].serial));
            QCOMPARE(QString::fromStdString(units[i].firmware), QString::fromStdString(expected[i].firmware));
            QCOMPARE(units[i].mayOpen, true);
        }
        // Listing opens nothing.
        QCOMPARE(first->openCount() + second->openCount(), 0u);

        // The second by its node: the first stays closed, and its reports come.
        QVERIFY(link->openPath("/dev/hidraw1"));
        QTRY_COMPARE_WITH_TIMEOUT(second->openCount(), 1u, Patience);
        uint8_t report[REPORT_SIZE] = {};
        QVERIFY(link->readTimeout(report, sizeof report, Patience) > 0);
        QCOMPARE(first->openCount(), 0u);
        link->close();
        QTRY_VERIFY_WITH_TIMEOUT(!second->isOpen(), Patience);

        const bool firstFirst = firstListed == "/dev/hidraw0";
        const std::shared_ptr<SimulatedPedalUnit> listedFirst = firstFirst ? first : second;
        const std::shared_ptr<SimulatedPedalUnit> listedSecond = firstFirst ? second : first;
        const uint32_t opensBefore = listedFirst->openCount();
        const uint32_t otherOpensBefore = listedSecond->openCount();
        QVERIFY(link->open());
        QTRY_COMPARE_WITH_TIMEOUT(listedFirst->openCount(), opensBefore + 1, Patience);
        QCOMPARE(listedSecond->openCount(), otherOpensBefore);
        link->close();

        // A node that is no unit is not opened, and is not found rather than refused.
        QVERIFY(!link->openPath("/dev/hidraw7"));
        QCOMPARE(int(link->lastOpenFailure().kind), int(OpenFailure::Kind::NotFound));

        // Unplugged, it leaves the list; the other stays.
        bed.unplug();
        units = link->listUnits();
        QCOMPARE(units.size(), size_t(1));
        QCOMPARE(QString::fromStdString(units.front().path), QStringLiteral("/dev/hidraw0"));
        QCOMPARE(QString::fromStdString(units.front().serial), QStringLiteral("KV00001"));
    }

    void nodePresentButNotReadable()
    {
        Bench b(true);
        QCOMPARE(QString::fromStdString(b.bed.plug(b.unit)), QString());
        QVERIFY(b.bed.openToOtherUsers());
        QVERIFY(b.bed.setNodeMode(0));
        b.start();
        QTRY_VERIFY_WITH_TIMEOUT(b.connected.size() >= 2, Patience);
        QVERIFY(!b.connected.contains(true));
        // Found, but the open was refused: the window names the node to fix.
        QVERIFY(b.states.size() >= 2);
        for (const auto &state : b.states)
            QCOMPARE(state, qMakePair(ConnectionState::NoAccess, QStringLiteral("/dev/hidraw0")));
        for (const SensorPacket &p : b.sensors)
            QVERIFY(isZero(p));
        for (const GamepadPacket &p : b.gamepads)
            QVERIFY(isZero(p));
        QCOMPARE(b.unit->openCount(), 0u);
        QVERIFY(b.configs.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestHidraw)
#include "tst_hidraw.moc"
