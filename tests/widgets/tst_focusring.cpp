// SPDX-License-Identifier: MIT
// The focus ring round the selected pin or knot: there only while the keyboard is in use, and visible on anything behind it.
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>

#include "tests/support/contrast.h"
#include "tests/support/axiscalibrationwidgettest.h"
#include "tests/support/mouse.h"
#include "widgets/axiscalibrationwidget.h"
#include "widgets/axisgeometry.h"
#include "widgets/curveeditor.h"
#include "widgets/curvegeometry.h"
#include "widgets/focusring.h"
#include "widgets/palette.h"

using Hook = AxisCalibrationWidgetTest;

namespace {

// Every pixel the ring changes lies on its three frames, and at every point
// of its light line one of the three pixels across it (edge, line, edge)
// differs from what lay there without the focus by at least 3:1.
QString ringFaults(const QImage &focused, const QImage &unfocused, const QRect &line)
{
    // Both pictures must be of one widget at one size: the loops take their bounds from `focused`
    // and read `unfocused` at the same coordinates.
    QStringList faults;
    const std::array<QRect, 3> frames = FocusRing::frames(line);
    // A point is on a frame when the rectangle holds it but the same rectangle shrunk by one on
    // each side does not. A 10 x 10 frame minus its inner 8 x 8 leaves a band one pixel wide.
    auto onFrames = [&](const QPoint &p) {
        for (const QRect &f : frames)
            if (f.contains(p) && !f.adjusted(1, 1, -1, -1).contains(p))
                return true;
        return false;
    };
    // The comparison is exact, so anything else that differs between the two pictures, such as a
    // moved pin, is also reported here.
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (focused.pixel(x, y) != unfocused.pixel(x, y) && !onFrames(QPoint(x, y)))
                faults << QStringLiteral("changed off the ring at %1,%2").arg(x).arg(y);
    const QRect inside = focused.rect();
    int checked = 0;
    // `outward` is a unit step away from the ring's middle, so the three pixels read are the inner
    // edge, the line and the outer edge. The best contrast of the three counts: a light line on a
    // light ground passes if an edge beside it stands out. Points outside the picture are skipped
    // and not counted.
    auto check = [&](const QPoint &p, const QPoint &outward) {
        if (!inside.contains(p))
            return;
        double best = 0;
        for (const QPoint &q : {p - outward, p, p + outward})
            if (inside.contains(q))
                best = qMax(best, contrast(focused.pixelColor(q), unfocused.pixelColor(q)));
        ++checked;
        if (best < 3.0)
            faults << QStringLiteral("%1:1 at %2,%3").arg(best, 0, 'f', 2).arg(p.x()).arg(p.y());
    };
    // Both ends are included, so each corner is checked twice, once across each of its two sides.
    for (int x = line.left(); x <= line.right(); ++x) {
        check(QPoint(x, line.top()), QPoint(0, -1));
        check(QPoint(x, line.bottom()), QPoint(0, 1));
    }
    for (int y = line.top(); y <= line.bottom(); ++y) {
        check(QPoint(line.left(), y), QPoint(-1, 0));
        check(QPoint(line.right(), y), QPoint(1, 0));
    }
    // A ring wholly inside gives 2 * (width + height) checks, and at least half of them are
    // required. For a 20 x 10 line that is 30 of 60, so a ring cut by the widget's edge still
    // passes, but one mostly outside cannot pass unexamined.
    if (checked < 2 * (line.width() + line.height()) / 2)
        faults << QStringLiteral("only %1 points of the ring inside the widget").arg(checked);
    // At most five faults are reported, to keep the failure message readable; an empty string
    // means the ring passed.
    return faults.mid(0, 5).join(QStringLiteral("; "));
}

// A widget between two buttons in an active window, as in the window's tab order.
struct Row {
    QWidget window;
    QPushButton *before = new QPushButton(QStringLiteral("before"));
    QPushButton *after = new QPushButton(QStringLiteral("after"));

    explicit Row(QWidget *middle, const QColor &background)
    {
        // Adding a widget to the window's layout makes it a child of `window`, which then deletes
        // it. The tests therefore create the middle widget with `new` and never delete it.
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(middle);
        layout->addWidget(after);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, background);
        window.setPalette(palette);
    }

    // Keyboard focus needs an active window, so callers verify this result before they set focus
    // or send a key.
    bool show()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window, 30000);
    }

    // The key goes to whichever widget has the focus, so repeated calls move on from there. Some
    // widget must have the focus already.
    static void tab(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    }
};

} // namespace

