// SPDX-License-Identifier: MIT
// Guided calibration against the simulated unit: the captured travel, the pins set inside it, the refusal of a still pedal, and leaving without a send.

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>

#include <algorithm>

#include "tests/support/windowfixture.h"
#include "ui/calibrationdialog.h"
#include "ui/windowtext.h"
#include "widgets/capturebar.h"
#include "widgets/capturegeometry.h"

namespace {
struct Pedal {
    const char *axis;
    const char *button;
    // Pointers to members let one test body reach the pin fields of whichever pedal its row picks,
    // as in before.*pedals[pedal].low.
    uint16_t config_report_::*low;
    uint16_t config_report_::*high;
};

// The order is fixed: the index is also the pedal's place in the setPedals arguments and the
// number given to WindowText::pedalName, where 1 is the brake.
const Pedal pedals[] = {
    {"widget_axis_gas", "pushButton_gs_calibrate", &config_report_::gas_low, &config_report_::gas_high},
    {"widget_axis_brake", "pushButton_br_calibrate", &config_report_::brake_low, &config_report_::brake_high},
    {"widget_axis_clutch", "pushButton_cl_calibrate", &config_report_::clutch_low, &config_report_::clutch_high},
};

// Where the pedals that are not being calibrated rest.
constexpr uint16_t Resting = 1500;

// Matches a part of the text in any label below the dialog, at any depth. Hidden labels are
// searched as well, so a match does not prove that the text is on screen.
bool shows(const QDialog *dialog, const QString &text)
{
    for (const QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->text().contains(text))
            return true;
    }
    return false;
}

// Long enough that only the Done button ends a capture.
constexpr int NoTimeLimit = 600000;
}

// The travel cases put the pedal at a start value, open its dialog, press again so that the
// capture has that value, end the capture, and then check both the signal the window sent and the
// record the simulated unit holds.
class CalibrationTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pinsGoInsideTheTravel_data();
    void pinsGoInsideTheTravel();
    void captureEndsByItself();
    void leavingRestoresPinsAndSendsNothing_data();
    void leavingRestoresPinsAndSendsNothing();
    void againStartsAFreshCapture();
    void unplugEndsTheCalibration();
    void dialogLeavesItsPedalInView_data();
    void dialogLeavesItsPedalInView();
    void dialogShowsThePedalLive();
    void languageSwitchRenamesThePedal();
    void countdownCountsSeconds_data();
    void countdownCountsSeconds();

private:
    CalibrationDialog *open(int pedal, int captureMs = NoTimeLimit);
    bool press(int pedal, uint16_t raw);

    // Held by pointer so that init can build a new window and spy for each data row. The spy is
    // declared after the fixture, so it is also destroyed before the window it watches.
    std::unique_ptr<WindowFixture> f;
    std::unique_ptr<QSignalSpy> sent;
};

// Qt Test runs this before each test function and each data row, so pins, write counts and
// recorded signals do not carry over from one row to the next.
void CalibrationTest::init()
{
    f = std::make_unique<WindowFixture>();
    auto unit = std::make_shared<SimulatedPedalUnit>();
    // The record goes in before the window starts, so the window connects to a unit that already
    // has known pins.
    unit->setConfig(unitRecord());
    QVERIFY(f->startWithUnit(unit));
    // Attached only once the window is up, so sent->count() covers what the test itself causes and
    // nothing from the connection phase.
    sent = std::make_unique<QSignalSpy>(f->window.get(), &MainThread::putConfigPacket);
}

void CalibrationTest::cleanup()
{
    sent.reset();
    f.reset();
}

// Gives null both when the click brought up no dialog and when the capture has not begun within 20
// seconds, so callers need only check the pointer.
CalibrationDialog *CalibrationTest::open(int pedal, int captureMs)
{
    // Set before the click, because the click is what brings up the dialog and starts its capture.
    f->window->setCalibrationCaptureTime(captureMs);
    f->button(pedals[pedal].button)->click();
    auto *dialog = f->window->findChild<CalibrationDialog *>();
    if (dialog && !QTest::qWaitFor([&] { return dialog->capturing(); }, 20000))
        return nullptr;
    return dialog;
}

