// SPDX-License-Identifier: MIT
// What assistive tools read of the axis widget and the curve editor, and what they hear, in two languages.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QPushButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include "tests/support/patience.h"
#include "widgets/axiscalibrationwidget.h"
#include "widgets/curveeditor.h"

#ifdef KORVANTA_HAVE_QPA
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

namespace {

// Events reach the update handler only while accessibility is on, which a
// screen reader does on a desktop. Offscreen nothing does; the test switches
// it on as Qt's own tests do, through Qt's private platform header.
bool switchAccessibilityOn()
{
#ifdef KORVANTA_HAVE_QPA
    // With no platform accessibility object nothing is switched, and the answer below is whatever
    // state Qt is already in.
    if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(true);
#endif
    return QAccessible::isActive();
}

// A macro and not a function, because QSKIP returns only from the function it stands in and has to
// leave the test itself. Tests that are wholly about events open with it; mixed tests check
// eventsOn around their event lines, so the rest of them still runs.
#define REQUIRE_EVENTS()                                                                                         \
    do {                                                                                                         \
        if (!eventsOn)                                                                                           \
            QSKIP("accessibility cannot be switched on here: Qt's private headers (qtbase5-private-dev) are missing"); \
    } while (0)

// A copy of what one event said, kept after the handler has returned. The object pointer serves
// only to tell widgets apart and is not followed, since the widget may be gone before the list is
// cleared. Child is the index of the part, or -1 when the event is about the widget itself.
struct Heard {
    QAccessible::Event type;
    QObject *object;
    int child;
    QVariant value;
};
// Global because Qt takes the update handler as a plain function pointer, with no room for a test
// object.
QVector<Heard> heard;

void listen(QAccessibleEvent *event)
{
    QVariant value;
    // Only a ValueChanged event is a QAccessibleValueChangeEvent, so the type has to be checked
    // before the cast. Other events are stored with an invalid QVariant.
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
    heard.append({event->type(), event->object(), event->child(), value});
}

// Counts events that match in all three: object, type and child. Each comparison adds 0 or 1.
int heardOf(QObject *object, QAccessible::Event type, int child)
{
    int n = 0;
    for (const Heard &h : heard)
        n += h.object == object && h.type == type && h.child == child;
    return n;
}

// Searches from the end, so the newest match wins. The pointer leads into the list and holds only
// until the next event is appended or the list is cleared; read it before doing anything that
// raises events.
const Heard *lastOf(QObject *object, QAccessible::Event type, int child)
{
    for (int i = heard.size() - 1; i >= 0; --i)
        if (heard[i].object == object && heard[i].type == type && heard[i].child == child)
            return &heard[i];
    return nullptr;
}

// Null both for a missing part and for a part without a value interface, so a test can also use it
// to check that a part cannot be set.
QAccessibleValueInterface *valueOf(QAccessibleInterface *iface)
{
    return iface ? iface->valueInterface() : nullptr;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    QTranslator translator;
    // Written once in initTestCase and only read after that.
    bool eventsOn = false;

private slots:
    void initTestCase()
    {
        // The handler goes in first, so that it is in place for events from the moment
        // accessibility is on.
        QAccessible::installUpdateHandler(listen);
        eventsOn = switchAccessibilityOn();
    }
    // Runs before each test and each data row, so counts start from zero and no pointers to
    // widgets of an earlier test remain.
    void init() { heard.clear(); }
    // Runs after each row, so the next one starts without this language. Tests that installed no
    // translator are unaffected, as removing one that is not installed does nothing.
    void cleanup() { QCoreApplication::removeTranslator(&translator); }

    // The title and the sensor title are handed to the widget by the test. The pin and output
    // names have to come from the loaded translation.
    void axisParts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("sensorTitle");
        QTest::addColumn<QStringList>("partNames");
        QTest::newRow("en") << "en" << "Brake" << "Sensor"
                            << QStringList{"Low pin", "High pin", "Sensor", "Output"};
        QTest::newRow("ru") << "ru" << "Тормоз" << "Датчик"
                            << QStringList{"Нижняя точка", "Верхняя точка", "Датчик", "Выход"};
    }

