// SPDX-License-Identifier: MIT
// Profiles, curve presets and smoothing buttons of the main window, against
// a simulated pedal unit so the controls are live.

#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include "tests/support/windowfixture.h"
#include "widgets/curvegeometry.h"

// Drives the main window through its own widgets while a simulated pedal unit is connected, and
// checks what an action leaves in the widgets, in the config the window holds and in the packets
// captured from putConfigPacket. A fresh window holding profilesConfig() is built before every
// data row, so expected curves are recomputed from that function instead of being saved before the
// action. Where packets are counted, the spy is created after the set-up steps, so the count
// covers the tested action alone.
Q_DECLARE_METATYPE(QVector<quint16>)

namespace {

QVector<quint16> knots(std::initializer_list<quint16> values) { return QVector<quint16>(values); }

// One value per knot, 16 in all. The linear curve rises by 273 a knot, as 15 * 273 = 4095.
const QVector<quint16> linearKnots = knots({0, 273, 546, 819, 1092, 1365, 1638, 1911, 2184, 2457, 2730, 3003, 3276, 3549, 3822, 4095});
const QVector<quint16> arctgKnots = knots({0, 0, 0, 0, 120, 307, 642, 1378, 2743, 3385, 3773, 3961, 4095, 4095, 4095, 4095});
const QVector<quint16> exp1Knots = knots({0, 0, 0, 0, 0, 0, 0, 0, 53, 147, 294, 548, 976, 1646, 2569, 4095});
const QVector<quint16> exp2Knots = knots({0, 833, 1607, 2205, 2710, 3156, 3543, 3825, 3989, 4095, 4095, 4095, 4095, 4095, 4095, 4095});
// Not a steady rise: knot 7 (1853) lies below knot 6 (1865), so the order of the values cannot be
// used to check it.
const QVector<quint16> tgKnots = knots({0, 762, 1243, 1548, 1724, 1842, 1865, 1853, 1877, 1936, 2076, 2217, 2440, 2862, 3308, 4095});
// Mirror of the linear curve: each knot holds 4095 minus the linear value, such as 4095 - 273 =
// 3822 at knot 1.
const QVector<quint16> inverseKnots = knots({4095, 3822, 3549, 3276, 3003, 2730, 2457, 2184, 1911, 1638, 1365, 1092, 819, 546, 273, 0});

// Unlike any preset, so a preset that lands on the wrong profile shows.
config_report_ profilesConfig()
{
    config_report_ c = unitRecord();
    // Only the first curve is replaced; the other two stay as unitRecord() gives them. Tests call
    // this function again for the expected state, so it must return the same bytes on every call.
    fillKnots(c.curve_1, 50, 200);
    return c;
}

QVector<quint16> curveOfProfile(const config_report_ &c, int profile)
{
    // Profiles count from 0, as the combo box does. Anything but 0 and 1 falls through to curve_3,
    // so pass 0 to 2.
    return knotsOf(profile == 0 ? c.curve_1 : profile == 1 ? c.curve_2 : c.curve_3);
}

// Returns a reference into the record, so the same helper sets a level and reads it back. Any axis
// other than "gs" and "br" means the clutch.
uint8_t &levelOf(config_report_ &c, const QString &axis)
{
    return axis == "gs" ? c.gas_smoothing : axis == "br" ? c.brake_smoothing : c.clutch_smoothing;
}

// The position in this array is the level stored in the record, so "hs" stands for level 2 and the
// order must not change.
const char *const levelSuffix[3] = {"ns", "ls", "hs"};

} // namespace

class ProfilesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;