// The pedal at this raw value until the window has shown it and, while a
// capture runs, until the dialog has taken it in.
bool CalibrationTest::press(int pedal, uint16_t raw)
{
    // The other two pedals go back to Resting at each call, since setPedals takes three values at
    // once. A test can therefore move only one pedal at a time with this helper.
    uint16_t values[3] = {Resting, Resting, Resting};
    values[pedal] = raw;
    f->unit->setPedals(values[0], values[1], values[2]);
    const AxisCalibrationWidget &axis = *f->axis(pedals[pedal].axis);
    // Null while no dialog is open. The wait then ends as soon as the axis shows the value, which
    // lets tests place a pedal before calibrating.
    const CalibrationDialog *dialog = f->window->findChild<CalibrationDialog *>();
    return QTest::qWaitFor(
        [&] {
            if (AxisCalibrationWidgetTest::sensor(axis) != raw)
                return false;
            // The ends are read only once hasSamples() is true. A value already inside the
            // captured range passes at once: after 300 and 3900, a return to 300 needs only the
            // axis to show it.
            return !dialog || !dialog->capturing()
                   || (dialog->hasSamples() && dialog->lowestRaw() <= raw && raw <= dialog->highestRaw());
        },
        20000);
}

void CalibrationTest::pinsGoInsideTheTravel_data()
{
    QTest::addColumn<int>("pedal");
    QTest::addColumn<QVector<int>>("travel");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");

    // Margin: 2 % of the span at each end, rounded down.
    QTest::newRow("brake released, pressed, released") << 1 << QVector<int>{300, 3900, 300} << true << 372 << 3828;
    // The span is 4095 and 2 % of it is 81.9, rounded down to 81, so the pins are 0 + 81 and 4095
    // - 81.
    QTest::newRow("gas over the whole scale") << 0 << QVector<int>{0, 4095, 0} << true << 81 << 4014;
    // The order of the values does not matter: the ends are 1000 and 3000, the margin is 40, and
    // the last value, 2000, lies between them.
    QTest::newRow("clutch pressed first") << 2 << QVector<int>{3000, 1000, 2000} << true << 1040 << 2960;
    // The margin is 2 % of 205, 4.1 rounded down to 4. This row and the next stand on the two
    // sides of the shortest travel accepted.
    QTest::newRow("brake travel of 205 is 5 %") << 1 << QVector<int>{2000, 2205, 2000} << true << 2004 << 2201;
    // Refused rows give 0 for both pins; these are placeholders, as the test leaves before it uses
    // them.
    QTest::newRow("brake travel of 204 is too short") << 1 << QVector<int>{2000, 2204, 2000} << false << 0 << 0;
    QTest::newRow("gas that never moved") << 0 << QVector<int>{2500} << false << 0 << 0;
}

