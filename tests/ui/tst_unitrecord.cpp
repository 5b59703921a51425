// SPDX-License-Identifier: MIT
// The window and worker against a simulated unit that corrupts, loses or fails single reports, or goes away.

// Whatever goes wrong, the unit ends with its old record or the user's edit,
// never a mixture or zeros, and the window shows what the unit holds.

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "device/protocol.h"
#include "tests/support/patience.h"
#include "tests/support/shownrecord.h"
#include "tests/support/windowfixture.h"
#include "ui/calibrationdialog.h"
#include "ui/unitrecord.h"

namespace {


const QString unreadableText = QStringLiteral("The pedals' configuration could not be read: plug them in again");
const QString notConfirmedText = QStringLiteral("The pedals did not confirm the change");
const QString notDeliveredText = QStringLiteral("The change did not reach the pedals");

// What the unit holds at the start.
config_report_ storedRecord() { return unitRecord(); }

// What a click on the throttle's strong smoothing makes of it.
config_report_ editedRecord()
{
    config_report_ c = unitRecord();
    c.gas_smoothing = 2;
    return c;
}

// Another unit's record, unlike the first in every block.
config_report_ otherRecord()
{
    config_report_ c = unitRecord();
    c.gas_low = 700;
    c.brake_high = 3000;
    fillKnots(c.curve_2, 50, 200);
    fillKnots(c.curve_3, 4095, -100);
    c.clutch_profile = 2;
    c.gas_smoothing = 0;
    c.fw_minor = 3;
    return c;
}

// The unit never took anything but the edit.
QByteArray takenDifference(const SimulatedPedalUnit &unit)
{
    for (const config_report_ &c : unit.takenConfigs())
        if (!samePayload(c, editedRecord()))
            return "the unit took a record other than the edit";
    return {};
}

// Two units on one cable: `plugged` picks the one the next open reaches.
class TwoUnitsLink : public HidLink {
public:
    TwoUnitsLink(std::shared_ptr<SimulatedPedalUnit> a, std::shared_ptr<SimulatedPedalUnit> b)
        : links{makeSimulatedLink(std::move(a)), makeSimulatedLink(std::move(b))}
    {
    }
    std::atomic<int> plugged{0};

    bool open() override
    {
        close();
        current = plugged.load();
        return links[current]->open();
    }
    int readTimeout(uint8_t *buffer, size_t length, int ms) override
    {
        return links[current]->readTimeout(buffer, length, ms);
    }
    int write(const uint8_t *report, size_t length) override { return links[current]->write(report, length); }
    void close() override { links[current]->close(); }

private:
    std::array<std::unique_ptr<HidLink>, 2> links;
    int current = 0;
};

// The window's thread held, as by a slot that blocks: nothing the worker
// sends meanwhile is handled until it returns.
bool holdWindowUntil(const std::function<bool()> &done)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(Patience);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A momentary reconnect at the next heartbeat, the window's thread held until
// the worker has opened the unit again, read its record and gone on past it.
bool reconnectWhileTheWindowIsHeld(SimulatedPedalUnit &unit)
{
    unit.clearHostReports();
    const uint32_t opens = unit.openCount();
    unit.failReadOnHostCode(HOST_HEARTBEAT, 1);
    if (!holdWindowUntil([&] { return unit.openCount() == opens + 1 && unit.hostCodeCount(HOST_ACK_BLOCK3) >= 1; }))
        return false;
    // The record goes up just after its last acknowledgement; a heartbeat
    // later it is surely on its way to the window.
    const size_t beats = unit.hostCodeCount(HOST_HEARTBEAT);
    return holdWindowUntil([&] { return unit.hostCodeCount(HOST_HEARTBEAT) > beats; });
}

enum class ReadFault { BadCrc, Dropped, ShortReads };
enum class WriteFault { AckMissing, AckStale, SendFails, UnplugAfter };

} // namespace

Q_DECLARE_METATYPE(ReadFault)
Q_DECLARE_METATYPE(WriteFault)

class UnitRecordTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;

    void edit() { f->button("pushButton_gs_hs")->click(); }

    void expectShown(const config_report_ &c)
    {
        QTRY_VERIFY_WITH_TIMEOUT(editable(*f) && shownDifference(*f, c).isEmpty(), Patience);
    }

    // Waits once (a failing QTRY waits three times as long).
    bool endsEditableShowing(const config_report_ &c)
    {
        return QTest::qWaitFor([&] { return editable(*f) && shownDifference(*f, c).isEmpty(); }, Patience);
    }
    QString whyNotShown(const config_report_ &c) const
    {
        return QStringLiteral("editable %1, first control that differs: %2; status: %3")
            .arg(editable(*f))
            .arg(QString::fromLatin1(shownDifference(*f, c)))
            .arg(f->status());
    }

    // An edit now reaches the unit on top of what it holds, not of zeros.
    void expectEditLands(const config_report_ &before)
    {
        config_report_ expected = before;
        expected.gas_smoothing = 2;
        const uint32_t taken = f->unit->writesTaken();
        edit();
        QTRY_VERIFY_WITH_TIMEOUT(f->unit->writesTaken() == taken + 1, Patience);
        QVERIFY(samePayload(f->unit->config(), expected));
        expectShown(expected);
    }

private slots:
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup() { f.reset(); }

    void readBackFaults_data()
    {
        QTest::addColumn<ReadFault>("fault");
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("times");
        QTest::addColumn<bool>("readable");
        for (int k = 1; k <= 3; ++k) {
            QTest::addRow("bad CRC in block %d once", k) << ReadFault::BadCrc << k << 1 << true;
            QTest::addRow("bad CRC in block %d always", k) << ReadFault::BadCrc << k << -1 << false;
        }
        QTest::newRow("block 1 lost once") << ReadFault::Dropped << 1 << 1 << true;
        QTest::newRow("block 3 lost once") << ReadFault::Dropped << 3 << 1 << true;
        QTest::newRow("block 3 lost always") << ReadFault::Dropped << 3 << -1 << false;
        QTest::newRow("every read short") << ReadFault::ShortReads << 20 << -1 << false;
    }
    void readBackFaults()
    {
        QFETCH(ReadFault, fault);
        QFETCH(int, block);
        QFETCH(int, times);
        QFETCH(bool, readable);
        auto unit = std::make_shared<SimulatedPedalUnit>();
        unit->setConfig(storedRecord());
        if (fault == ReadFault::BadCrc)
            unit->setBadCrcBlock(block, times);
        else if (fault == ReadFault::Dropped)
            unit->setDroppedBlock(block, times);
        else
            unit->setShortReads(size_t(block));
        f->constructWithUnit(unit);

        if (readable) {
            expectShown(storedRecord());
            QVERIFY(!f->status().contains(unreadableText));
            expectEditLands(storedRecord());
            QVERIFY2(takenDifference(*unit).isEmpty(), takenDifference(*unit));
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(f->status().contains(unreadableText), Patience);
        QVERIFY2(notEditableDifference(*f).isEmpty(), notEditableDifference(*f));
        QCOMPARE(unit->writesTaken(), 0u);
        QVERIFY(samePayload(unit->config(), storedRecord()));
        // Asked again after the next reconnect.
        unit->setBadCrcBlock(0);
        unit->setDroppedBlock(0);
        unit->setShortReads(0);
        unit->unplug();
        QTRY_VERIFY_WITH_TIMEOUT(!f->status().contains(QStringLiteral("FW")), Patience);
        unit->replug();
        expectShown(storedRecord());
        QVERIFY(!f->status().contains(unreadableText));
    }

    // A block 3 on its own, with another record in it, is not shown; the unit is asked again.
    void blockThreeAlone()
    {
        auto unit = std::make_shared<SimulatedPedalUnit>();
        unit->setConfig(storedRecord());
        QVERIFY(f->startWithUnit(unit));
        unit->setReportRate(0);
        unit->clearHostReports();
        Report alone = recordToBlocks(otherRecord())[2];
        alone[0] = REPORT_DEVICE;
        alone[1] = BLOCK3;
        storeBlockCrc(alone.data());
        unit->injectReport(alone.data(), alone.size());
        // Acknowledged like any good block, then the whole record read again.
        QTRY_VERIFY_WITH_TIMEOUT(unit->hostCodeCount(HOST_READ_CONFIG) >= 1, Patience);
        QTRY_VERIFY_WITH_TIMEOUT(unit->hostCodeCount(HOST_ACK_BLOCK3) >= 2, Patience);
        expectShown(storedRecord());
        expectEditLands(storedRecord());
    }

    // Plugged in again with another record whose first read-back is broken:
    // nothing of the record read before may fill the gap.
    void reconnectWithAStaleImage_data()
    {
        QTest::addColumn<int>("badBlock");
        QTest::newRow("bad block 1 at first") << 1;
        QTest::newRow("bad block 2 at first") << 2;
        QTest::newRow("bad block 3 at first") << 3;
    }
    void reconnectWithAStaleImage()
    {
        QFETCH(int, badBlock);
        auto unit = std::make_shared<SimulatedPedalUnit>();
        unit->setConfig(storedRecord());
        QVERIFY(f->startWithUnit(unit));
        unit->unplug();
        QTRY_VERIFY_WITH_TIMEOUT(!editable(*f), Patience);
        unit->setConfig(otherRecord());
        unit->setBadCrcBlock(badBlock, 1);
        unit->replug();
        expectShown(otherRecord());
        expectEditLands(otherRecord());
    }

    void writeFaults_data()
    {
        QTest::addColumn<WriteFault>("fault");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("times");
        QTest::addColumn<bool>("editKept");
        for (int k = 1; k <= 3; ++k) {
            QTest::addRow("ack of block %d lost once", k) << WriteFault::AckMissing << k << 1 << true;
            QTest::addRow("ack of block %d lost always", k) << WriteFault::AckMissing << k << -1 << false;
        }
        QTest::newRow("ack of block 2 stale always") << WriteFault::AckStale << 2 << -1 << false;
        const struct {
            const char *name;
            uint8_t code;
        } steps[] = {{"block 1", BLOCK1}, {"block 2", BLOCK2}, {"block 3", BLOCK3}, {"the write end", HOST_WRITE_END}};
        for (const auto &s : steps)
            QTest::addRow("write of %s fails once", s.name) << WriteFault::SendFails << int(s.code) << 1 << true;
        QTest::newRow("write of block 2 fails always") << WriteFault::SendFails << int(BLOCK2) << -1 << false;
        for (const auto &s : steps)
            QTest::addRow("unplugged after %s", s.name)
                << WriteFault::UnplugAfter << int(s.code) << 1 << (s.code == HOST_WRITE_END);
    }
    void writeFaults()
    {
        QFETCH(WriteFault, fault);
        QFETCH(int, code);
        QFETCH(int, times);
        QFETCH(bool, editKept);
        auto unit = std::make_shared<SimulatedPedalUnit>();
        unit->setConfig(storedRecord());
        QVERIFY(f->startWithUnit(unit));
        switch (fault) {
        case WriteFault::AckMissing:
            unit->setAckFault(SimulatedPedalUnit::AckFault::Missing, code, times);
            break;
        case WriteFault::AckStale:
            unit->setAckFault(SimulatedPedalUnit::AckFault::Stale, code, times);
            break;
        case WriteFault::SendFails:
            unit->failHostWrites(uint8_t(code), times);
            break;
        case WriteFault::UnplugAfter:
            unit->unplugOnHostCode(uint8_t(code));
            break;
        }
        edit();

        const config_report_ expected = editKept ? editedRecord() : storedRecord();
        if (fault == WriteFault::UnplugAfter) {
            // The window empties; plugged in again it shows what the unit took.
            QTRY_VERIFY_WITH_TIMEOUT(notEditableDifference(*f).isEmpty(), Patience);
            unit->unplugOnHostCode(0);
            unit->replug();
        } else if (!editKept) {
            QTRY_VERIFY_WITH_TIMEOUT(f->status().contains(notConfirmedText), Patience);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(unit->writesTaken() == 1, Patience);
        }
        expectShown(expected);
        QCOMPARE(unit->writesTaken(), editKept ? 1u : 0u);
        QVERIFY(samePayload(unit->config(), expected));
        QCOMPARE(f->status().contains(notConfirmedText), fault != WriteFault::UnplugAfter && !editKept);
        QVERIFY2(takenDifference(*unit).isEmpty(), takenDifference(*unit));
        // Unplugged, the unit is asked afresh and nothing of the edit is sent again.
        if (!editKept)
            QCOMPARE(unit->writesTaken(), 0u);
    }

    // The first unit leaves with a write waiting for its acknowledgement and
    // another unit is plugged in: it keeps its own record and the window shows it.
    void differentUnitWithAWritePending()
    {
        auto first = std::make_shared<SimulatedPedalUnit>();
        auto second = std::make_shared<SimulatedPedalUnit>();
        first->setConfig(storedRecord());
        first->setAckFault(SimulatedPedalUnit::AckFault::Missing, 1);
        second->setConfig(otherRecord());
        second->setPresent(false);
        auto link = std::make_unique<TwoUnitsLink>(first, second);
        TwoUnitsLink *cable = link.get();
        f->constructWithLink(std::move(link));
        QVERIFY(f->waitUntilEditable());
        edit();
        QTRY_VERIFY_WITH_TIMEOUT(first->hostCodeCount(BLOCK1) >= 1, Patience);

        first->unplug();
        QTRY_VERIFY_WITH_TIMEOUT(notEditableDifference(*f).isEmpty(), Patience);
        cable->plugged = 1;
        second->replug();
        QTRY_VERIFY_WITH_TIMEOUT(editable(*f) && shownDifference(*f, otherRecord()).isEmpty(), Patience);
        QTRY_VERIFY_WITH_TIMEOUT(second->hostCodeCount(HOST_HEARTBEAT) >= 3, Patience);
        QCOMPARE(second->hostCodeCount(BLOCK1), size_t(0));
        QCOMPARE(second->writesTaken(), 0u);
        QVERIFY(samePayload(second->config(), otherRecord()));
        QCOMPARE(first->writesTaken(), 0u);
        QVERIFY(samePayload(first->config(), storedRecord()));
    }

    // The link fails and reopens at once after a block of the edit went out,
    // before the unit took it: the window says so, shows what the unit still
    // holds, and redo sends the edit again.
    void momentaryReconnectBeforeTheUnitTookIt_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("after block 1") << int(BLOCK1);
        QTest::newRow("after block 2") << int(BLOCK2);
        QTest::newRow("after block 3") << int(BLOCK3);
    }
    void momentaryReconnectBeforeTheUnitTookIt()
    {
        QFETCH(int, code);
        auto unit = std::make_shared<SimulatedPedalUnit>();
        unit->setConfig(storedRecord());
        QVERIFY(f->startWithUnit(unit));
        unit->failReadOnHostCode(uint8_t(code), 1);
        edit();

        QTRY_VERIFY_WITH_TIMEOUT(f->status().contains(notDeliveredText), Patience);
        expectShown(storedRecord());
        QLabel *notice = f->child<QLabel>("label_connection");
        QVERIFY(notice->isVisibleTo(f->window.get()));
        QVERIFY2(notice->text().contains(notDeliveredText), qPrintable(notice->text()));
        QCOMPARE(unit->openCount(), 2u);
        QCOMPARE(unit->writesTaken(), 0u);
        QVERIFY(samePayload(unit->config(), storedRecord()));

        QVERIFY(f->button("pushButton_redo")->isEnabled());
        f->button("pushButton_redo")->click();
        QTRY_COMPARE_WITH_TIMEOUT(unit->writesTaken(), 1u, Patience);
        QVERIFY(samePayload(unit->config(), editedRecord()));
        expectShown(editedRecord());
        QVERIFY2(takenDifference(*unit).isEmpty(), takenDifference(*unit));
    }

    // The unit reconnects (and may be another one then) while the window's
    // thread is held; a click is handled before the window has seen the new
    // connection. The edit was made from the old read-back, so the unit must
    // never take it, and the window must end editable with the unit's record.
    void clickBeforeTheWindowSawAReconnect_data()
    {
        QTest::addColumn<bool>("swapped");
        QTest::newRow("same unit") << false;
        QTest::newRow("another unit") << true;
    }
    void clickBeforeTheWindowSawAReconnect()
    {
        QFETCH(bool, swapped);
        auto unit = std::make_shared<SimulatedPedalUnit>();
        unit->setConfig(storedRecord());
        QVERIFY(f->startWithUnit(unit));
        if (swapped)
            unit->swapUnitAtReopen(otherRecord());
        const config_report_ holds = swapped ? otherRecord() : storedRecord();

        QVERIFY(reconnectWhileTheWindowIsHeld(*unit));
        QVERIFY2(samePayload(unit->config(), holds), "the reopened unit holds another record");
        // The window has not heard of the reconnection yet.
        QVERIFY(editable(*f));
        edit();

        // Handled by now: the worker's signals, and the refusal it tells a pass later.
        const size_t beats = unit->hostCodeCount(HOST_HEARTBEAT);
        QTRY_VERIFY_WITH_TIMEOUT(unit->hostCodeCount(HOST_HEARTBEAT) >= beats + 3, Patience);
        QCOMPARE(unit->hostCodeCount(BLOCK1), size_t(0));
        QCOMPARE(unit->writesTaken(), 0u);
        QVERIFY(samePayload(unit->config(), holds));
        QVERIFY2(endsEditableShowing(holds), qPrintable(whyNotShown(holds)));
        QCOMPARE(unit->writesTaken(), 0u);
        expectEditLands(holds);
    }

    // As above, and as soon as the window shows the new connection's record a
    // second click goes out for it, its write held up by a lost
    // acknowledgement. The refusal of the first click is told while that
    // write is under way; the unit's record read then must not stay lost to
    // the write, and the window must not stay disabled.
    void readBackLostToAWriteUnderWay()
    {
        auto unit = std::make_shared<SimulatedPedalUnit>();
        unit->setConfig(storedRecord());
        QVERIFY(f->startWithUnit(unit));
        config_report_ second = storedRecord();
        second.brake_smoothing = 1;
        UnitRecord &record = f->window->unitRecord();
        bool secondClicked = false;
        connect(&record, &UnitRecord::stateChanged, this, [&] {
            if (secondClicked || !record.editingAllowed() || !samePayload(record.edited(), storedRecord()))
                return;
            secondClicked = true;
            unit->setAckFault(SimulatedPedalUnit::AckFault::Missing, 2, 1);
            f->button("pushButton_br_ls")->click();
        });

        QVERIFY(reconnectWhileTheWindowIsHeld(*unit));
        QVERIFY(editable(*f));
        edit();

        QTRY_VERIFY_WITH_TIMEOUT(secondClicked, Patience);
        QTRY_COMPARE_WITH_TIMEOUT(unit->writesTaken(), 1u, Patience);
        QVERIFY(samePayload(unit->config(), second));
        QVERIFY2(endsEditableShowing(second), qPrintable(whyNotShown(second)));
        QCOMPARE(unit->writesTaken(), 1u);
        disconnect(&record, nullptr, this, nullptr);
        expectEditLands(second);
    }

    // The unit sends its record of its own and the worker reads it whole
    // while the window's thread is held; then a click is handled, its write
    // goes through. That record is older than the edit: once the unit has
    // taken the edit, the window must show the edit, not the older record.
    void readBackReadBeforeAnEditArrivesAfterIt()
    {
        auto unit = std::make_shared<SimulatedPedalUnit>();
        unit->setConfig(storedRecord());
        QVERIFY(f->startWithUnit(unit));
        unit->clearHostReports();
        unit->sendConfig();
        QVERIFY(holdWindowUntil([&] { return unit->hostCodeCount(HOST_ACK_BLOCK3) >= 1; }));
        const size_t beats = unit->hostCodeCount(HOST_HEARTBEAT);
        QVERIFY(holdWindowUntil([&] { return unit->hostCodeCount(HOST_HEARTBEAT) > beats; }));
        edit();

        QTRY_COMPARE_WITH_TIMEOUT(unit->writesTaken(), 1u, Patience);
        QVERIFY(samePayload(unit->config(), editedRecord()));
        QVERIFY2(endsEditableShowing(editedRecord()), qPrintable(whyNotShown(editedRecord())));
    }

    // The same race without a record sent unasked: a click handled before the
    // window saw an unplug is dropped, the unit comes straight back, and the
    // window asks for its record again once it hears of the drop, after the
    // new connection's record is in. That second read-back is read while the
    // window's thread is held again, and a second click is handled before it.
    void readBackAskedAfterADropArrivesAfterTheNextEdit()
    {
        auto unit = std::make_shared<SimulatedPedalUnit>();
        unit->setConfig(storedRecord());
        QVERIFY(f->startWithUnit(unit));
        unit->clearHostReports();
        unit->unplug();
        edit();
        unit->replug();
        QVERIFY(holdWindowUntil([&] { return unit->openCount() == 2 && unit->hostCodeCount(HOST_ACK_BLOCK3) >= 1; }));
        size_t beats = unit->hostCodeCount(HOST_HEARTBEAT);
        QVERIFY(holdWindowUntil([&] { return unit->hostCodeCount(HOST_HEARTBEAT) > beats; }));
        QCOMPARE(unit->writesTaken(), 0u);

        expectShown(storedRecord());
        QVERIFY(holdWindowUntil([&] { return unit->hostCodeCount(HOST_ACK_BLOCK3) >= 2; }));
        beats = unit->hostCodeCount(HOST_HEARTBEAT);
        QVERIFY(holdWindowUntil([&] { return unit->hostCodeCount(HOST_HEARTBEAT) > beats; }));
        config_report_ second = storedRecord();
        second.brake_smoothing = 1;
        f->button("pushButton_br_ls")->click();

        QTRY_COMPARE_WITH_TIMEOUT(unit->writesTaken(), 1u, Patience);
        QVERIFY(samePayload(unit->config(), second));
        QVERIFY2(endsEditableShowing(second), qPrintable(whyNotShown(second)));
    }

    // A calibration under way is abandoned when the unit reconnects while the
    // window's thread is held; the pedal goes past the travel seen so far once
    // the new connection's record is in. The pins the dialog would have set
    // must not stay on the axis.
    void calibrationAbandonedByAReconnect()
    {
        auto unit = std::make_shared<SimulatedPedalUnit>();
        unit->setConfig(storedRecord());
        unit->setPedals(1500, 1500, 1500);
        QVERIFY(f->startWithUnit(unit));
        f->window->setCalibrationCaptureTime(600000);
        f->button("pushButton_gs_calibrate")->click();
        QPointer<CalibrationDialog> dialog = f->window->findChild<CalibrationDialog *>();
        QVERIFY(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->capturing(), Patience);
        for (const uint16_t raw : {uint16_t(1000), uint16_t(3000)}) {
            unit->setPedals(raw, 1500, 1500);
            QTRY_VERIFY_WITH_TIMEOUT(dialog->hasSamples() && dialog->lowestRaw() <= raw && raw <= dialog->highestRaw(),
                                     Patience);
        }
        // The axis shows the pins proposed so far.
        QVERIFY(f->axis("widget_axis_gas")->lowPin() != storedRecord().gas_low);

        QVERIFY(reconnectWhileTheWindowIsHeld(*unit));
        // Past the travel seen, reported after the new connection's record.
        unit->setPedals(3900, 1500, 1500);
        const size_t beats = unit->hostCodeCount(HOST_HEARTBEAT);
        QVERIFY(holdWindowUntil([&] { return unit->hostCodeCount(HOST_HEARTBEAT) > beats; }));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog, Patience);
        QVERIFY2(endsEditableShowing(storedRecord()), qPrintable(whyNotShown(storedRecord())));
        QCOMPARE(unit->writesTaken(), 0u);
    }

    // The window closed at once after an edit.
    void closeRightAfterAnEdit_data()
    {
        QTest::addColumn<bool>("acknowledged");
        QTest::newRow("unit answers") << true;
        QTest::newRow("unit never acknowledges") << false;
    }
    void closeRightAfterAnEdit()
    {
        QFETCH(bool, acknowledged);
        auto unit = std::make_shared<SimulatedPedalUnit>();
        unit->setConfig(storedRecord());
        QVERIFY(f->startWithUnit(unit));
        if (!acknowledged)
            unit->setAckFault(SimulatedPedalUnit::AckFault::Missing, 2);
        edit();
        f->window.reset();
        QVERIFY(!unit->isOpen());
        QCOMPARE(unit->writesTaken(), acknowledged ? 1u : 0u);
        QVERIFY(samePayload(unit->config(), acknowledged ? editedRecord() : storedRecord()));
    }
};

QTEST_MAIN(UnitRecordTest)
#include "tst_unitrecord.moc"
