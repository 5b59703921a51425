// SPDX-License-Identifier: MIT
// The pedals' live position on the curves and "used by" under the previews, against the simulated unit.

#include <QElapsedTimer>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <array>
#include <cmath>

#include "tests/support/contrast.h"
#include "tests/support/patience.h"
#include "tests/support/eventcounter.h"
#include "tests/support/windowfixture.h"
#include "ui/curvepresets.h"
#include "widgets/curvegeometry.h"
#include "widgets/palette.h"

namespace {

// Indexed by profile, counted from 0: profile 0 is drawn by widget_ro_1 and described by
// label_used_1.
const char *const previewNames[3] = {"widget_ro_1", "widget_ro_2", "widget_ro_3"};
const char *const usedByNames[3] = {"label_used_1", "label_used_2", "label_used_3"};
// Indexed by pedal: 0 throttle, 1 brake, 2 clutch. The member tables below, the marker numbers and
// pedalColor() are used with the same order, so a change here has to be made there too.
const char *const pedalNames[3] = {"Throttle", "Brake", "Clutch"};

// Linear, inverse and tg on profiles 1..3; no smoothing, so the unit's
// output follows its sensor at once.
config_report_ markerRecord()
{
    // Starting from the unit's usual record leaves the fields not set here, such as the pins, at
    // the values the fixture's unit uses.
    config_report_ c = unitRecord();
    std::copy(std::begin(CURVE_PRESET_TABLE[PresetLinear].knots), std::end(CURVE_PRESET_TABLE[PresetLinear].knots), c.curve_1);
    std::copy(std::begin(CURVE_PRESET_TABLE[PresetInverse].knots), std::end(CURVE_PRESET_TABLE[PresetInverse].knots), c.curve_2);
    std::copy(std::begin(CURVE_PRESET_TABLE[PresetTg].knots), std::end(CURVE_PRESET_TABLE[PresetTg].knots), c.curve_3);
    c.gas_smoothing = c.brake_smoothing = c.clutch_smoothing = 0;
    // A clutch that is switched off has no marker and is missing from the "used by" texts, so
    // tests that expect it need this set.
    c.clutch_enabled = 1;
    return c;
}

// Pointers to members let a test choose the pedal by number: c.*lowPins[1] is c.brake_low.
uint16_t config_report_::*const lowPins[3] = {&config_report_::gas_low, &config_report_::brake_low,
                                              &config_report_::clutch_low};
uint16_t config_report_::*const highPins[3] = {&config_report_::gas_high, &config_report_::brake_high,
                                               &config_report_::clutch_high};
uint8_t config_report_::*const profiles[3] = {&config_report_::gas_profile, &config_report_::brake_profile,
                                              &config_report_::clutch_profile};

} // namespace

// Each test changes the simulated unit or the window's controls, then reads the markers from the
// curve widgets and the texts from the labels. Records go in through unitHolds(), which returns
// once the window has them. What depends on later packets, frames or queued events is polled with
// QTRY; what must change together with the record or the control is read at once.
class MarkersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;

    // The unit takes the record as its own and sends it, as after a save elsewhere.
    bool unitHolds(const config_report_ &c)
    {
        // Sending is asynchronous, so the window's own copy of the record is polled until it
        // agrees. The pins, profiles and clutch switch are compared one by one, while a single
        // knot, curve_3[1], stands for the curves. After 20 seconds without agreement the result
        // is false, which is why callers wrap the call in QVERIFY.
        f->unit->setConfig(c);
        f->unit->sendConfig();
        return QTest::qWaitFor(
            [&] {
                const config_report_ &w = f->config();
                return w.gas_profile == c.gas_profile && w.brake_profile == c.brake_profile
                       && w.clutch_profile == c.clutch_profile && w.clutch_enabled == c.clutch_enabled
                       && w.gas_low == c.gas_low && w.brake_low == c.brake_low && w.clutch_low == c.clutch_low
                       && w.gas_high == c.gas_high && w.brake_high == c.brake_high
                       && w.clutch_high == c.clutch_high && w.curve_3[1] == c.curve_3[1];
            },
            20000);
    }

    QString usedBy(int profile) const { return f->child<QLabel>(usedByNames[profile])->text(); }

