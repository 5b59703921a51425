// SPDX-License-Identifier: MIT
// The record model alone: what it sends, when it refuses, its history and its notices.

#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <functional>

#include "tests/support/records.h"
#include "ui/unitrecord.h"

namespace {
using Edit = std::function<void(UnitRecord &)>;

// A second unit, unlike the sample in several fields.
config_report_ otherRecord()
{
    config_report_ c = unitRecord();
    c.gas_low = 700;
    c.brake_high = 3000;
    fillKnots(c.curve_2, 50, 200);
    c.fw_minor = 3;
    return c;
}

// "A" is the sample, "B" the other unit; ":n" puts the throttle's low pin at n.
config_report_ named(const QString &name)
{
    // "A:500" splits into "A" and "500". A first part other than "B" gives the sample, and without
    // a second part the low pin stays as it was.
    const QStringList parts = name.split(QLatin1Char(':'));
    config_report_ c = parts[0] == QLatin1String("B") ? otherRecord() : unitRecord();
    if (parts.size() > 1)
        c.gas_low = static_cast<uint16_t>(parts[1].toUInt());
    return c;
}

bool isEmptyRecord(const config_report_ &c) { return sameBytes(c, emptyRecordLike(c)); }

// The record consists of three blocks, each with report id 3 and its own number from 1 to 3.
// Checked apart from the payload, so a send with the right values but wrong framing still fails.
bool framed(const config_report_ &c)
{
    return c.report_id == 3 && c.report_id_2 == 3 && c.report_id_3 == 3 && c.block_no == 1
        && c.block_no_2 == 2 && c.block_no_3 == 3;
}

bool shownAs(const config_report_ &c, const QString &name)
{
    // "empty" has to be caught first, as named() would turn it into the sample.
    return name == QLatin1String("empty") ? isEmptyRecord(c) : samePayload(c, named(name));
}

// The state a view reads besides the record itself. script() takes one before and one after each
// step to tell whether the step had to be announced.
struct Observed {
    bool connected;
    UnitRecord::Editing editing;
    UnitRecord::Notice notice;
    bool canUndo;
    bool canRedo;
    bool operator!=(const Observed &o) const
    {
        return connected != o.connected || editing != o.editing || notice != o.notice || canUndo != o.canUndo
            || canRedo != o.canRedo;
    }
};

// The values fill the members by position, so their order must match Observed.
Observed observe(const UnitRecord &r) { return {r.unitConnected(), r.editing(), r.notice(), r.canUndo(), r.canRedo()}; }
}
Q_DECLARE_METATYPE(Edit)

class RecordModelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void eachSetterSendsItsFieldAlone_data();
    void eachSetterSendsItsFieldAlone();
    void script_data();
    void script();

private:
    void perform(UnitRecord &record, const QString &step);
    // Runs on across rows, as one test object serves them all, and wraps to 0 after 255.
    uint8_t stamp = 0;
};

void RecordModelTest::initTestCase()
{
    // The spies store signal arguments as QVariant, so the types must be registered before the
    // first spy is created.
    qRegisterMetaType<config_report_>();
    qRegisterMetaType<UnitRecord::Fields>();
}