void CalibrationTest::pinsGoInsideTheTravel()
{
    QFETCH(int, pedal);
    QFETCH(QVector<int>, travel);
    QFETCH(bool, accepted);
    QFETCH(int, low);
    QFETCH(int, high);

    // Taken before the dialog opens. It is the base of the expected record and also holds the pins
    // that must come back after a refusal.
    const config_report_ before = f->unit->config();
    const uint32_t writesBefore = f->unit->writesTaken();
    // Resting where the travel starts before the capture begins.
    QVERIFY(press(pedal, static_cast<uint16_t>(travel.first())));
    // The QPointer turns null when the dialog is destroyed, which is how the waits below notice
    // that it has closed. A plain pointer would dangle.
    QPointer<CalibrationDialog> dialog = open(pedal);
    QVERIFY(dialog);
    for (int raw : travel)
        QVERIFY(press(pedal, static_cast<uint16_t>(raw)));
    // The label names the ends in order of size, not of time, so a travel of 3000, 1000, 2000 must
    // read 1000 and 3000.
    const auto minmax = std::minmax_element(travel.begin(), travel.end());
    const QString range = QStringLiteral("Lowest sensor value: %1\nHighest sensor value: %2")
                              .arg(*minmax.first)
                              .arg(*minmax.second);
    // A pedal held still has its value captured once a packet came in.
    QTRY_VERIFY_WITH_TIMEOUT(shows(dialog, range), 20000);
    // The click must end the capture at once, as the next check runs without waiting for events.
    dialog->findChild<QPushButton *>("pushButton_calibration_done")->click();
    QVERIFY(!dialog->capturing());

    auto *apply = dialog->findChild<QPushButton *>("pushButton_calibration_apply");
    QCOMPARE(apply->isEnabled(), accepted);
    QVERIFY(shows(dialog, range));
    QCOMPARE(shows(dialog, QStringLiteral("The pedal did not move")), !accepted);
    if (accepted)
        QVERIFY(shows(dialog, QStringLiteral("New range: from %1 to %2").arg(low).arg(high)));

    if (!accepted) {
        // Refused: the only way on is another try or leaving.
        QTest::keyClick(dialog, Qt::Key_Return);
        // Return has to start another capture instead of applying or closing. The pointer is
        // tested first because a closed dialog would have made it null.
        QVERIFY(dialog && dialog->capturing());
        dialog->reject();
        QCOMPARE(sent->count(), 0);
        QCOMPARE(f->axis(pedals[pedal].axis)->lowPin(), before.*pedals[pedal].low);
        QCOMPARE(f->axis(pedals[pedal].axis)->highPin(), before.*pedals[pedal].high);
        return;
    }

    apply->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, 20000);
    QCOMPARE(sent->count(), 1);
    // A copy of the old record with only two fields changed, so the comparisons below also fail if
    // calibration touches another pedal or setting.
    config_report_ expected = before;
    expected.*pedals[pedal].low = static_cast<uint16_t>(low);
    expected.*pedals[pedal].high = static_cast<uint16_t>(high);
    QVERIFY(equalButSequenceAndCrc(sentRecord(*sent, 0), expected));
    // The signal is recorded in the window before the unit has the record, so the unit's
    // configuration is compared only after its write count has risen.
    QTRY_VERIFY_WITH_TIMEOUT(f->unit->writesTaken() > writesBefore, 20000);
    QVERIFY(equalButSequenceAndCrc(f->unit->config(), expected));
    QCOMPARE(f->axis(pedals[pedal].axis)->lowPin(), quint16(low));
    QCOMPARE(f->axis(pedals[pedal].axis)->highPin(), quint16(high));
}

void CalibrationTest::captureEndsByItself()
{
    // Long enough for the travel to come in under the sanitizers too.
    constexpr int CaptureMs = 2000;
    // Started before the dialog opens, so a capture that runs its full 2000 ms cannot end with
    // less than that on the clock.
    QElapsedTimer clock;
    clock.start();
    QVERIFY(press(1, 500));
    QPointer<CalibrationDialog> dialog = open(1, CaptureMs);
    QVERIFY(dialog);
    // The same value again, but now with a capture running: this call waits until the dialog
    // itself has sampled 500. The earlier one could wait only for the axis.
    QVERIFY(press(1, 500));
    QVERIFY(press(1, 3500));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->capturing(), 20000);
    QVERIFY(clock.elapsed() >= CaptureMs);

    // Travel after the end does not count.
    QVERIFY(press(1, 0));
    // With the capture over, press no longer looks at the dialog's range, so it returns once the
    // axis shows the value, even though the captured ends stay put.
    QVERIFY(press(1, 4095));
    dialog->findChild<QPushButton *>("pushButton_calibration_apply")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, 20000);
    QCOMPARE(sent->count(), 1);
    // The travel from 500 to 3500 spans 3000, and 2 % of that is 60. Had the later 0 and 4095
    // counted, the pins would be 81 and 4014.
    QCOMPARE(sentRecord(*sent, 0).brake_low, uint16_t(500 + 60));
    QCOMPARE(sentRecord(*sent, 0).brake_high, uint16_t(3500 - 60));
}

void CalibrationTest::leavingRestoresPinsAndSendsNothing_data()
{
    // Two ways of leaving crossed with two states of the dialog, since pins are already previewed
    // in both and must be taken back in both.
    QTest::addColumn<bool>("escape");
    QTest::addColumn<bool>("finished");
    QTest::newRow("cancel while capturing") << false << false;
    QTest::newRow("escape while capturing") << true << false;
    QTest::newRow("cancel with the pins shown") << false << true;
    QTest::newRow("escape with the pins shown") << true << true;
}