private slots:
    // Qt Test runs this before every test function and every data row, so no row inherits a
    // profile, language or unplugged unit from the one before. If a check fails here, the test
    // itself is not run.
    void init()
    {
        f = std::make_unique<WindowFixture>();
        QVERIFY(f->startWithUnit());
        f->window->resize(1100, 800);
        f->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f->window.get(), 20000));
        // The curves are on the second page. A widget on a hidden page gets no paint events, and
        // the paint counts below depend on them.
        f->child<QTabWidget>("tabWidget")->setCurrentIndex(1);
    }
    void cleanup() { f.reset(); }

    void markerAtFormulaPosition_data();
    void markerAtFormulaPosition();
    void usedByFollowsTheRecord_data();
    void usedByFollowsTheRecord();
    void userChangesMoveTheMarkers();
    void allThreeNamesStayWhole_data();
    void allThreeNamesStayWhole();
    void noMarkersWithoutTheUnit();
    void coloursReadOnTheDarkSheet();
    void packetsArePaintedOncePerFrame();
};

// The expected inputs fit (sensor - low) * 4095 / (high - low), cut down to a whole number and
// held within 0..4095. The expected output is the profile's curve at that input.
void MarkersTest::markerAtFormulaPosition_data()
{
    QTest::addColumn<int>("pedal");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("sensor");
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("output");
    // 1000 * 4095 / 2000 is 2047.5, which is cut to 2047; the linear curve returns it unchanged.
    QTest::newRow("throttle half way, linear") << 0 << 1000 << 3000 << 2000 << 0 << 2047 << 2047;
    QTest::newRow("brake below its low pin, inverse") << 1 << 500 << 3500 << 200 << 1 << 0 << 4095;
    QTest::newRow("clutch past its high pin, tg") << 2 << 300 << 2000 << 3000 << 2 << 4095 << 4095;
    // 1134 * 4095 / 3800 is just over 1222. That falls between two knots, so 1780 checks the
    // interpolation and not merely a stored knot.
    QTest::newRow("throttle between knots of tg") << 0 << 100 << 3900 << 1234 << 2 << 1222 << 1780;
    // With 16 evenly spread knots the distance between them is 4095 / 15 = 273, and 819 is 3 *
    // 273.
    QTest::newRow("brake on a knot of linear") << 1 << 0 << 4095 << 819 << 0 << 819 << 819;
    // With the low pin above the high one the travel runs backwards: (3000 - 1500) * 4095 / 2000
    // gives 3071, and the inverse curve gives 4095 - 3071 = 1024.
    QTest::newRow("clutch, crossed pins, inverse") << 2 << 3000 << 1000 << 1500 << 1 << 3071 << 1024;
    // Equal pins leave no range to divide by; a sensor value above them counts as fully pressed.
    QTest::newRow("brake, equal pins, pressed") << 1 << 2000 << 2000 << 2500 << 2 << 4095 << 4095;
}

