// SPDX-License-Identifier: MIT
// Undo and redo of what was sent to the unit, and the factory reset, against the simulated unit.

#include <QMessageBox>
#include <QPointer>
#include <QTabWidget>

#include "tests/support/windowfixture.h"
#include "ui/curvepresets.h"

namespace {
// Drives the real window against a simulated unit and checks that an edit can be taken back and
// repeated by sending whole configuration records. A fresh window and unit are set up before a
// test row runs, and a spy collects the records the window sends. The tests make an edit with
// perform(), step through the history with undo() and redo(), then compare what was sent, what the
// window holds and what the unit ends up holding. The unit takes a record some time after it is
// sent, so its side is polled while the window's side is checked at once. The reset tests go
// through the question box in the same way.
enum Action { Smoothing, AxisProfile, Preset, ClutchBox, PinDrag, KnobDrag, FactoryReset };
// Names how a row steps forward again. Both key values step back with Ctrl+Z, so they differ only
// in redo().
enum Keys { CtrlY, CtrlShiftZ, Buttons };
}
// QTest::addColumn and QFETCH store the values in a QVariant, which needs both enums as metatypes.
// The macro has to stand at global scope, outside the namespace.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Keys)

class HistoryTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void undoAndRedoSendThePreviousAndNextRecord_data();
    void undoAndRedoSendThePreviousAndNextRecord();
    void oneDragIsOneStep();
    void undoUnderAFaultyLinkLeavesAWholeRecord_data();
    void undoUnderAFaultyLinkLeavesAWholeRecord();
    void historyIsForgottenWhenTheUnitChanges_data();
    void historyIsForgottenWhenTheUnitChanges();
    void resetKeepsWhatBelongsToTheUnit();
    void resetAnswers_data();
    void resetAnswers();

private:
    void perform(Action action);
    void undo(Keys keys);
    void redo(Keys keys);
    bool unitHolds(const config_report_ &record) const;
    QMessageBox *resetQuestion();
    void dragBrakeHighPin(int steps);

    std::unique_ptr<WindowFixture> f;
    // Watches the window owned by f, so it is created after f and reset before it.
    std::unique_ptr<QSignalSpy> sent;
};

// QtTest calls this before each test function and each data row, so no history carries over. The
// unit gets its record before the window starts, which makes unitRecord() the known starting
// point. The window must be active for the key shortcuts to reach it, and the spy comes last so
// that nothing sent during the start is counted.
void HistoryTest::init()
{
    f = std::make_unique<WindowFixture>();
    auto unit = std::make_shared<SimulatedPedalUnit>();
    unit->setConfig(unitRecord());
    QVERIFY(f->startWithUnit(unit));
    f->window->show();
    QVERIFY(QTest::qWaitForWindowActive(f->window.get(), 20000));
    sent = std::make_unique<QSignalSpy>(f->window.get(), &MainThread::putConfigPacket);
}

void HistoryTest::cleanup()
{
    sent.reset();
    f.reset();
}

// Polls for up to 20 seconds and returns false if the record never arrives. Sequence number and
// CRC are left out of the comparison, since a record sent again by undo need not carry the old
// ones.
bool HistoryTest::unitHolds(const config_report_ &record) const
{
    return QTest::qWaitFor([&] { return equalButSequenceAndCrc(f->unit->config(), record); }, 20000);
}

// Relies on the click returning while the box is still open: the box is looked up straight
// afterwards. Returns null if no box opened, so callers check it first.
QMessageBox *HistoryTest::resetQuestion()
{
    f->button("pushButton_reset")->click();
    return f->window->findChild<QMessageBox *>("factoryResetQuestion");
}

// Reads the pin's present position before pressing, so a second call picks the pin up where the
// first left it. Moves go down by 8 pixels a step: with 4 steps the pin ends 32 pixels lower, and
// the release is at the point of the last move.
void HistoryTest::dragBrakeHighPin(int steps)
{
    AxisCalibrationWidget *brake = f->axis("widget_axis_brake");
    const QPoint pin(brake->width() / 6, pinRow(brake, brake->highPin()));
    TestMouse::press(brake, pin);
    for (int i = 1; i <= steps; ++i)
        TestMouse::move(brake, pin + QPoint(0, 8 * i));
    TestMouse::release(brake, pin + QPoint(0, 8 * steps));
}

