// SPDX-License-Identifier: MIT
// The record and the editing widgets of the main window kept in step.

#include "tests/support/windowfixture.h"

// Checks both directions between a config_report_ and the main window's widgets: a delivered
// record must show in them, and a change in them must go out as a record through putConfigPacket.
// Tests start from unitRecord(), alter the fields under test and hand the result to the fixture
// with ready() or deliver(). They then read the widgets, or the record caught by a QSignalSpy.
// Values the widgets cannot show must survive the round trip, and deliveries themselves must send
// nothing. Each test row gets its own window, so nothing carries over between rows.
class SyncTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refreshShowsEveryField();
    void gatherSendsWhatTheWidgetsShow();
    void noSmoothingButtonCheckedKeepsTheLevel_data();
    void noSmoothingButtonCheckedKeepsTheLevel();
    void unknownSmoothingLevelChecksNothing();
    void profileIndexOutOfRange_data();
    void profileIndexOutOfRange();
    void clutchFlagOtherThanOneShowsUnknown_data();
    void clutchFlagOtherThanOneShowsUnknown();
    void recordFromTheUnitIsNotEchoed();
    void refreshKeepsTheEditedProfile_data();
    void refreshKeepsTheEditedProfile();
    void everyUserChangeSendsTheWholeRecord();
    void pinsLandWhereTheirValuesAreWhateverCameBefore_data();
    void pinsLandWhereTheirValuesAreWhateverCameBefore();

private:
    config_report_ gatherAndSend();
    // Lives for one test row: Qt Test calls init() before and cleanup() after each row, so a test
    // may leave widgets in any state.
    std::unique_ptr<WindowFixture> f;
};

void SyncTest::init()
{
    f = std::make_unique<WindowFixture>();
    QVERIFY(f->start());
}

void SyncTest::cleanup() { f.reset(); }

// Runs the window's gathering without touching a widget, so the result shows what the current
// widget state alone produces. The spy is local, so records sent earlier are not counted.
config_report_ SyncTest::gatherAndSend()
{
    QSignalSpy sent(f->window.get(), &MainThread::putConfigPacket);
    f->slot("configChanged");
    // QVERIFY and QCOMPARE return without a value on failure, so they cannot be used in a function
    // that returns a record; qFatal ends the whole run instead.
    if (sent.count() != 1)
        qFatal("configChanged sent %d records", int(sent.count()));
    return sentRecord(sent, 0);
}

void SyncTest::refreshShowsEveryField()
{
    const config_report_ c = unitRecord();
    f->ready(c);
    QCOMPARE(f->axis("widget_axis_gas")->lowPin(), quint16(110));
    QCOMPARE(f->axis("widget_axis_gas")->highPin(), quint16(3910));
    QCOMPARE(f->axis("widget_axis_brake")->lowPin(), quint16(220));
    QCOMPARE(f->axis("widget_axis_brake")->highPin(), quint16(3820));
    QCOMPARE(f->axis("widget_axis_clutch")->lowPin(), quint16(330));
    QCOMPARE(f->axis("widget_axis_clutch")->highPin(), quint16(3730));
    QCOMPARE(knotsOf(f->curve("widget_ro_1")), knotsOf(c.curve_1));
    QCOMPARE(knotsOf(f->curve("widget_ro_2")), knotsOf(c.curve_2));
    QCOMPARE(knotsOf(f->curve("widget_ro_3")), knotsOf(c.curve_3));
    // No profile has been chosen for editing yet, so the editor is expected to start on the first
    // curve.
    QCOMPARE(knotsOf(f->curve("widget_shape")), knotsOf(c.curve_1));
    QCOMPARE(f->combo("comboBox_gas_profile")->currentIndex(), 2);
    QCOMPARE(f->combo("comboBox_brake_profile")->currentIndex(), 1);
    QCOMPARE(f->combo("comboBox_clutch_profile")->currentIndex(), 0);
    // The loop covers the buttons that must be up as well as the three that must be down, so a
    // leftover check on any listed button fails too.
    for (const char *name : smoothingButtons) {
        const QByteArray n(name);
        const bool expected = n == "pushButton_gs_ls" || n == "pushButton_br_hs" || n == "pushButton_cl_ns";
        QVERIFY2(f->button(name)->isChecked() == expected, name);
    }
    QCOMPARE(f->clutchBox()->checkState(), Qt::Checked);
}