void MarkersTest::markerAtFormulaPosition()
{
    QFETCH(int, pedal);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, sensor);
    QFETCH(int, profile);
    QFETCH(int, input);
    QFETCH(int, output);

    // One pedal on each curve, the pedal under test on `profile`.
    config_report_ c = markerRecord();
    for (int a = 0; a < 3; ++a) {
        // The pedal under test lands on `profile` and the other two on the remaining profiles. For
        // pedal 1 on profile 0, pedals 0, 1 and 2 get profiles 2, 0 and 1. Adding 3 keeps the sum
        // from going negative, where % would give a negative result.
        c.*profiles[a] = uint8_t((profile + a - pedal + 3) % 3);
        c.*lowPins[a] = 100;
        c.*highPins[a] = 3900;
    }
    c.*lowPins[pedal] = uint16_t(low);
    c.*highPins[pedal] = uint16_t(high);
    QVERIFY(unitHolds(c));
    // The other two pedals stay between their pins of 100 and 3900, so they have positions of
    // their own that a mix-up of pedals would reveal.
    std::array<uint16_t, 3> sensors = {700, 1900, 3100};
    sensors[pedal] = uint16_t(sensor);
    f->unit->setPedals(sensors[0], sensors[1], sensors[2]);

    CurveEditor *preview = f->curve(previewNames[profile]);
    // The new position comes with later packets and is gathered per frame, so it is polled rather
    // than read once.
    QTRY_COMPARE_WITH_TIMEOUT(int(preview->marker(pedal).input), input, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(int(preview->marker(pedal).output), output, 20000);
    // The unit's own output, as its gamepad report carries it.
    const SimulatedPedalUnit::Outputs out = f->unit->currentOutputs();
    // The window's marker and the unit's own calculation must agree, not just each match the
    // table.
    QCOMPARE(int(pedal == 0 ? out.throttle : pedal == 1 ? out.brake : out.clutch), output);
    QVERIFY(preview->marker(pedal).shown);
    QCOMPARE(preview->marker(pedal).label, QString::fromLatin1(pedalNames[pedal]));
    QCOMPARE(preview->marker(pedal).color, pedalColor(pedal));
    for (int p = 0; p < 3; ++p) {
        if (p != profile)
            QVERIFY2(!f->curve(previewNames[p])->marker(pedal).shown, previewNames[p]);
    }

    // Painted where the formula puts it, in the pedal's colour.
    const CurveGeometry::Layout pl = CurveGeometry::layoutFor(preview->width(), preview->height());
    // The exact colour can be expected at the centre because no other pedal shares this curve and
    // could paint over it.
    QTRY_COMPARE_WITH_TIMEOUT(preview->grab().toImage().pixelColor(CurveGeometry::markerCentre(input, output, pl)),
                 pedalColor(pedal), Patience);

    // The editor shows the pedals of the profile it edits.
    CurveEditor *editor = f->curve("widget_shape");
    f->combo("comboBox_CurrProfile")->setCurrentIndex(profile);
    // Read without waiting: picking a profile must fill in the editor's markers at once, not with
    // the next packet. If `profile` is already the current index, the combo box emits nothing and
    // the editor must show them already.
    QVERIFY(editor->marker(pedal).shown);
    QCOMPARE(int(editor->marker(pedal).input), input);
    QCOMPARE(int(editor->marker(pedal).output), output);
    for (int a = 0; a < 3; ++a)
        QCOMPARE(editor->marker(a).shown, a == pedal);
    const CurveGeometry::Layout el = CurveGeometry::layoutFor(editor->width(), editor->height());
    QTRY_COMPARE_WITH_TIMEOUT(editor->grab().toImage().pixelColor(CurveGeometry::markerCentre(input, output, el)),
                 pedalColor(pedal), Patience);
}

void MarkersTest::usedByFollowsTheRecord_data()
{
    QTest::addColumn<int>("gas");
    QTest::addColumn<int>("brake");
    QTest::addColumn<int>("clutch");
    QTest::addColumn<bool>("clutchEnabled");
    // The texts are listed by profile, not by pedal.
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("one each") << 0 << 1 << 2 << true
                              << QStringList{"Used by: Throttle", "Used by: Brake", "Used by: Clutch"};
    QTest::newRow("all on profile 2") << 1 << 1 << 1 << true
                                      << QStringList{"Not used", "Used by: Throttle, Brake, Clutch", "Not used"};
    // The clutch still names profile 2 but is switched off, so the throttle stands there alone.
    QTest::newRow("clutch switched off") << 2 << 0 << 2 << false
                                         << QStringList{"Used by: Brake", "Not used", "Used by: Throttle"};
    // Profile 7 matches none of the three previews, so the brake is named nowhere and has no
    // marker.
    QTest::newRow("a profile the unit does not know") << 0 << 7 << 0 << true
                                                      << QStringList{"Used by: Throttle, Clutch", "Not used", "Not used"};
}

void MarkersTest::usedByFollowsTheRecord()
{
    QFETCH(int, gas);
    QFETCH(int, brake);
    QFETCH(int, clutch);
    QFETCH(bool, clutchEnabled);
    QFETCH(QStringList, texts);
    config_report_ c = markerRecord();
    c.gas_profile = uint8_t(gas);
    c.brake_profile = uint8_t(brake);
    c.clutch_profile = uint8_t(clutch);
    c.clutch_enabled = clutchEnabled ? 1 : 0;
    QVERIFY(unitHolds(c));
    for (int p = 0; p < 3; ++p)
        QCOMPARE(usedBy(p), texts[p]);
    // The markers agree with the texts.
    const int profileOf[3] = {gas, brake, clutchEnabled ? clutch : -1};
    // A switched-off clutch has -1 here, which equals no profile, so its marker must be hidden on
    // all three previews. The brake's 7 works the same way.
    for (int p = 0; p < 3; ++p) {
        for (int a = 0; a < 3; ++a)
            QCOMPARE(f->curve(previewNames[p])->marker(a).shown, profileOf[a] == p);
    }
}