// Each row pairs one edit with the complete record expected afterwards and the one field flag
// expected in the signal. Starting again from unitRecord() for every row keeps one row's change
// out of the next.
void RecordModelTest::eachSetterSendsItsFieldAlone_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<config_report_>("expected");
    QTest::addColumn<UnitRecord::Fields>("fields");

    config_report_ c = unitRecord();
    c.gas_low = 500, c.gas_high = 3500;
    QTest::newRow("throttle pins") << Edit([](UnitRecord &r) { r.setPins(Gas, 500, 3500); }) << c
                                   << UnitRecord::Fields(UnitRecord::Pins);
    c = unitRecord(), c.brake_low = 501, c.brake_high = 3501;
    QTest::newRow("brake pins") << Edit([](UnitRecord &r) { r.setPins(Brake, 501, 3501); }) << c
                                << UnitRecord::Fields(UnitRecord::Pins);
    c = unitRecord(), c.clutch_low = 502, c.clutch_high = 3502;
    QTest::newRow("clutch pins") << Edit([](UnitRecord &r) { r.setPins(Clutch, 502, 3502); }) << c
                                 << UnitRecord::Fields(UnitRecord::Pins);
    c = unitRecord(), c.brake_profile = 2;
    QTest::newRow("brake profile") << Edit([](UnitRecord &r) { r.setProfile(Brake, 2); }) << c
                                   << UnitRecord::Fields(UnitRecord::Profiles);
    c = unitRecord(), c.clutch_smoothing = 2;
    QTest::newRow("clutch smoothing") << Edit([](UnitRecord &r) { r.setSmoothing(Clutch, 2); }) << c
                                      << UnitRecord::Fields(UnitRecord::Smoothing);
    for (uint8_t profile = 0; profile < PROFILE_COUNT; ++profile) {
        c = unitRecord();
        uint16_t knots[CURVE_KNOTS];
        // The profile goes into the knots, so a curve written to the wrong profile shows.
        fillKnots(knots, 10 + profile, 77);
        std::memcpy(profileCurve(c, profile), knots, sizeof knots);
        // The lambda holds its own copy of the whole array, so it stays valid after this pass of
        // the loop ends.
        QTest::addRow("curve %d", profile)
            << Edit([profile, knots](UnitRecord &r) { r.setCurve(profile, knots); }) << c
            << UnitRecord::Fields(UnitRecord::Curves);
    }
    c = unitRecord(), c.clutch_enabled = 0;
    QTest::newRow("clutch off") << Edit([](UnitRecord &r) { r.setClutchEnabled(false); }) << c
                                << UnitRecord::Fields(UnitRecord::Clutch);
    // A whole record goes out framed even when it came without (a file's bytes).
    c = unitRecord(), c.gas_smoothing = 0;
    // Only gas_smoothing differs from the record held, so Smoothing alone may be announced; the
    // zeroed framing must not count as a change.
    QTest::newRow("whole record, unframed") << Edit([c](UnitRecord &r) {
        config_report_ bare = c;
        bare.report_id = bare.report_id_2 = bare.report_id_3 = bare.block_no = bare.block_no_2 = bare.block_no_3 = 0;
        r.replace(bare);
    }) << c << UnitRecord::Fields(UnitRecord::Smoothing);
}

void RecordModelTest::eachSetterSendsItsFieldAlone()
{
    QFETCH(Edit, edit);
    QFETCH(config_report_, expected);
    QFETCH(UnitRecord::Fields, fields);

    UnitRecord record;
    // Edits are refused until a unit is connected and its record has been read, so both steps come
    // first. The spies are created after them and see the edit alone.
    record.setConnected(true);
    record.takeReadBack(unitRecord());
    QSignalSpy sent(&record, &UnitRecord::sendToUnit);
    QSignalSpy changed(&record, &UnitRecord::changed);
    edit(record);

    QCOMPARE(sent.count(), 1);
    const config_report_ out = sentRecord(sent, 0);
    QVERIFY(framed(out));
    QVERIFY(samePayload(out, expected));
    QVERIFY(samePayload(record.edited(), expected));
    // Compared byte by byte, framing included, whereas edited() above is held to the payload only.
    QVERIFY(sameBytes(record.unitHolds(), out));
    QCOMPARE(changed.count(), 1);
    // Must equal the flag exactly; an extra field fails here, while script() allows one.
    QCOMPARE(changed.at(0).at(0).value<UnitRecord::Fields>(), fields);
    QVERIFY(record.canUndo());
}