void CalibrationTest::leavingRestoresPinsAndSendsNothing()
{
    QFETCH(bool, escape);
    QFETCH(bool, finished);

    const config_report_ before = f->unit->config();
    const uint32_t writesBefore = f->unit->writesTaken();
    AxisCalibrationWidget *gas = f->axis("widget_axis_gas");
    QVERIFY(press(0, 1000));
    QPointer<CalibrationDialog> dialog = open(0);
    QVERIFY(dialog);
    QVERIFY(press(0, 1000));
    QVERIFY(press(0, 3000));
    // The bars behind the dialog already show what it would set.
    QCOMPARE(gas->lowPin(), quint16(1040));
    // The span of 2000 gives a margin of 40 at each end. These pins are checked while the capture
    // still runs, before anything is applied.
    QCOMPARE(gas->highPin(), quint16(2960));
    if (finished)
        dialog->finishCapture();

    if (escape)
        QTest::keyClick(dialog, Qt::Key_Escape);
    else
        dialog->findChild<QPushButton *>("pushButton_calibration_cancel")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, 20000);

    QCOMPARE(gas->lowPin(), before.gas_low);
    QCOMPARE(gas->highPin(), before.gas_high);
    QCOMPARE(sent->count(), 0);
    // A later edit carries the old pins, not the captured ones.
    f->button("pushButton_br_ls")->click();
    QCOMPARE(sent->count(), 1);
    QCOMPARE(sentRecord(*sent, 0).gas_low, before.gas_low);
    QCOMPARE(sentRecord(*sent, 0).gas_high, before.gas_high);
    // Exactly one write more than at the start: the smoothing click accounts for it, so the
    // cancelled calibration cannot have reached the unit.
    QTRY_VERIFY_WITH_TIMEOUT(f->unit->writesTaken() == writesBefore + 1, 20000);
    QCOMPARE(f->unit->config().gas_low, before.gas_low);
    QCOMPARE(f->unit->config().gas_high, before.gas_high);
}

void CalibrationTest::againStartsAFreshCapture()
{
    QVERIFY(press(2, 2000));
    QPointer<CalibrationDialog> dialog = open(2);
    QVERIFY(dialog);
    QVERIFY(press(2, 2000));
    dialog->finishCapture();
    // Only 2000 was sampled, so both ends are equal and there is no travel to apply.
    QVERIFY(!dialog->findChild<QPushButton *>("pushButton_calibration_apply")->isEnabled());

    dialog->findChild<QPushButton *>("pushButton_calibration_again")->click();
    QVERIFY(dialog->capturing());
    // The new capture may first sample 2000, where the pedal still stands. That lies between 200
    // and 3200 and so cannot shift either end.
    QVERIFY(press(2, 200));
    QVERIFY(press(2, 3200));
    dialog->finishCapture();
    dialog->findChild<QPushButton *>("pushButton_calibration_apply")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, 20000);
    QCOMPARE(sent->count(), 1);
    QCOMPARE(sentRecord(*sent, 0).clutch_low, uint16_t(200 + 60));
    QCOMPARE(sentRecord(*sent, 0).clutch_high, uint16_t(3200 - 60));
}

void CalibrationTest::unplugEndsTheCalibration()
{
    const config_report_ before = f->unit->config();
    QVERIFY(press(1, 100));
    QPointer<CalibrationDialog> dialog = open(1);
    QVERIFY(dialog);
    QVERIFY(press(1, 100));
    QVERIFY(press(1, 4000));
    f->unit->unplug();
    // Nothing in the test closes the dialog; losing the unit has to do it, though the capture
    // already holds enough travel to be applied.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, 20000);
    QVERIFY(!f->button("pushButton_br_calibrate")->isEnabled());
    QCOMPARE(sent->count(), 0);

    // Back again: the unit kept its pins, and nothing went out on the way.
    f->unit->replug();
    QTRY_VERIFY_WITH_TIMEOUT(f->button("pushButton_br_calibrate")->isEnabled(), 20000);
    QCOMPARE(sent->count(), 0);
    QVERIFY(equalButSequenceAndCrc(f->unit->config(), before));
    // The bars previewed other pins before the unplug, so this shows that the window is back to
    // the unit's own value.
    QCOMPARE(f->axis("widget_axis_brake")->lowPin(), before.brake_low);
}