void MarkersTest::userChangesMoveTheMarkers()
{
    config_report_ c = markerRecord();
    c.gas_profile = 0;
    c.brake_profile = 1;
    c.clutch_profile = 2;
    QVERIFY(unitHolds(c));

    // A profile picked for the brake takes its marker and its name along.
    f->combo("comboBox_brake_profile")->setCurrentIndex(0);
    // The names keep pedal order, whichever pedal arrived last.
    QCOMPARE(usedBy(0), QStringLiteral("Used by: Throttle, Brake"));
    QCOMPARE(usedBy(1), QStringLiteral("Not used"));
    QVERIFY(f->curve("widget_ro_1")->marker(1).shown);
    QVERIFY(!f->curve("widget_ro_2")->marker(1).shown);

    // The clutch marker only while the clutch is in use.
    QTest::mouseClick(f->clutchBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, f->clutchBox()->height() / 2));
    QCOMPARE(f->clutchBox()->checkState(), Qt::Unchecked);
    QVERIFY(!f->curve("widget_ro_3")->marker(2).shown);
    QCOMPARE(usedBy(2), QStringLiteral("Not used"));
    QTest::mouseClick(f->clutchBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, f->clutchBox()->height() / 2));
    // The clutch comes back on profile 2: switching it off must not lose its profile.
    QVERIFY(f->curve("widget_ro_3")->marker(2).shown);
    QCOMPARE(usedBy(2), QStringLiteral("Used by: Clutch"));

    // The names follow the interface language.
    f->button("pushButton_ru")->click();
    // Retranslation goes through the event loop, so the first text is polled; the other texts and
    // the marker's label must have changed along with it.
    QTRY_COMPARE_WITH_TIMEOUT(usedBy(0), QStringLiteral("Используют: Акселератор, Тормоз"), Patience);
    QCOMPARE(usedBy(1), QStringLiteral("Не используется"));
    QCOMPARE(f->curve("widget_ro_1")->marker(1).label, QStringLiteral("Тормоз"));
    f->button("pushButton_en")->click();
    QTRY_COMPARE_WITH_TIMEOUT(usedBy(2), QStringLiteral("Used by: Clutch"), Patience);
}