    void axisParts()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, sensorTitle);
        QFETCH(QStringList, partNames);
        // Loaded and installed before the widget is built, so texts fetched in its constructor are
        // translated too. A missing language file stops the row here.
        QVERIFY(translator.load(QStringLiteral(":/languages/Korvanta_app_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        AxisCalibrationWidget w;
        w.setHorizontal(false);
        w.resize(120, 400);
        w.setTitle(title);
        w.setSensorTitle(sensorTitle);
        w.setPins(1000, 3000);
        w.setSensorValue(2200);
        w.setOutputValue(2048);

        // Qt owns the interface and keeps it for the widget's lifetime: it is not deleted here,
        // and the same pointer is used again after the title changes.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&w);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Grouping);
        QCOMPARE(iface->text(QAccessible::Name), title);
        // The tool tip, naming the keys, is the description.
        QVERIFY(iface->text(QAccessible::Description).contains(QKeySequence(Qt::Key_PageUp).toString(QKeySequence::NativeText)));
        // The order of the parts is fixed: low pin, high pin, sensor, output. The child numbers in
        // the event checks of the other tests are these same indexes.
        QCOMPARE(iface->childCount(), 4);
        const QAccessible::Role roles[] = {QAccessible::Slider, QAccessible::Slider, QAccessible::StaticText,
                                           QAccessible::StaticText};
        // The pins and the sensor read as raw numbers, the output as a share of full scale: 2048
        // of 4095 is 50%.
        const QString values[] = {"1000", "3000", "2200", "50%"};
        for (int i = 0; i < 4; ++i) {
            QAccessibleInterface *part = iface->child(i);
            QVERIFY(part);
            QCOMPARE(part->parent(), iface);
            QCOMPARE(iface->indexOfChild(part), i);
            QCOMPARE(part->role(), roles[i]);
            QCOMPARE(part->text(QAccessible::Name), partNames[i]);
            QCOMPARE(part->text(QAccessible::Value), values[i]);
            // Only the two pins offer a value interface. The readings have a value as text but
            // nothing to set.
            QCOMPARE(valueOf(part) != nullptr, i < 2);
        }
        // Needs no null check: the loop above has already failed the test if either pin lacks the
        // interface.
        QAccessibleValueInterface *low = valueOf(iface->child(0));
        QCOMPARE(low->currentValue().toInt(), 1000);
        QCOMPARE(low->minimumValue().toInt(), 0);
        QCOMPARE(low->maximumValue().toInt(), 4095);
        QCOMPARE(low->minimumStepSize().toInt(), 1);
        QCOMPARE(valueOf(iface->child(1))->currentValue().toInt(), 3000);

        // The pedal's name follows its title.
        w.setTitle(QStringLiteral("X"));
        // Asked through the interface obtained before the change, so the name must be read from
        // the widget on each call.
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("X"));
        if (eventsOn)
            QVERIFY(heardOf(&w, QAccessible::NameChanged, -1) >= 1);
    }

    // A pin moved by a key, or by an assistive tool, is told at once with its
    // new value; the tool moves it as a key would, within the same limits.
    void pinMovesAreHeard()
    {
        REQUIRE_EVENTS();
        AxisCalibrationWidget w;
        w.setHorizontal(false);
        w.resize(120, 400);
        w.setPins(1000, 3000);
        QSignalSpy moved(&w, &AxisCalibrationWidget::PinMoved);
        // The keys start on the low pin, and PageUp takes it from 1000 to 1041. The event is
        // looked for without running the event loop, so it has to be raised within the key press.
        QTest::keyClick(&w, Qt::Key_PageUp);
        const Heard *h = lastOf(&w, QAccessible::ValueChanged, 0);
        QVERIFY(h);
        QCOMPARE(h->value.toInt(), 1041);

        QAccessibleInterface *high = QAccessible::queryAccessibleInterface(&w)->child(1);
        valueOf(high)->setCurrentValue(3500);
        QCOMPARE(w.highPin(), quint16(3500));
        // One signal for the key and one for the tool: a move through the interface is announced
        // to the program like any other.
        QCOMPARE(moved.count(), 2);
        QCOMPARE(lastOf(&w, QAccessible::ValueChanged, 1)->value.toInt(), 3500);
        // Not past the low pin (1041 sits on row 299; 1045 is the first value above it).
        valueOf(high)->setCurrentValue(0);
        // A value beyond the limit is not refused; the pin goes as far as it may.
        QCOMPARE(w.highPin(), quint16(1045));
        QCOMPARE(valueOf(high)->currentValue().toInt(), 1045);
        // Disabled, it takes nothing.
        w.setEnabled(false);
        valueOf(high)->setCurrentValue(2000);
        QCOMPARE(w.highPin(), quint16(1045));
    }

    // Live values come about a hundred times a second; assistive tools hear
    // of them once a while, with the latest value.
    void liveValuesAreHeardSeldom()
    {
        REQUIRE_EVENTS();
        AxisCalibrationWidget w;
        w.setHorizontal(false);
        w.resize(120, 400);
        // 96 values for each reading, from 100 to 2000 for the sensor and one more for the output.
        // The loop never returns to the event loop, so no timer can fire meanwhile.
        for (int v = 100; v <= 2000; v += 20) {
            w.setSensorValue(quint16(v));
            w.setOutputValue(quint16(v + 1));
        }
        // Nothing during the burst itself.
        QCOMPARE(heardOf(&w, QAccessible::ValueChanged, 2), 0);
        // Now the event loop runs. The whole burst must end in one event, carrying the last value.
        QTRY_VERIFY_WITH_TIMEOUT(heardOf(&w, QAccessible::ValueChanged, 2) == 1, Patience);
        QCOMPARE(lastOf(&w, QAccessible::ValueChanged, 2)->value.toInt(), 2000);
        QCOMPARE(heardOf(&w, QAccessible::ValueChanged, 3), 1);
        QCOMPARE(lastOf(&w, QAccessible::ValueChanged, 3)->value.toInt(), 2001);
        // The event carries the raw 2001, while the text gives whole percent rounded down: 2001 of
        // 4095 is 48.9, shown as 48%.
        QCOMPARE(QAccessible::queryAccessibleInterface(&w)->child(3)->text(QAccessible::Value),
                 QStringLiteral("48%"));
    }

    // Focus: the pin the keys move is the focused child, and a move between
    // the pins is heard.
    void focusNamesThePin()
    {
        REQUIRE_EVENTS();
        QWidget window;
        // The layout hands the button and the axis widget to the window, which deletes them when
        // it goes out of scope.
        auto *layout = new QVBoxLayout(&window);
        auto *before = new QPushButton(QStringLiteral("before"));
        auto *axis = new AxisCalibrationWidget;
        axis->setHorizontal(false);
        axis->setMinimumSize(120, 400);
        layout->addWidget(before);
        layout->addWidget(axis);
        window.show();
        window.activateWindow();
        // Focus is given only inside an active window, so Tab must wait for it. The 30 seconds are
        // an upper limit, not a delay.
        QVERIFY(QTest::qWaitForWindowActive(&window, 30000));
        before->setFocus();
        // Showing the window and focusing the button may raise events of their own; only what Tab
        // causes should count.
        heard.clear();
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), axis);
        QVERIFY(heardOf(axis, QAccessible::Focus, 0) >= 1);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(axis);
        QCOMPARE(iface->focusChild(), iface->child(0));
        QVERIFY(iface->child(0)->state().focused);
        QVERIFY(!iface->child(1)->state().focused);
        // This Tab stays inside the widget and goes from the low pin to the high one.
        QTest::keyClick(axis, Qt::Key_Tab);
        QCOMPARE(heardOf(axis, QAccessible::Focus, 1), 1);
        QCOMPARE(iface->focusChild(), iface->child(1));
        QVERIFY(iface->child(1)->state().focused);
    }

    void curveKnots_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QString>("unnamed");
        QTest::newRow("en") << "en" << "Point 1" << "Point 16" << "Curve";
        QTest::newRow("ru") << "ru" << "Точка 1" << "Точка 16" << "Кривая";
    }

    void curveKnots()
    {
        QFETCH(QString, language);
        QFETCH(QString, firstName);
        QFETCH(QString, lastName);
        QFETCH(QString, unnamed);
        QVERIFY(translator.load(QStringLiteral(":/languages/Korvanta_app_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        CurveEditor e;
        e.resize(221, 206);
        QVector<quint16> knots(16);
        // Even steps over the full range: 15 * 273 = 4095, so the last knot sits at the maximum.
        for (int i = 0; i < 16; ++i)
            knots[i] = quint16(i * 273);
        e.setKnobs(knots.constData(), 16);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&e);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Grouping);
        // With no accessible name set, the translated fallback is given; a name set later replaces
        // it.
        QCOMPARE(iface->text(QAccessible::Name), unnamed);
        e.setAccessibleName(QStringLiteral("Curve points"));
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Curve points"));
        QCOMPARE(iface->childCount(), 16);
        // Children count from 0 but their names from 1, so child 15 is "Point 16".
        QCOMPARE(iface->child(0)->text(QAccessible::Name), firstName);
        QCOMPARE(iface->child(15)->text(QAccessible::Name), lastName);
        for (int i = 0; i < 16; ++i) {
            QAccessibleInterface *knot = iface->child(i);
            QCOMPARE(knot->role(), QAccessible::Slider);
            QCOMPARE(valueOf(knot)->currentValue().toInt(), i * 273);
            QCOMPARE(knot->text(QAccessible::Value), QString::number(i * 273));
            QCOMPARE(valueOf(knot)->maximumValue().toInt(), 4095);
        }
        // One past the last knot gives null.
        QVERIFY(iface->child(16) == nullptr);

        // Keys: Right picks knot 1 (heard while focused), Up moves it (heard always).
        QSignalSpy moved(&e, &CurveEditor::knob_moved);
        QTest::keyClick(&e, Qt::Key_Right);
        QTest::keyClick(&e, Qt::Key_Up);
        // Knot 1 started at 273, and Up adds one.
        QCOMPARE(valueOf(iface->child(1))->currentValue().toInt(), 274);
        if (eventsOn)
            QCOMPARE(lastOf(&e, QAccessible::ValueChanged, 1)->value.toInt(), 274);
        // An assistive tool sets a knot as the keys would, within 0..4095.
        valueOf(iface->child(4))->setCurrentValue(9000);
        // Knot 4 stood at 1092; 9000 is held to the top of the range.
        QCOMPARE(valueOf(iface->child(4))->currentValue().toInt(), 4095);
        // The Up key and the tool's change count. Right only picks a knot and moves none.
        QCOMPARE(moved.count(), 2);
        if (eventsOn)
            QCOMPARE(lastOf(&e, QAccessible::ValueChanged, 4)->value.toInt(), 4095);
    }

    // A preview only shows its curve: a chart of values, none of them to set.
    void previewIsAChart()
    {
        // No knots are set here, yet the preview still reports all 16.
        CurveEditor e;
        e.setReadOnly(true);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&e);
        QCOMPARE(iface->role(), QAccessible::Chart);
        QCOMPARE(iface->childCount(), 16);
        QCOMPARE(iface->child(3)->role(), QAccessible::StaticText);
        QVERIFY(!valueOf(iface->child(3)));
        QVERIFY(iface->child(3)->state().readOnly);
        QVERIFY(!iface->child(3)->state().focusable);
        // Its parts cannot take focus, so there is no focused child to name.
        QVERIFY(iface->focusChild() == nullptr);
    }

    void curveFocusNamesTheKnot()
    {
        REQUIRE_EVENTS();
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *before = new QPushButton(QStringLiteral("before"));
        auto *editor = new CurveEditor;
        editor->setMinimumSize(221, 206);
        layout->addWidget(before);
        layout->addWidget(editor);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, 30000));
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), editor);
        QVERIFY(heardOf(editor, QAccessible::Focus, 0) >= 1);
        // Two presses go from knot 0 over knot 1 to knot 2, and the arrival there must be told
        // exactly once.
        QTest::keyClick(editor, Qt::Key_Right);
        QTest::keyClick(editor, Qt::Key_Right);
        QCOMPARE(heardOf(editor, QAccessible::Focus, 2), 1);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(editor);
        QCOMPARE(iface->focusChild(), iface->child(2));
        // The part under a point of the screen is its knot.
        const QRect knot = iface->child(2)->rect();
        // Both rect and childAt work in screen coordinates, so the centre is passed on
        // unconverted.
        QCOMPARE(iface->childAt(knot.center().x(), knot.center().y()), iface->child(2));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