void SyncTest::gatherSendsWhatTheWidgetsShow()
{
    config_report_ c = unitRecord();
    // Framing the window must repair; fields it must leave alone.
    c.report_id = 0;
    c.block_no_2 = 9;
    c.report_id_3 = 7;
    f->ready(c);
    const config_report_ out = gatherAndSend();
    config_report_ expected = unitRecord();
    QVERIFY(sameBytes(out, expected));
    // The repair must reach the record read back through the fixture too, not just the copy that
    // was sent.
    QVERIFY(sameBytes(f->config(), expected));
}

void SyncTest::noSmoothingButtonCheckedKeepsTheLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("none") << 0;
    QTest::newRow("light") << 1;
    QTest::newRow("strong") << 2;
}

void SyncTest::noSmoothingButtonCheckedKeepsTheLevel()
{
    QFETCH(int, level);
    config_report_ c = unitRecord();
    c.brake_smoothing = static_cast<uint8_t>(level);
    f->ready(c);
    // With no button down the widgets hold no answer, so the level has to come from the delivered
    // record.
    for (const char *name : {"pushButton_br_ns", "pushButton_br_ls", "pushButton_br_hs"})
        f->button(name)->setChecked(false);
    QCOMPARE(int(gatherAndSend().brake_smoothing), level);
    // Two checked at once (only code can do that): the stronger wins.
    f->button("pushButton_br_ns")->setChecked(true);
    f->button("pushButton_br_ls")->setChecked(true);
    // In the "strong" row the record came with 2, yet 1 is expected: once a button is down, the
    // buttons decide and the record's level no longer counts.
    QCOMPARE(int(gatherAndSend().brake_smoothing), 1);
}

// Levels outside 0 to 2 have no button. They must leave their axis unchecked, go back unchanged,
// and not disturb the brake, whose level is valid.
void SyncTest::unknownSmoothingLevelChecksNothing()
{
    config_report_ c = unitRecord();
    c.gas_smoothing = 3;
    c.clutch_smoothing = 200;
    f->ready(c);
    for (const char *name : {"pushButton_gs_ns", "pushButton_gs_ls", "pushButton_gs_hs", "pushButton_cl_ns",
                             "pushButton_cl_ls", "pushButton_cl_hs"})
        QVERIFY2(!f->button(name)->isChecked(), name);
    QVERIFY(f->button("pushButton_br_hs")->isChecked());
    const config_report_ out = gatherAndSend();
    QCOMPARE(out.gas_smoothing, uint8_t(3));
    QCOMPARE(out.clutch_smoothing, uint8_t(200));
}

void SyncTest::profileIndexOutOfRange_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("gathered");
    QTest::newRow("2 is in range") << 2 << 2 << 2;
    // Shown as no profile, and sent back as the unit's.
    QTest::newRow("3") << 3 << -1 << 3;
    QTest::newRow("255") << 255 << -1 << 255;
}

void SyncTest::profileIndexOutOfRange()
{
    QFETCH(int, index);
    QFETCH(int, shown);
    QFETCH(int, gathered);
    config_report_ c = unitRecord();
    c.brake_profile = static_cast<uint8_t>(index);
    f->ready(c);
    QCOMPARE(f->combo("comboBox_brake_profile")->currentIndex(), shown);
    QCOMPARE(int(gatherAndSend().brake_profile), gathered);
}

void SyncTest::clutchFlagOtherThanOneShowsUnknown_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("shown"); // Qt::CheckState
    QTest::newRow("0") << 0 << int(Qt::Unchecked);
    QTest::newRow("1") << 1 << int(Qt::Checked);
    QTest::newRow("2") << 2 << int(Qt::PartiallyChecked);
    QTest::newRow("255") << 255 << int(Qt::PartiallyChecked);
}