private slots:
    // QTest runs this before every data row, and a failed check here skips that row's test.
    void init()
    {
        f = std::make_unique<WindowFixture>();
        QVERIFY(f->startWithUnit());
        f->deliver(profilesConfig());
        f->window->show();
        // Mouse events and widget sizes need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(f->window.get(), 20000));
    }
    // Runs after a failed row too, so the old window is gone before init() builds the next one.
    void cleanup() { f.reset(); }

    void choosingProfileShowsItsCurveAndSendsNothing_data()
    {
        QTest::addColumn<QVector<int>>("choices");
        QTest::addColumn<int>("shown");
        QTest::newRow("profile 2") << QVector<int>{1} << 1;
        QTest::newRow("profile 3") << QVector<int>{2} << 2;
        // The detour through index 2 makes the last step a real change, as a combo box signals
        // nothing when set to the index it already has.
        QTest::newRow("back to profile 1") << QVector<int>{2, 0} << 0;
    }
    void choosingProfileShowsItsCurveAndSendsNothing()
    {
        QFETCH(QVector<int>, choices);
        QFETCH(int, shown);
        QSignalSpy sent(f->window.get(), &MainThread::putConfigPacket);
        for (int index : choices)
            f->combo("comboBox_CurrProfile")->setCurrentIndex(index);

        QCOMPARE(knotsOf(f->curve("widget_shape")), curveOfProfile(profilesConfig(), shown));
        QCOMPARE(sent.count(), 0);
        // The whole record is compared byte by byte: which profile is shown must leave no trace in
        // it.
        QVERIFY(sameBytes(f->config(), profilesConfig()));
    }

    void clickingPreviewSelectsItsProfile_data()
    {
        QTest::addColumn<QStringList>("previews");
        QTest::addColumn<int>("shown");
        QTest::newRow("preview 3") << QStringList{"widget_ro_3"} << 2;
        QTest::newRow("preview 2") << QStringList{"widget_ro_2"} << 1;
        QTest::newRow("preview 3 then 1") << QStringList{"widget_ro_3", "widget_ro_1"} << 0;
        // The second click lands on the profile already chosen and must leave it chosen.
        QTest::newRow("preview 2 twice") << QStringList{"widget_ro_2", "widget_ro_2"} << 1;
    }
    void clickingPreviewSelectsItsProfile()
    {
        QFETCH(QStringList, previews);
        QFETCH(int, shown);
        // The curves on this page are about to get mouse events, so the page has to be the current
        // one first.
        f->child<QTabWidget>("tabWidget")->setCurrentIndex(1);
        QSignalSpy sent(f->window.get(), &MainThread::putConfigPacket);
        for (const QString &name : previews)
            QTest::mouseClick(f->curve(name.toLatin1().constData()), Qt::LeftButton);

        QCOMPARE(f->combo("comboBox_CurrProfile")->currentIndex(), shown);
        QCOMPARE(knotsOf(f->curve("widget_shape")), curveOfProfile(profilesConfig(), shown));
        QCOMPARE(sent.count(), 0);
    }

    // Drags one knob of the third profile down in three moves and follows the value through each
    // packet, the config and the previews.
    void knobDragEditsOnlyTheCurrentProfile()
    {
        MainThread *w = f->window.get();
        f->child<QTabWidget>("tabWidget")->setCurrentIndex(1);
        CurveEditor *editor = f->curve("widget_shape");
        // The knob's position and the expected values are both worked out from the editor's size,
        // so the layout has to be done before either is read.
        QTRY_VERIFY_WITH_TIMEOUT(editor->isVisible() && editor->width() >= 200 && editor->height() >= 200, 20000);
        f->combo("comboBox_CurrProfile")->setCurrentIndex(2);

        const config_report_ before = profilesConfig();
        QCOMPARE(knotsOf(editor), knotsOf(before.curve_3));
        const int knob = 5;
        const QPoint start = knobCentre(editor, knob);
        // Created before the press, so a packet sent by the press or the release alone would also
        // break the count of three.
        QSignalSpy sent(w, &MainThread::putConfigPacket);
        TestMouse::press(editor, start);
        const int moves = 3;
        for (int i = 1; i <= moves; ++i)
            TestMouse::move(editor, start + QPoint(0, 25 * i));
        TestMouse::release(editor, start + QPoint(0, 25 * moves));

        QCOMPARE(sent.count(), moves);
        const QVector<quint16> edited = knotsOf(editor);
        // Moving down the screen lowers the value.
        QVERIFY(edited[knob] < before.curve_3[knob]);
        // The pointer holds the knob by its centre, while valueOfKnobTop() wants its top edge, so
        // half a knob is taken off. The first move gives start.y() + 25 - knobSize / 2, the last
        // start.y() + 75 - knobSize / 2.
        const CurveGeometry::Layout layout = CurveGeometry::layoutFor(editor->width(), editor->height());
        for (int i = 0; i < moves; ++i) {
            const config_report_ record = sentRecord(sent, i);
            QCOMPARE(knotsOf(record.curve_1), knotsOf(before.curve_1));
            QCOMPARE(knotsOf(record.curve_2), knotsOf(before.curve_2));
            // Each send already holds the knob as that move left it.
            const int top = start.y() + 25 * (i + 1) - layout.knobSize / 2;
            QCOMPARE(record.curve_3[knob], CurveGeometry::valueOfKnobTop(top, layout));
        }
        // The last packet, the held config and the third preview must agree with the editor.
        QCOMPARE(knotsOf(sentRecord(sent, moves - 1).curve_3), edited);
        QCOMPARE(knotsOf(f->config().curve_3), edited);
        QCOMPARE(knotsOf(f->curve("widget_ro_3")), edited);
        QCOMPARE(knotsOf(f->curve("widget_ro_1")), knotsOf(before.curve_1));
        QCOMPARE(knotsOf(f->curve("widget_ro_2")), knotsOf(before.curve_2));
    }

    void presetReplacesCurrentProfile_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("profile");
        QTest::addColumn<QVector<quint16>>("expected");
        QTest::newRow("Linear, profile 1") << "pushButton_Linear" << 0 << linearKnots;
        QTest::newRow("exp1, profile 1") << "pushButton_exp1" << 0 << exp1Knots;
        QTest::newRow("exp2, profile 2") << "pushButton_exp2" << 1 << exp2Knots;
        QTest::newRow("arctg, profile 3") << "pushButton_arctg" << 2 << arctgKnots;
        QTest::newRow("tg, profile 2") << "pushButton_tg" << 1 << tgKnots;
        // Inverse runs on two profiles, so a preset tied to a fixed profile fails in one of them.
        QTest::newRow("inverse, profile 1") << "pushButton_inverse" << 0 << inverseKnots;
        QTest::newRow("inverse, profile 3") << "pushButton_inverse" << 2 << inverseKnots;
    }
    void presetReplacesCurrentProfile()
    {
        QFETCH(QString, button);
        QFETCH(int, profile);
        QFETCH(QVector<quint16>, expected);
        f->combo("comboBox_CurrProfile")->setCurrentIndex(profile);
        QSignalSpy sent(f->window.get(), &MainThread::putConfigPacket);

        f->button(button.toLatin1().constData())->click();

        // The whole curve goes out in one packet, not one per knob.
        QCOMPARE(sent.count(), 1);
        const config_report_ record = sentRecord(sent, 0);
        const char *const previews[3] = {"widget_ro_1", "widget_ro_2", "widget_ro_3"};
        QCOMPARE(knotsOf(f->curve("widget_shape")), expected);
        // With profile 1 current, p = 1 must hold the preset, while p = 0 and p = 2 must still
        // hold their curves from profilesConfig().
        for (int p = 0; p < 3; ++p) {
            const QVector<quint16> want = p == profile ? expected : curveOfProfile(profilesConfig(), p);
            QCOMPARE(curveOfProfile(record, p), want);
            QCOMPARE(curveOfProfile(f->config(), p), want);
            QCOMPARE(knotsOf(f->curve(previews[p])), want);
        }
    }

    void presetOnSharedProfileChangesBothAxes()
    {
        config_report_ c = profilesConfig();
        // Throttle and brake both read curve_2, the clutch reads curve_1 and serves as the
        // control.
        c.gas_profile = 1;
        c.brake_profile = 1;
        c.clutch_profile = 0;
        // The expected outputs are worked out from a single raw value, so every axis is set to
        // level 0.
        c.gas_smoothing = c.brake_smoothing = c.clutch_smoothing = 0;
        f->deliver(c);
        f->unit->setPedals(2048, 1500, 1000);
        f->combo("comboBox_CurrProfile")->setCurrentIndex(1);

        f->button("pushButton_exp2")->click();

        // Scales the raw value by the axis limits first, then applies the curve, using the
        // simulator's own functions.
        const auto expectedOutput = [](uint16_t raw, uint16_t low, uint16_t high, const QVector<quint16> &curve) {
            return SimulatedPedalUnit::applyCurve(SimulatedPedalUnit::mapToPins(raw, low, high), curve.constData());
        };
        const uint16_t throttle = expectedOutput(2048, c.gas_low, c.gas_high, exp2Knots);
        const uint16_t brake = expectedOutput(1500, c.brake_low, c.brake_high, exp2Knots);
        const uint16_t clutch = expectedOutput(1000, c.clutch_low, c.clutch_high, knotsOf(c.curve_1));
        // If the old curve gave the same output at this pedal position, the checks below would
        // pass without the preset having arrived.
        QVERIFY(throttle != expectedOutput(2048, c.gas_low, c.gas_high, knotsOf(c.curve_2)));
        QVERIFY(brake != expectedOutput(1500, c.brake_low, c.brake_high, knotsOf(c.curve_2)));
        // The outputs follow the click with a delay, so they are polled. The clutch needs no
        // polling, as its expected value comes from the curve that did not change.
        QTRY_COMPARE_WITH_TIMEOUT(f->unit->currentOutputs().throttle, throttle, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(f->unit->currentOutputs().brake, brake, 20000);
        QCOMPARE(f->unit->currentOutputs().clutch, clutch);
    }

    void smoothingButtonsAreOneChoicePerAxis_data()
    {
        QTest::addColumn<QString>("axis");
        QTest::addColumn<int>("level");
        // Three axes by three levels give nine rows, named like "cl_ns".
        for (const char *axis : {"cl", "br", "gs"})
            for (int level = 0; level < 3; ++level)
                QTest::addRow("%s_%s", axis, levelSuffix[level]) << QString(axis) << level;
    }
    void smoothingButtonsAreOneChoicePerAxis()
    {
        QFETCH(QString, axis);
        QFETCH(int, level);
        const auto buttonOf = [&](const QString &ax, int lv) {
            return f->button(QString("pushButton_%1_%2").arg(ax, levelSuffix[lv]).toLatin1().constData());
        };
        // Returns all checked levels, so no checked button or two at once fails the comparison as
        // well as a wrong one.
        const auto checkedLevels = [&](const QString &ax) {
            QVector<int> checked;
            for (int lv = 0; lv < 3; ++lv)
                if (buttonOf(ax, lv)->isChecked())
                    checked << lv;
            return checked;
        };
        config_report_ c = profilesConfig();
        // Starts on another level, so the click is a real change: for level 2 the record starts at
        // (2 + 1) % 3 = 0.
        levelOf(c, axis) = static_cast<uint8_t>((level + 1) % 3);
        f->deliver(c);
        QStringList others{"cl", "br", "gs"};
        others.removeOne(axis);
        // Taken after the delivery and before the click, as the state the other two axes must
        // keep.
        const QVector<int> otherLevels[2] = {checkedLevels(others[0]), checkedLevels(others[1])};
        QSignalSpy sent(f->window.get(), &MainThread::putConfigPacket);

        QTest::mouseClick(buttonOf(axis, level), Qt::LeftButton);
        QCOMPARE(checkedLevels(axis), QVector<int>{level});
        QCOMPARE(sent.count(), 1);
        // levelOf() needs a record it can refer to, and the assignment to c provides one where the
        // returned temporary would not bind.
        QCOMPARE(int(levelOf(c = sentRecord(sent, 0), axis)), level);

        // Clicking the chosen one again keeps it chosen, as the record keeps the level.
        QTest::mouseClick(buttonOf(axis, level), Qt::LeftButton);
        QCOMPARE(checkedLevels(axis), QVector<int>{level});
        QCOMPARE(sent.count(), 2);
        QCOMPARE(int(levelOf(c = sentRecord(sent, 1), axis)), level);
        QCOMPARE(checkedLevels(others[0]), otherLevels[0]);
        QCOMPARE(checkedLevels(others[1]), otherLevels[1]);

        // Feeds the window its own record again: the buttons must show the same level when set
        // from a record as after a click.
        f->deliver(f->config());
        QCOMPARE(checkedLevels(axis), QVector<int>{level});
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ProfilesTest)
#include "tst_profiles.moc"