void MarkersTest::allThreeNamesStayWhole_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"ru", "en", "de", "fr", "fi"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The longest "used by", in every language, at the window's smallest size:
// whole, and clear of its preview.
void MarkersTest::allThreeNamesStayWhole()
{
    QFETCH(QString, language);
    config_report_ c = markerRecord();
    c.gas_profile = c.brake_profile = c.clutch_profile = 0;
    QVERIFY(unitHolds(c));
    f->button(qPrintable(QStringLiteral("pushButton_") + language))->click();
    // Qt raises the 1 x 1 request to the window's minimum size. That minimum can change as the new
    // texts are laid out and wrapped, so the request is repeated with time for the layout to
    // settle.
    for (int i = 0; i < 4; ++i) {
        f->window->resize(1, 1);
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
    QLabel *label = f->child<QLabel>("label_used_1");
    // Two commas mean three names, whatever the language.
    QCOMPARE(label->text().count(QLatin1Char(',')), 2);
    // heightForWidth() is the height the wrapped text needs at the label's present width; anything
    // less would cut off a line.
    QVERIFY2(label->height() >= label->heightForWidth(label->width()),
             qPrintable(QStringLiteral("%1 at %2x%3").arg(label->text()).arg(label->width()).arg(label->height())));
    // Both rectangles are mapped to window coordinates, as positions relative to different parents
    // could not be compared.
    const QRect preview(f->curve("widget_ro_1")->mapTo(f->window.get(), QPoint()), f->curve("widget_ro_1")->size());
    const QRect text(label->mapTo(f->window.get(), QPoint()), label->size());
    QVERIFY(!preview.intersects(text));
    // 742 is the height the window is built with; the longer texts must not push its minimum
    // beyond that.
    QVERIFY(f->window->height() <= 742);
}

void MarkersTest::noMarkersWithoutTheUnit()
{
    // The marker must be seen first, or its absence at the end would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(f->curve("widget_ro_1")->marker(0).shown, Patience);
    f->unit->unplug();
    // The disabled save button tells that the window has noticed the loss; the markers must be
    // gone by then.
    QTRY_VERIFY_WITH_TIMEOUT(!f->button("pushButton_save")->isEnabled(), 20000);
    for (const char *name : {"widget_ro_1", "widget_ro_2", "widget_ro_3", "widget_shape"}) {
        CurveEditor *curve = f->curve(name);
        for (int a = 0; a < curve->markerCount(); ++a)
            QVERIFY2(!curve->marker(a).shown, name);
    }
}

void MarkersTest::coloursReadOnTheDarkSheet()
{
    // The page behind the curves, as the dark sheet paints it.
    const QColor background = f->curve("widget_shape")->grab().toImage().pixelColor(2, 2);
    // Checked first, because the contrasts below mean little if the sampled pixel is not the dark
    // page.
    QVERIFY2(luminance(background) < 0.05, qPrintable(background.name()));
    for (int a = 0; a < 3; ++a) {
        QVERIFY2(contrast(pedalColor(a), background) >= 3.0, pedalNames[a]);
        QVERIFY2(contrast(pedalColor(a), accentColor()) >= 1.5, pedalNames[a]);
        // Running b only up to a compares each pair of pedals once.
        for (int b = 0; b < a; ++b)
            QVERIFY(pedalColor(a) != pedalColor(b));
    }
}

// Packets one after another, the event loop running in between: the markers
// are gathered at most once a display frame (16 ms).
void MarkersTest::packetsArePaintedOncePerFrame()
{
    config_report_ c = markerRecord();
    c.gas_profile = 0;
    QVERIFY(unitHolds(c));
    // The unit's own reports would add repaints, so they are turned off, with 100 ms for any still
    // on their way.
    f->unit->setReportRate(0);
    QTest::qWait(100);
    CurveEditor *preview = f->curve("widget_ro_1");
    EventCounter paints(QEvent::Paint);
    preview->installEventFilter(&paints);
    QElapsedTimer clock;
    clock.start();
    // The values climb from 200 to 3630 in steps of 70, so every packet moves the marker and would
    // cost a paint if nothing gathered them.
    for (int i = 0; i < 50; ++i) {
        f->sensors(sensorPacket(uint16_t(200 + 70 * i), 100, 100));
        f->gamepad(gamepadPacket(uint16_t(200 + 70 * i), 100, 100));
        // Whatever the widgets asked for is painted before the next packet.
        QCoreApplication::processEvents();
    }
    QTRY_COMPARE_WITH_TIMEOUT(int(preview->marker(0).output), 200 + 70 * 49, Patience);
    // Leaves time for the paint of the last position, so that it is counted here and not in the
    // second half of the test.
    QTest::qWait(50);
    // Taken after the wait, so it covers the whole time in which paints were counted. For example,
    // 160 ms allow 160 / 16 + 2 = 12 paints.
    const qint64 elapsed = clock.elapsed();
    preview->removeEventFilter(&paints);
    QVERIFY(paints.count >= 1);
    // A bound the frame timer cannot exceed, however slow the machine.
    QVERIFY2(paints.count <= elapsed / 16 + 2,
             qPrintable(QStringLiteral("%1 paints in %2 ms").arg(paints.count).arg(elapsed)));
    // On a slow machine the bound above grows too generous: from 768 ms on it allows 50 paints,
    // one per packet. This check still demands that some were gathered.
    QVERIFY(paints.count < 50);

    // Values that do not move the marker repaint nothing.
    paints.count = 0;
    preview->installEventFilter(&paints);
    for (int i = 0; i < 20; ++i) {
        // The same values as the last packet of the first loop, so the marker is already in place.
        f->sensors(sensorPacket(200 + 70 * 49, 100, 100));
        f->gamepad(gamepadPacket(200 + 70 * 49, 100, 100));
        QCoreApplication::processEvents();
    }
    // Longer than a 16 ms frame, so a repaint put off to the frame timer would still be counted.
    QTest::qWait(50);
    preview->removeEventFilter(&paints);
    QCOMPARE(paints.count, 0);
}

QTEST_MAIN(MarkersTest)
#include "tst_markers.moc"