void SyncTest::clutchFlagOtherThanOneShowsUnknown()
{
    QFETCH(int, flag);
    QFETCH(int, shown);
    config_report_ c = unitRecord();
    c.clutch_enabled = static_cast<uint8_t>(flag);
    // Delivered after the connection report, which checks the box for any
    // non-zero flag; the refresh then decides.
    f->ready(c);
    QCOMPARE(int(f->clutchBox()->checkState()), shown);
    // Another change keeps the unit's flag.
    QCOMPARE(int(gatherAndSend().clutch_enabled), flag);
    QSignalSpy sent(f->window.get(), &MainThread::putConfigPacket);
    // The unit's record has gas profile 2, so index 0 is a real change; setting the same index
    // again would emit nothing.
    f->combo("comboBox_gas_profile")->setCurrentIndex(0);
    QVERIFY(!sent.isEmpty());
    QCOMPARE(int(sentRecord(sent, sent.count() - 1).clutch_enabled), flag);
    // A click decides: from unknown it switches the clutch on, and then the box has two states.
    QTest::mouseClick(f->clutchBox(), Qt::LeftButton);
    // Flag 1 gives 0 and then 1 over the two clicks; flags 0, 2 and 255 give 1 and then 0.
    const int expected = flag == 1 ? 0 : 1;
    QCOMPARE(int(sentRecord(sent, sent.count() - 1).clutch_enabled), expected);
    QTest::mouseClick(f->clutchBox(), Qt::LeftButton);
    QCOMPARE(int(sentRecord(sent, sent.count() - 1).clutch_enabled), 1 - expected);
}

void SyncTest::recordFromTheUnitIsNotEchoed()
{
    // The spy is set up before ready(), so an echo of the very first record is caught as well.
    QSignalSpy sent(f->window.get(), &MainThread::putConfigPacket);
    f->ready();
    config_report_ other = unitRecord();
    // These values differ from the unit's (gas profile 2, clutch on, low pin 110), so the widgets
    // really change and their change signals get a chance to cause an echo.
    other.gas_profile = 0;
    other.clutch_enabled = 0;
    other.gas_low = 1;
    fillKnots(other.curve_2, 7, 7);
    f->deliver(other);
    f->connected(false);
    f->connected(true);
    f->deliver(unitRecord());
    // Lets queued events run before counting, so a delayed send is not missed.
    QCoreApplication::processEvents();
    QCOMPARE(sent.count(), 0);
}

void SyncTest::refreshKeepsTheEditedProfile_data()
{
    QTest::addColumn<int>("profile");
    QTest::newRow("profile 1") << 0;
    QTest::newRow("profile 2") << 1;
    QTest::newRow("profile 3") << 2;
}

// The editor shows the profile the user is editing, so the next knob drag
// lands on the curve it was taken from.
void SyncTest::refreshKeepsTheEditedProfile()
{
    QFETCH(int, profile);
    f->ready();
    // Chosen before the delivery, since the point is that a refresh leaves this choice alone.
    f->combo("comboBox_CurrProfile")->setCurrentIndex(profile);
    config_report_ c = unitRecord();
    fillKnots(c.curve_1, 10, 10);
    fillKnots(c.curve_2, 20, 20);
    fillKnots(c.curve_3, 30, 30);
    f->deliver(c);
    QCOMPARE(f->combo("comboBox_CurrProfile")->currentIndex(), profile);
    const uint16_t *curves[] = {c.curve_1, c.curve_2, c.curve_3};
    CurveEditor *editor = f->curve("widget_shape");
    QCOMPARE(knotsOf(editor), knotsOf(curves[profile]));

    QSignalSpy sent(f->window.get(), &MainThread::putConfigPacket);
    // Taken after the delivery, because the knob sits where the new curve puts it.
    const QPoint knob = knobCentre(editor, 8);
    TestMouse::drag(editor, knob, knob - QPoint(0, 30));
    QCOMPARE(sent.count(), 1);
    const config_report_ out = sentRecord(sent, 0);
    const uint16_t *outCurves[] = {out.curve_1, out.curve_2, out.curve_3};
    for (int p = 0; p < 3; ++p) {
        QVector<quint16> expected = knotsOf(curves[p]);
        // Only knot 8 of the edited profile may differ. Its new value is read from the editor, as
        // the drag is given in pixels, not in curve units.
        if (p == profile)
            expected[8] = knotsOf(editor).at(8);
        QCOMPARE(knotsOf(outCurves[p]), expected);
    }
    // Without this check, a drag that moved nothing would still satisfy the comparisons above.
    QVERIFY(knotsOf(editor).at(8) != knotsOf(curves[profile]).at(8));
}