// Makes one edit that has to end as one history step and has to change the record, or the callers'
// comparisons fail. It returns void because the QtTest check macros leave the function with a
// plain return.
void HistoryTest::perform(Action action)
{
    switch (action) {
    case Smoothing: f->button("pushButton_cl_hs")->click(); break;
    case AxisProfile: f->combo("comboBox_brake_profile")->setCurrentIndex(2); break;
    case Preset: f->button("pushButton_exp2")->click(); break;
    case ClutchBox: QTest::mouseClick(f->clutchBox(), Qt::LeftButton); break;
    case PinDrag: dragBrakeHighPin(4); break;
    case KnobDrag: {
        f->child<QTabWidget>("tabWidget")->setCurrentIndex(1);
        CurveEditor *editor = f->curve("widget_shape");
        // The knob's place depends on the editor's size, so wait until the page has been laid out
        // and there is room for the drag. Three moves of 20 pixels end at 60, where the button is
        // released.
        QTRY_VERIFY_WITH_TIMEOUT(editor->isVisible() && editor->height() >= 200, 20000);
        const QPoint knob = knobCentre(editor, 7);
        TestMouse::press(editor, knob);
        for (int i = 1; i <= 3; ++i)
            TestMouse::move(editor, knob + QPoint(0, 20 * i));
        TestMouse::release(editor, knob + QPoint(0, 60));
        break;
    }
    case FactoryReset: {
        QMessageBox *box = resetQuestion();
        QVERIFY(box);
        box->findChild<QPushButton *>("pushButton_reset_confirm")->click();
        // The offscreen platform does not hand activation back when the box
        // closes, as a window manager does; the keys need an active window.
        QTRY_VERIFY_WITH_TIMEOUT(!f->window->findChild<QMessageBox *>(), 20000);
        f->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->window.get(), 20000));
        break;
    }
    }
}

void HistoryTest::undo(Keys keys)
{
    if (keys == Buttons)
        f->button("pushButton_undo")->click();
    else
        QTest::keyClick(f->window.get(), Qt::Key_Z, Qt::ControlModifier);
}

void HistoryTest::redo(Keys keys)
{
    switch (keys) {
    case CtrlY: QTest::keyClick(f->window.get(), Qt::Key_Y, Qt::ControlModifier); break;
    case CtrlShiftZ: QTest::keyClick(f->window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); break;
    case Buttons: f->button("pushButton_redo")->click(); break;
    }
}

void HistoryTest::undoAndRedoSendThePreviousAndNextRecord_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<Keys>("keys");
    QTest::newRow("smoothing button, Ctrl+Z and Ctrl+Y") << Smoothing << CtrlY;
    QTest::newRow("axis profile, Ctrl+Z and Ctrl+Shift+Z") << AxisProfile << CtrlShiftZ;
    QTest::newRow("preset, the buttons") << Preset << Buttons;
    QTest::newRow("clutch box, Ctrl+Z and Ctrl+Y") << ClutchBox << CtrlY;
    QTest::newRow("pin drag, the buttons") << PinDrag << Buttons;
    QTest::newRow("knob drag, Ctrl+Z and Ctrl+Shift+Z") << KnobDrag << CtrlShiftZ;
    QTest::newRow("factory reset, Ctrl+Z and Ctrl+Y") << FactoryReset << CtrlY;
}