// Steps: connect, disconnect, readBack:<name> (each with a new sequence and
// CRC), after:<n> (the next read-back was read after n sends), fail
// (read-back failed), unconfirmed, low:<n> (throttle low pin), begin / end
// (a gesture), undo, redo.
void RecordModelTest::perform(UnitRecord &record, const QString &step)
{
    // Takes everything after the first colon, so "readBack:A:500" leaves "A:500" for named().
    const QString arg = step.section(QLatin1Char(':'), 1);
    if (step == QLatin1String("connect")) {
        record.setConnected(true);
    } else if (step == QLatin1String("disconnect")) {
        record.setConnected(false);
    } else if (step.startsWith(QLatin1String("readBack:"))) {
        config_report_ c = named(arg);
        // One new number for all three blocks, as if the unit had written the record afresh. A
        // read-back thus differs in these bytes from the record sent, and the model has to
        // recognise it by its payload.
        c.sequence = c.sequence_2 = c.sequence_3 = ++stamp;
        // Repeats the stamp in all four bytes: stamp 2 gives 0x02020202.
        c.crc = c.crc_2 = c.crc_3 = 0x01010101u * stamp;
        record.takeReadBack(c);
    } else if (step.startsWith(QLatin1String("after:"))) {
        record.setReadBackOrder(arg.toUInt());
    } else if (step == QLatin1String("fail")) {
        record.noteReadBackFailed();
    } else if (step == QLatin1String("unconfirmed")) {
        record.noteChangeNotConfirmed();
    } else if (step.startsWith(QLatin1String("low:"))) {
        // Passes the present high pin back in, so the step moves the low pin alone.
        record.setPins(Gas, static_cast<uint16_t>(arg.toUInt()), record.edited().gas_high);
    } else if (step == QLatin1String("begin")) {
        record.beginGesture();
    } else if (step == QLatin1String("end")) {
        record.endGesture();
    } else if (step == QLatin1String("undo")) {
        record.undo();
    } else if (step == QLatin1String("redo")) {
        record.redo();
    } else {
        // Leaves only perform(): the row is marked as failed, but script() goes on to its next
        // step.
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

void RecordModelTest::script_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("sends");
    QTest::addColumn<UnitRecord::Editing>("editing");
    QTest::addColumn<UnitRecord::Notice>("notice");
    QTest::addColumn<bool>("canUndo");
    QTest::addColumn<bool>("canRedo");
    QTest::addColumn<QString>("shown"); // a record name, "empty", or "" not checked

    using E = UnitRecord::Editing;
    using N = UnitRecord::Notice;
    // Steps and sends are written as words separated by spaces; sends are record names in the
    // order expected. Skipping empty parts makes "" an empty list rather than a list with one
    // empty name.
    const auto row = [](const char *name, const QString &steps, const QString &sends, E editing, N notice,
                        bool canUndo, bool canRedo, const QString &shown) {
        QTest::newRow(name) << steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)
                            << sends.split(QLatin1Char(' '), Qt::SkipEmptyParts) << editing << notice << canUndo
                            << canRedo << shown;
    };
    // Brings the model to the point where edits are allowed. The space at the end lets further
    // steps be appended.
    const QString ready = QStringLiteral("connect readBack:A ");

    // Refusals: nothing is sent while the unit's record is not known.
    row("refused: no unit", "low:500 undo redo", "", E::NoUnit, N::None, false, false, "empty");
    row("refused: waiting after connect", "connect low:500", "", E::WaitingForUnit, N::None, false, false, "empty");
    // A second connect blocks editing and undo until the next read-back, yet the record stays on
    // show, unlike after a disconnect.
    row("refused: second connect report", ready + "low:500 connect low:600 undo redo", "A:500", E::WaitingForUnit,
        N::None, false, false, "A:500");
    row("refused: after a failed read-back", ready + "low:500 fail low:600 undo redo", "A:500", E::Unreadable,
        N::ConfigUnreadable, false, false, "empty");
    row("refused: read-back with no unit", "readBack:A low:500", "", E::NoUnit, N::None, false, false, "");

    // Read-backs.
    row("read-back enables editing", ready, "", E::Allowed, N::None, false, false, "A");
    // The payload matches what was sent, so the undo step still leads to a state of this unit.
    row("read-back of the sent record keeps the history", ready + "low:500 readBack:A:500", "A:500", E::Allowed,
        N::None, true, false, "A:500");
    // The undo step blocked by the second connect is available again once the same record is read.
    row("read-back after a second connect keeps the history", ready + "low:500 connect readBack:A:500", "A:500",
        E::Allowed, N::None, true, false, "A:500");
    row("read-back of another unit clears the history", ready + "low:500 readBack:B", "A:500", E::Allowed, N::None,
        false, false, "B");
    // Here the unit still holds the record from before the edit. The read-back wins, and the
    // history goes because it ends in a record the unit does not have.
    row("read-back of the old record clears the history", ready + "low:500 readBack:A", "A:500", E::Allowed,
        N::None, false, false, "A");
    row("read-back failed", "connect readBack:A fail", "", E::Unreadable, N::ConfigUnreadable, false, false,
        "empty");
    row("read-back failed before any", "connect fail", "", E::Unreadable, N::ConfigUnreadable, false, false,
        "empty");
    row("read-back after a failed one", "connect fail readBack:A", "", E::Allowed, N::None, false, false, "A");

    // Read-backs against the sends: one read before the latest send is not
    // what the unit will hold; one without its order is taken.
    row("read-back older than the last send is not taken", ready + "low:500 low:600 after:1 readBack:A", "A:500 A:600",
        E::Allowed, N::None, true, false, "A:600");
    // One send so far and a read-back made after one send, so it is current and is taken. In the
    // row above it was made after one of two sends and is dropped.
    row("read-back as new as the last send is taken", ready + "low:500 after:1 readBack:B", "A:500", E::Allowed,
        N::None, false, false, "B");
    // A dropped read-back does not end the waiting either, so editing stays blocked.
    row("older read-back while waiting: still waiting", ready + "low:500 connect after:0 readBack:A", "A:500",
        E::WaitingForUnit, N::None, false, false, "A:500");
    // The order given by after:0 counts for the next read-back only; the second one comes without
    // an order and is taken.
    row("older read-back, then the next one is taken", ready + "low:500 after:0 readBack:A readBack:B", "A:500",
        E::Allowed, N::None, false, false, "B");
    // The edit and the undo make two sends, so a read-back made after the first is out of date and
    // A stays.
    row("undo counts as a send", ready + "low:500 undo after:1 readBack:A:500", "A:500 A", E::Allowed, N::None, false,
        true, "A");

    // Undo and redo.
    row("undo", ready + "low:500 undo", "A:500 A", E::Allowed, N::None, false, true, "A");
    row("redo", ready + "low:500 undo redo", "A:500 A A:500", E::Allowed, N::None, true, false, "A:500");
    // Each undo sends the record it returns to: first A:500, then A.
    row("undo twice", ready + "low:500 low:600 undo undo", "A:500 A:600 A:500 A", E::Allowed, N::None, false,
        true, "A");
    row("nothing to undo or redo", ready + "undo redo", "", E::Allowed, N::None, false, false, "A");
    // The second undo goes from A:600 straight to A, as the step to A:500 was dropped by the new
    // edit.
    row("edit after undo drops the redo step", ready + "low:500 undo low:600 undo", "A:500 A A:600 A", E::Allowed,
        N::None, false, true, "A");
    // Every edit within the gesture is sent at once, but a single undo goes from A:600 back to A.
    row("gesture is one step", ready + "begin low:500 low:600 end undo", "A:500 A:600 A", E::Allowed, N::None,
        false, true, "A");
    row("edits after a gesture are steps of their own", ready + "begin low:500 end low:600 undo", "A:500 A:600 A:500",
        E::Allowed, N::None, true, true, "A:500");
    // 110 is the sample's own low pin, so the second send is A again and the gesture has changed
    // nothing in the end.
    row("gesture back to its start leaves no step", ready + "begin low:500 low:110 end", "A:500 A", E::Allowed,
        N::None, false, false, "A");
    // The gesture starts and ends at A:500 and leaves no step, so the undo takes back the edit
    // before it and sends A.
    row("gesture back to its start keeps the step before", ready + "low:500 begin low:600 low:500 end undo",
        "A:500 A:600 A:500 A", E::Allowed, N::None, false, true, "A");
    // The record is still sent although nothing in it changed; only the history stays as it was.
    row("edit that changes nothing is no step", ready + "low:110", "A", E::Allowed, N::None, false, false, "A");
    row("edit that changes nothing keeps the redo step", ready + "low:500 undo low:110", "A:500 A A", E::Allowed,
        N::None, false, true, "A");

    // Reconnects and notices.
    row("disconnect clears the history", ready + "low:500 disconnect", "A:500", E::NoUnit, N::None, false, false,
        "empty");
    // The record read is the very one sent before, but the disconnect in between has already ended
    // the history.
    row("reconnect starts a new history", ready + "low:500 disconnect connect readBack:A:500", "A:500", E::Allowed,
        N::None, false, false, "A:500");
    row("change not confirmed", ready + "low:500 unconfirmed", "A:500", E::Allowed, N::ChangeNotConfirmed, true,
        false, "A:500");
    // The read-back shows that the edit did not arrive: it clears the history but leaves the
    // notice for the user to see.
    row("change not confirmed outlasts the read-back", ready + "low:500 unconfirmed readBack:A", "A:500", E::Allowed,
        N::ChangeNotConfirmed, false, false, "A");
    // An edit made after the notice clears it.
    row("next edit clears change not confirmed", ready + "low:500 unconfirmed readBack:A low:600", "A:500 A:600",
        E::Allowed, N::None, true, false, "A:600");
    row("disconnect clears change not confirmed", ready + "low:500 unconfirmed disconnect", "A:500", E::NoUnit,
        N::None, false, false, "empty");
}