void CalibrationTest::dialogLeavesItsPedalInView_data()
{
    QTest::addColumn<int>("pedal");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("language");
    // In the order of the pedals table, because the loop index picks both the name and the row
    // there.
    const char *names[] = {"throttle", "brake", "clutch"};
    for (int pedal = 0; pedal < 3; ++pedal)
        for (const QSize size : {QSize(951, 742), QSize(900, 600)})
            for (const char *language : {"en", "ru", "de"})
                QTest::addRow("%s %dx%d %s", names[pedal], size.width(), size.height(), language)
                    << pedal << size << QString::fromLatin1(language);
}

// The dialog watches one pedal: that pedal's axis stays in view beside it.
void CalibrationTest::dialogLeavesItsPedalInView()
{
    QFETCH(int, pedal);
    QFETCH(QSize, size);
    QFETCH(QString, language);
    f->button(qPrintable(QStringLiteral("pushButton_") + language))->click();
    f->window->resize(size);
    f->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
    QCoreApplication::processEvents();
    // A layout that needs more room than asked for would enlarge the window, and the overlap would
    // then be tested at the wrong size. Longer translations make this possible.
    QCOMPARE(f->window->size(), size);
    QPointer<CalibrationDialog> dialog = open(pedal);
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const AxisCalibrationWidget *axis = f->axis(pedals[pedal].axis);
    // The dialog is a window of its own and its frameGeometry is in screen coordinates, so the
    // axis is mapped to the screen as well before the two are compared.
    const QRect axisArea(axis->mapToGlobal(QPoint()), axis->size());
    const QRect dialogArea = dialog->frameGeometry();
    QVERIFY2(!dialogArea.intersects(axisArea),
             qPrintable(QStringLiteral("dialog %1,%2 %3x%4 over the axis %5,%6 %7x%8")
                            .arg(dialogArea.x()).arg(dialogArea.y()).arg(dialogArea.width()).arg(dialogArea.height())
                            .arg(axisArea.x()).arg(axisArea.y()).arg(axisArea.width()).arg(axisArea.height())));
    dialog->reject();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, 20000);
}

// The bar shows the pedal as it moves, with the travel captured marked; the
// instruction names the pedal and says what to do once the capture is over.
void CalibrationTest::dialogShowsThePedalLive()
{
    QVERIFY(press(1, 800));
    QPointer<CalibrationDialog> dialog = open(1);
    QVERIFY(dialog);
    auto *bar = dialog->findChild<CaptureBar *>();
    QVERIFY(bar);
    auto *instruction = dialog->findChild<QLabel *>("label_calibration_instruction");
    QVERIFY(instruction);
    QCOMPARE(instruction->text(),
             QStringLiteral("Brake: release the pedal, press it all the way down and release it again"));
    QCOMPARE(dialog->findChild<QPushButton *>("pushButton_calibration_done")->text(), QStringLiteral("Stop"));
    QVERIFY(press(1, 800));
    // The bar gets its own wait, because press watches the axis widget and the captured range but
    // not the bar.
    QTRY_COMPARE_WITH_TIMEOUT(bar->value(), quint16(800), 20000);
    QVERIFY(press(1, 3300));
    QTRY_COMPARE_WITH_TIMEOUT(bar->value(), quint16(3300), 20000);
    // A value between the ends: the bar must follow the pedal back down while the marks stay at
    // 800 and 3300.
    QVERIFY(press(1, 1200));
    QTRY_COMPARE_WITH_TIMEOUT(bar->value(), quint16(1200), 20000);
    QVERIFY(bar->hasCaptured());
    QCOMPARE(bar->lowest(), quint16(800));
    QCOMPARE(bar->highest(), quint16(3300));

    // The white marks stand where the captured ends are, past the bar's edges.
    const QImage shown = bar->grab().toImage();
    // The grabbed image is in device pixels and the mark in logical ones. At a ratio of 2, the
    // logical point 10,3 is the pixel 20,6.
    const qreal ratio = shown.devicePixelRatio();
    for (const quint16 v : {quint16(800), quint16(3300)}) {
        const QRect mark = CaptureGeometry::markOf(v, CaptureGeometry::barFrame(bar->size()));
        QCOMPARE(shown.pixelColor(QPoint(mark.center().x(), mark.top() + 1) * ratio), QColor(Qt::white));
    }

    dialog->finishCapture();
    QCOMPARE(instruction->text(), QStringLiteral("Brake: travel captured. Apply the new range or repeat the calibration."));
    QCOMPARE(dialog->findChild<QPushButton *>("pushButton_calibration_again")->text(), QStringLiteral("Repeat"));
    QCOMPARE(dialog->findChild<QPushButton *>("pushButton_calibration_apply")->text(), QStringLiteral("Apply"));
    QCOMPARE(dialog->findChild<QPushButton *>("pushButton_calibration_cancel")->text(), QStringLiteral("Cancel"));
    // The bar stays live after the capture; the marks do not move.
    QVERIFY(press(1, 4000));
    QTRY_COMPARE_WITH_TIMEOUT(bar->value(), quint16(4000), 20000);
    QCOMPARE(bar->highest(), quint16(3300));

    dialog->findChild<QPushButton *>("pushButton_calibration_again")->click();
    // Checked directly after the click, before events can bring in a new sample, so the old range
    // must be cleared by the restart itself.
    QVERIFY(!bar->hasCaptured());
    QVERIFY(press(1, 4000));
    // The pedal stood at 4000 before the restart and stays there, so the new capture has one value
    // and no travel. A range left over from the first would show here.
    dialog->finishCapture();
    QCOMPARE(instruction->text(), QStringLiteral("Brake: no travel captured"));
    dialog->reject();
}