// Follows one edit from an empty history: before, edit, after, undo to before, redo to after. At
// both ends one more step is tried to show that it sends nothing.
void HistoryTest::undoAndRedoSendThePreviousAndNextRecord()
{
    QFETCH(Action, action);
    QFETCH(Keys, keys);
    QPushButton *undoButton = f->button("pushButton_undo");
    QPushButton *redoButton = f->button("pushButton_redo");
    QVERIFY(!undoButton->isEnabled());
    QVERIFY(!redoButton->isEnabled());

    const config_report_ before = f->config();
    perform(action);
    const config_report_ after = f->config();
    QVERIFY(!equalButSequenceAndCrc(after, before));
    QVERIFY(unitHolds(after));
    QVERIFY(undoButton->isEnabled());
    QVERIFY(!redoButton->isEnabled());

    // Drops what the edit itself sent, which may be several records for a drag. From here the undo
    // is record 0 and the redo is record 1.
    sent->clear();
    undo(keys);
    QCOMPARE(sent->count(), 1);
    QVERIFY(equalButSequenceAndCrc(sentRecord(*sent, 0), before));
    QVERIFY(equalButSequenceAndCrc(f->config(), before));
    QVERIFY(unitHolds(before));
    QVERIFY(!undoButton->isEnabled());
    QVERIFY(redoButton->isEnabled());
    // Nothing further back: the keys send nothing.
    undo(keys);
    QCOMPARE(sent->count(), 1);

    redo(keys);
    QCOMPARE(sent->count(), 2);
    QVERIFY(equalButSequenceAndCrc(sentRecord(*sent, 1), after));
    QVERIFY(equalButSequenceAndCrc(f->config(), after));
    QVERIFY(unitHolds(after));
    QVERIFY(undoButton->isEnabled());
    QVERIFY(!redoButton->isEnabled());
    // The edit was the newest step, so there is nothing to redo: the count stays at 2 for the keys
    // and for the disabled button alike.
    redo(keys);
    QCOMPARE(sent->count(), 2);
}

void HistoryTest::oneDragIsOneStep()
{
    const config_report_ start = f->config();
    dragBrakeHighPin(5);
    const config_report_ firstDrag = f->config();
    // Each of the five moves sends at least one record, so the single step checked below does not
    // come from sending only once.
    QVERIFY(sent->count() >= 5);
    dragBrakeHighPin(3);
    const config_report_ secondDrag = f->config();
    QVERIFY(secondDrag.brake_high < firstDrag.brake_high);
    QVERIFY(firstDrag.brake_high < start.brake_high);
    // A press and release beside the pins sends the same record: no step.
    AxisCalibrationWidget *brake = f->axis("widget_axis_brake");
    // Pressed and released at one point near the top edge, 2 pixels down.
    TestMouse::drag(brake, QPoint(brake->width() / 6, 2), QPoint(brake->width() / 6, 2));

    sent->clear();
    // Two undos must cover two drags: the first gives the record between them, the second the
    // starting one. If the press beside the pins had made a step, the first undo would send
    // secondDrag again.
    undo(CtrlY);
    QCOMPARE(sent->count(), 1);
    QVERIFY(equalButSequenceAndCrc(sentRecord(*sent, 0), firstDrag));
    undo(CtrlY);
    QCOMPARE(sent->count(), 2);
    QVERIFY(equalButSequenceAndCrc(sentRecord(*sent, 1), start));
    QVERIFY(unitHolds(start));
    QCOMPARE(brake->highPin(), start.brake_high);
    QVERIFY(!f->button("pushButton_undo")->isEnabled());
}

// A fault of -1 stands for pulling the plug instead of an acknowledgement fault; the block is then
// not used.
void HistoryTest::undoUnderAFaultyLinkLeavesAWholeRecord_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("block");
    QTest::newRow("block 1 never acknowledged") << int(SimulatedPedalUnit::AckFault::Missing) << 1;
    QTest::newRow("block 2 never acknowledged") << int(SimulatedPedalUnit::AckFault::Missing) << 2;
    QTest::newRow("block 3 acknowledged with a stale number") << int(SimulatedPedalUnit::AckFault::Stale) << 3;
    QTest::newRow("unplugged right after") << -1 << 0;
}