void RecordModelTest::script()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, sends);

    UnitRecord record;
    QSignalSpy sent(&record, &UnitRecord::sendToUnit);
    QSignalSpy changed(&record, &UnitRecord::changed);
    QSignalSpy stateChanged(&record, &UnitRecord::stateChanged);
    for (const QString &step : steps) {
        const Observed before = observe(record);
        const config_report_ shownBefore = record.edited();
        const int sentBefore = sent.count();
        // Cleared for each step, so a signal from an earlier step cannot stand in for a missing
        // one. The list of sends is kept whole for the comparison at the end, hence the count
        // taken before the step.
        changed.clear();
        stateChanged.clear();
        perform(record, step);
        // What went out is what the unit holds, as far as the window knows.
        if (sent.count() > sentBefore)
            QVERIFY2(sameBytes(record.unitHolds(), sentRecord(sent, sent.count() - 1)), qPrintable(step));
        // Views follow the signals alone: whatever they show must have been announced.
        if (observe(record) != before)
            QVERIFY2(!stateChanged.isEmpty(), qPrintable(step));
        // A step may announce its changes in several signals, so their fields are joined before
        // the check.
        UnitRecord::Fields announced;
        for (const QList<QVariant> &args : changed)
            announced |= args.at(0).value<UnitRecord::Fields>();
        const UnitRecord::Fields moved = differingFields(shownBefore, record.edited());
        // Announcing too much is allowed, too little is not: if the pins moved, Pins with Curves
        // passes and Curves alone fails.
        QVERIFY2((announced & moved) == moved, qPrintable(step));
    }

    // Stops the test on a different count, so the loop below finds a send for every expected name.
    QCOMPARE(sent.count(), sends.count());
    for (int i = 0; i < sends.count(); ++i) {
        const config_report_ out = sentRecord(sent, i);
        QVERIFY2(framed(out) && samePayload(out, named(sends[i])), qPrintable(sends[i]));
    }
    // QTEST compares with the column of that name in the current row.
    QTEST(record.editing(), "editing");
    QTEST(record.notice(), "notice");
    QTEST(record.canUndo(), "canUndo");
    QTEST(record.canRedo(), "canRedo");
    QFETCH(QString, shown);
    // An empty name means the row makes no claim about the record shown.
    if (!shown.isEmpty())
        QVERIFY2(shownAs(record.edited(), shown), qPrintable(shown));
}

QTEST_MAIN(RecordModelTest)
#include "tst_recordmodel.moc"