// The ring tests grab one widget with and without the focus and hand both pictures to ringFaults,
// together with the place where the geometry puts the ring. Everything but the focus has to be
// equal in the two grabs.
class FocusRingTest : public QObject {
    Q_OBJECT

private slots:
    // The test sets the pins at 1000 and 3000, so a sensor at 500 is below both, 2000 lies between
    // them and 3500 is above both.
    void axisPinRing_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<int>("sensor");
        QTest::addColumn<bool>("highPin");
        // The sensor puts the grey fill, the pins' fill or nothing behind the ring.
        QTest::newRow("dark sheet, sensor below the low pin, low pin") << haloColor() << 500 << false;
        QTest::newRow("dark sheet, sensor between the pins, low pin") << haloColor() << 2000 << false;
        QTest::newRow("dark sheet, sensor between the pins, high pin") << haloColor() << 2000 << true;
        QTest::newRow("dark sheet, sensor above the high pin, high pin") << haloColor() << 3500 << true;
        QTest::newRow("light palette, sensor between the pins, low pin") << QColor(0xef, 0xef, 0xef) << 2000 << false;
        QTest::newRow("light palette, sensor above the high pin, high pin") << QColor(0xef, 0xef, 0xef) << 3500
                                                                            << true;
    }

    void axisPinRing()
    {
        QFETCH(QColor, background);
        QFETCH(int, sensor);
        QFETCH(bool, highPin);
        auto *axis = new AxisCalibrationWidget;
        axis->setHorizontal(false);
        axis->setBarOffset(10);
        axis->setBarColor(accentColor());
        axis->setFixedSize(120, 400);
        Row row(axis, background);
        QVERIFY(row.show());
        axis->setPins(1000, 3000);
        axis->setSensorValue(quint16(sensor));
        axis->setOutputValue(2000);
        // Focus on the button before the axis gives a picture without a ring and a known start for
        // Tab. Pins, sensor and output are set earlier, so that they look the same in both grabs.
        row.before->setFocus();
        const QImage unfocused = axis->grab().toImage();
        // Tab comes in at the low pin; a second Tab goes on to the high one.
        Row::tab();
        if (highPin)
            Row::tab();
        // This also holds after the second Tab, which has to move between the pins and not leave
        // the widget.
        QCOMPARE(QApplication::focusWidget(), axis);
        const QImage focused = axis->grab().toImage();
        const char pin = highPin ? AxisGeometry::HighPin : AxisGeometry::LowPin;
        const QRect line = Hook::layout(*axis).pinFocusRing(pin, highPin ? Hook::highPinPos(*axis)
                                                                           : Hook::lowPinPos(*axis));
        QVERIFY(focused != unfocused);
        const QString faults = ringFaults(focused, unfocused, line);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        // Gone with the focus.
        row.after->setFocus();
        QVERIFY(QApplication::focusWidget() != axis);
        QCOMPARE(axis->grab().toImage(), unfocused);
    }

    // A click or the window's activation gives the focus without a ring; the
    // first key shows it.
    void noRingForTheMouse()
    {
        auto *axis = new AxisCalibrationWidget;
        axis->setHorizontal(false);
        axis->setFixedSize(120, 400);
        Row row(axis, haloColor());
        QVERIFY(row.show());
        axis->setPins(1000, 3000);
        row.before->setFocus();
        const QImage unfocused = axis->grab().toImage();
        // One pixel above the low pin's position, close enough to press on the pin itself.
        const QPoint pin(20, Hook::lowPinPos(*axis) - 1);
        QTest::mouseClick(axis, Qt::LeftButton, Qt::NoModifier, pin);
        QCOMPARE(QApplication::focusWidget(), axis);
        // Equal pictures show both that no ring appeared and that the click left the pin where it
        // was.
        QCOMPARE(axis->grab().toImage(), unfocused);
        QTest::keyClick(axis, Qt::Key_Up);
        const QImage focused = axis->grab().toImage();
        QVERIFY(focused != unfocused);
        // The Up key may move the pin as well as bring up the ring. With the pins put back, the
        // ring is the only difference left against the first picture.
        axis->setPins(1000, 3000);
        const QString faults = ringFaults(axis->grab().toImage(), unfocused,
                                          Hook::layout(*axis).pinFocusRing(AxisGeometry::LowPin, Hook::lowPinPos(*axis)));
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    // `rights` is both the number of Right presses and the index of the knot reached, since Tab
    // comes in at knot 0. The first and last rows put the knot in opposite corners of the curve,
    // where the widget's edge is nearest.
    void curveKnotRing_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("rights");
        QTest::newRow("knot 0 at zero") << 0 << 0;
        QTest::newRow("knot 3 in the middle") << 2000 << 3;
        QTest::newRow("knot 15 at the top") << 4095 << 15;
    }

    void curveKnotRing()
    {
        QFETCH(int, level);
        QFETCH(int, rights);
        auto *editor = new CurveEditor;
        editor->setFixedSize(400, 300);
        Row row(editor, haloColor());
        QVERIFY(row.show());
        // All 16 knots share one level, so `level` gives the ringed knot's height whichever knot
        // is selected.
        const QVector<quint16> knots(16, quint16(level));
        editor->setKnobs(knots.constData(), 16);
        row.before->setFocus();
        Row::tab();
        QCOMPARE(QApplication::focusWidget(), editor);
        for (int i = 0; i < rights; ++i)
            QTest::keyClick(editor, Qt::Key_Right);
        // The focused picture is taken first here, so both grabs come after the same key presses
        // and differ only by the focus.
        const QImage focused = editor->grab().toImage();
        row.after->setFocus();
        const QImage unfocused = editor->grab().toImage();
        // These numbers have to match the fixed size set above, or the expected ring would lie
        // elsewhere than the painted one.
        const CurveGeometry::Layout l = CurveGeometry::layoutFor(400, 300);
        const QRect knob(CurveGeometry::knobX(rights, l), CurveGeometry::knobY(level, l), l.knobSize, l.knobSize);
        QVERIFY(focused != unfocused);
        const QString faults = ringFaults(focused, unfocused, CurveGeometry::knobFocusRing(knob));
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    // A preview is never ringed: it takes no focus.
    void previewHasNoRing()
    {
        auto *preview = new CurveEditor;
        preview->setReadOnly(true);
        preview->setFixedSize(200, 150);
        Row row(preview, haloColor());
        QVERIFY(row.show());
        row.before->setFocus();
        // One Tab goes from the first button straight to the last; an editor that accepted focus
        // would have stopped it in between.
        Row::tab();
        QCOMPARE(QApplication::focusWidget(), row.after);
    }
};

// The Q_OBJECT class is defined in this source file and not in a header, so its moc output is
// included below, after the definition it needs.
QTEST_MAIN(FocusRingTest)
#include "tst_focusring.moc"