void HistoryTest::undoUnderAFaultyLinkLeavesAWholeRecord()
{
    QFETCH(int, fault);
    QFETCH(int, block);
    const config_report_ before = f->config();
    perform(Preset);
    perform(Smoothing);
    const config_report_ after = f->config();
    QVERIFY(unitHolds(after));

    // Set only once the unit holds both edits, so the fault hits the undo writes and not the
    // edits.
    if (fault >= 0)
        f->unit->setAckFault(static_cast<SimulatedPedalUnit::AckFault>(fault), block);
    undo(Buttons);
    undo(Buttons);
    if (fault < 0)
        f->unit->unplug();
    // Whatever became of the two steps, the unit holds one whole record the
    // user had: the start, the middle step or the end, never a mixture.
    QTest::qWait(500);
    f->unit->setAckFault(SimulatedPedalUnit::AckFault::None);
    const config_report_ held = f->unit->config();
    // The preset was applied first and the smoothing second, so the record between them is the
    // final one with the old clutch smoothing put back.
    config_report_ middle = after;
    middle.clutch_smoothing = before.clutch_smoothing;
    QVERIFY(equalButSequenceAndCrc(held, before) || equalButSequenceAndCrc(held, middle) || equalButSequenceAndCrc(held, after));
    if (fault < 0) {
        QVERIFY(!f->button("pushButton_undo")->isEnabled());
        QVERIFY(!f->button("pushButton_redo")->isEnabled());
    }
}

void HistoryTest::historyIsForgottenWhenTheUnitChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("forgotten");
    QTest::newRow("unplugged and plugged in again") << "replug" << true;
    QTest::newRow("another configuration from the unit") << "other" << true;
    QTest::newRow("the sent configuration read back") << "same" << false;
}

void HistoryTest::historyIsForgottenWhenTheUnitChanges()
{
    QFETCH(QString, change);
    QFETCH(bool, forgotten);

    f->button("pushButton_gs_hs")->click();
    f->button("pushButton_br_ns")->click();
    const config_report_ edited = f->config();
    QVERIFY(unitHolds(edited));

    if (change == "replug") {
        f->unit->unplug();
        // The disabled save button shows that the window has noticed the loss. Without this wait
        // the unit could be back before the window saw it go.
        QTRY_VERIFY_WITH_TIMEOUT(!f->button("pushButton_save")->isEnabled(), 20000);
        QVERIFY(!f->button("pushButton_undo")->isEnabled());
        f->unit->replug();
        QTRY_VERIFY_WITH_TIMEOUT(f->button("pushButton_save")->isEnabled(), 20000);
    } else if (change == "other") {
        config_report_ other = edited;
        other.clutch_high = 3000;
        f->deliver(other);
    } else {
        f->deliver(f->unit->config());
    }
    // Taken after the change, since that is what a Ctrl+Z with no history must leave untouched.
    const config_report_ shown = f->config();

    QCOMPARE(f->button("pushButton_undo")->isEnabled(), !forgotten);
    sent->clear();
    undo(CtrlY);
    if (forgotten) {
        QCOMPARE(sent->count(), 0);
        QVERIFY(equalButSequenceAndCrc(f->config(), shown));
    } else {
        QCOMPARE(sent->count(), 1);
        // Only the newer of the two clicks is taken back: brake smoothing returns to its starting
        // value while gas smoothing keeps the edit.
        QCOMPARE(sentRecord(*sent, 0).brake_smoothing, unitRecord().brake_smoothing);
        QCOMPARE(sentRecord(*sent, 0).gas_smoothing, edited.gas_smoothing);
    }
    QCOMPARE(f->button("pushButton_redo")->isEnabled(), !forgotten);
}