void SyncTest::everyUserChangeSendsTheWholeRecord()
{
    f->ready();
    // Created after ready() and kept for the whole test, so the counts below run on: one more
    // record for each user action.
    QSignalSpy sent(f->window.get(), &MainThread::putConfigPacket);

    f->combo("comboBox_gas_profile")->setCurrentIndex(0);
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.last().at(0).value<config_report_>().gas_profile, uint8_t(0));

    QTest::mouseClick(f->clutchBox(), Qt::LeftButton);
    QCOMPARE(sent.count(), 2);
    QCOMPARE(sent.last().at(0).value<config_report_>().clutch_enabled, uint8_t(0));

    AxisCalibrationWidget *brake = f->axis("widget_axis_brake");
    const QPoint pin(30, pinRow(brake, brake->highPin()));
    // Rows grow downwards while values grow upwards, so dragging 10 pixels down must lower the
    // high pin.
    TestMouse::drag(brake, pin, pin + QPoint(0, 10));
    QCOMPARE(sent.count(), 3);
    const config_report_ out = sent.last().at(0).value<config_report_>();
    QVERIFY(out.brake_high < unitRecord().brake_high);
    QCOMPARE(out.brake_high, brake->highPin());
    QCOMPARE(out.brake_low, unitRecord().brake_low);

    // Choosing the profile to edit is not a change of the record.
    f->combo("comboBox_CurrProfile")->setCurrentIndex(2);
    QCOMPARE(sent.count(), 3);
}

void SyncTest::pinsLandWhereTheirValuesAreWhateverCameBefore_data()
{
    QTest::addColumn<int>("oldLow");
    QTest::addColumn<int>("oldHigh");
    QTest::addColumn<int>("newLow");
    QTest::addColumn<int>("newHigh");
    // The new low of 3000 lies above the old high of 2000. If the pins were set one by one, with
    // low held below the high still in place, it would stop short; the next row is the same trap
    // for the high pin.
    QTest::newRow("range moves above the old high pin") << 0 << 2000 << 3000 << 4000;
    QTest::newRow("range moves below the old low pin") << 3000 << 4000 << 0 << 1000;
    QTest::newRow("range narrows inside") << 0 << 4095 << 1500 << 2500;
}

void SyncTest::pinsLandWhereTheirValuesAreWhateverCameBefore()
{
    QFETCH(int, oldLow);
    QFETCH(int, oldHigh);
    QFETCH(int, newLow);
    QFETCH(int, newHigh);
    config_report_ c = unitRecord();
    c.gas_low = quint16(oldLow);
    c.gas_high = quint16(oldHigh);
    f->ready(c);
    c.gas_low = quint16(newLow);
    c.gas_high = quint16(newHigh);
    f->deliver(c);
    const AxisCalibrationWidget *gas = f->axis("widget_axis_gas");
    // Compares drawn positions with the rows of the new values, as a pin could hold the right
    // value and still be drawn in the wrong place.
    QCOMPARE(AxisCalibrationWidgetTest::lowPinPos(*gas), pinRow(gas, quint16(newLow)));
    QCOMPARE(AxisCalibrationWidgetTest::highPinPos(*gas), pinRow(gas, quint16(newHigh)));
}

QTEST_MAIN(SyncTest)
#include "tst_sync.moc"