// The dialog open through a language switch names its pedal in the new language.
void CalibrationTest::languageSwitchRenamesThePedal()
{
    QPointer<CalibrationDialog> dialog = open(1);
    QVERIFY(dialog);
    auto *instruction = dialog->findChild<QLabel *>("label_calibration_instruction");
    QVERIFY(instruction->text().startsWith(QLatin1String("Brake:")));
    f->button("pushButton_de")->click();
    // Read after the click, so it gives the name in the new language. The literal check beneath
    // keeps the test from passing with an untranslated name on both sides.
    const QString brake = WindowText::pedalName(1);
    QCOMPARE(brake, QStringLiteral("Bremse"));
    QTRY_VERIFY_WITH_TIMEOUT(instruction->text().startsWith(brake + QLatin1Char(':')), 20000);
    QVERIFY2(dialog->windowTitle().endsWith(brake), qPrintable(dialog->windowTitle()));
    // Ending the capture replaces the instruction, so the new text is checked too, not only the
    // one that was showing during the switch.
    dialog->finishCapture();
    QVERIFY2(instruction->text().startsWith(brake + QLatin1Char(':')), qPrintable(instruction->text()));
    dialog->reject();
}

void CalibrationTest::countdownCountsSeconds_data()
{
    QTest::addColumn<int>("captureMs");
    QTest::addColumn<int>("seconds");
    QTest::newRow("ten seconds") << 10000 << 10;
    // 2500 ms is two and a half seconds, rounded up to 3.
    QTest::newRow("a part of a second counts whole") << 2500 << 3;
}

// An assistive tool reads the countdown by its name and in seconds.
void CalibrationTest::countdownCountsSeconds()
{
    QFETCH(int, captureMs);
    QFETCH(int, seconds);
    QPointer<CalibrationDialog> dialog = open(0, captureMs);
    QVERIFY(dialog);
    auto *countdown = dialog->findChild<QProgressBar *>("calibration_countdown");
    QVERIFY(countdown);
    QCOMPARE(countdown->accessibleName(), QStringLiteral("Time left"));
    QCOMPARE(countdown->minimum(), 0);
    QCOMPARE(countdown->maximum(), seconds);
    // The countdown is already running when it is read, so its value is checked against a range
    // and not a fixed number.
    QVERIFY(countdown->value() >= 1 && countdown->value() <= seconds);
    // No events are handled between reading the text and the value, so both belong to the same
    // moment.
    QCOMPARE(countdown->text(), QStringLiteral("%1 s left").arg(countdown->value()));
    dialog->reject();
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(CalibrationTest)
#include "tst_calibration.moc"