void HistoryTest::resetKeepsWhatBelongsToTheUnit()
{
    const config_report_ stored = unitRecord();
    const uint32_t writesBefore = f->unit->writesTaken();
    QMessageBox *box = resetQuestion();
    QVERIFY(box);
    box->findChild<QPushButton *>("pushButton_reset_confirm")->click();
    QCOMPARE(sent->count(), 1);
    // The reset must reach the unit as exactly one write; the record is read only after that.
    QTRY_VERIFY_WITH_TIMEOUT(f->unit->writesTaken() == writesBefore + 1, 20000);

    const config_report_ held = f->unit->config();
    for (uint16_t pin : {held.gas_low, held.brake_low, held.clutch_low})
        QCOMPARE(pin, uint16_t(0));
    for (uint16_t pin : {held.gas_high, held.brake_high, held.clutch_high})
        QCOMPARE(pin, FULL_SCALE);
    const QVector<quint16> linear = knotsOf(CURVE_PRESET_TABLE[PresetLinear].knots);
    QCOMPARE(knotsOf(held.curve_1), linear);
    QCOMPARE(knotsOf(held.curve_2), linear);
    QCOMPARE(knotsOf(held.curve_3), linear);
    for (uint8_t v : {held.gas_profile, held.brake_profile, held.clutch_profile, held.gas_smoothing,
                      held.brake_smoothing, held.clutch_smoothing})
        QCOMPARE(v, uint8_t(0));
    QCOMPARE(held.clutch_enabled, uint8_t(1));
    // The minor firmware number and the reserved bytes are not settings, so the reset carries them
    // over from the unit's own record.
    QCOMPARE(held.fw_minor, stored.fw_minor);
    QVERIFY(std::equal(std::begin(held.reserved_1), std::end(held.reserved_1), stored.reserved_1));
    QVERIFY(std::equal(std::begin(held.reserved_2), std::end(held.reserved_2), stored.reserved_2));
    QVERIFY(std::equal(std::begin(held.reserved_3), std::end(held.reserved_3), stored.reserved_3));
    // The same record the simulated unit ships with, but for the unit's own bytes.
    config_report_ factory = SimulatedPedalUnit::factoryConfig();
    factory.fw_minor = stored.fw_minor;
    std::copy(std::begin(stored.reserved_1), std::end(stored.reserved_1), factory.reserved_1);
    std::copy(std::begin(stored.reserved_2), std::end(stored.reserved_2), factory.reserved_2);
    std::copy(std::begin(stored.reserved_3), std::end(stored.reserved_3), factory.reserved_3);
    QVERIFY(equalButSequenceAndCrc(held, factory));

    // The window shows it.
    QVERIFY(equalButSequenceAndCrc(f->config(), held));
    QCOMPARE(f->axis("widget_axis_gas")->highPin(), FULL_SCALE);
    QCOMPARE(f->combo("comboBox_gas_profile")->currentIndex(), 0);
    QVERIFY(f->button("pushButton_br_ns")->isChecked());
    QCOMPARE(knotsOf(f->curve("widget_shape")), linear);
}

void HistoryTest::resetAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("sends");
    QTest::newRow("reset") << "reset" << 1;
    QTest::newRow("cancel") << "cancel" << 0;
    QTest::newRow("escape") << "escape" << 0;
    QTest::newRow("reset after the unit left") << "unplugged" << 0;
}

void HistoryTest::resetAnswers()
{
    QFETCH(QString, answer);
    QFETCH(int, sends);
    const uint32_t writesBefore = f->unit->writesTaken();
    // A QPointer turns null when the box is deleted, which lets the wait below tell that it is
    // really gone.
    QPointer<QMessageBox> box = resetQuestion();
    QVERIFY(box);
    QCOMPARE(sent->count(), 0);
    if (answer == "cancel") {
        box->findChild<QPushButton *>("pushButton_reset_cancel")->click();
    } else if (answer == "escape") {
        QTest::keyClick(box, Qt::Key_Escape);
    } else {
        // The unit leaves while the question is open, and the confirm button is pressed only after
        // the window has noticed.
        if (answer == "unplugged") {
            f->unit->unplug();
            QTRY_VERIFY_WITH_TIMEOUT(!f->button("pushButton_save")->isEnabled(), 20000);
        }
        box->findChild<QPushButton *>("pushButton_reset_confirm")->click();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!box, 20000);
    QCOMPARE(sent->count(), sends);
    // Only a reset that was sent becomes a step to undo.
    QCOMPARE(f->button("pushButton_undo")->isEnabled(), sends == 1);
    // The unit is connected again before the writes are counted, so the check also covers the
    // refused reset not being sent on reconnection.
    if (answer == "unplugged") {
        f->unit->replug();
        QTRY_VERIFY_WITH_TIMEOUT(f->button("pushButton_save")->isEnabled(), 20000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(f->unit->writesTaken(), writesBefore + uint32_t(sends), 20000);
    if (sends == 0)
        QVERIFY(equalButSequenceAndCrc(f->unit->config(), unitRecord()));
}

QTEST_MAIN(HistoryTest)
#include "tst_history.moc"
