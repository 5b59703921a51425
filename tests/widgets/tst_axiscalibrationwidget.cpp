// SPDX-License-Identifier: MIT
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include "tests/support/axiscalibrationwidgettest.h"
#include "tests/support/eventcounter.h"
#include "tests/support/mouse.h"
#include "device/scale.h"
#include "widgets/axiscalibrationwidget.h"
#include "widgets/axisgeometry.h"
#include "widgets/palette.h"

using namespace AxisGeometry;
using Hook = AxisCalibrationWidgetTest;

namespace {
// Checks a slider-like widget with a low and a high pin, first through the bare geometry
// functions, then by driving live widgets with mouse, keys, focus and resizes. Tests that need a
// widget build their own, and showAt gives it an exact size because the expected pixels follow
// from that size. Setters derive a pin's pixel from its value, while a drag derives the value from
// the pixel, both in truncating integer arithmetic. In a vertical widget row 0 is full scale, so
// the high pin has the smaller pixel. Hook reaches the state that the public getters do not show.
const QColor restColor = pinRestColor();
}

// Qt Test runs each private slot as a test. A slot whose name ends in _data runs first and fills a
// table, and the test of the same name is then repeated once per row. Helpers stay out of the
// private slots section so that they are not run as tests.
class AxisCalibrationWidgetCases : public QObject {
    Q_OBJECT

private:
    // A shown widget, so that resizes reach it at once.
    static void showAt(AxisCalibrationWidget &w, int width, int height, bool horizontal)
    {
        // The orientation is set before the size because changing it does not place the pins; the
        // resize that follows does, and must already know which axis to use.
        w.setHorizontal(horizontal);
        w.resize(width, height);
        // Without tracking, Qt delivers mouse moves to a widget only while a button is held, and
        // the hover colours depend on moves with no button.
        w.setMouseTracking(true);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 30000));
        // A window system may refuse a requested size. Checking it here makes that show up as a
        // wrong size and not as puzzling pin positions later on.
        QCOMPARE(w.size(), QSize(width, height));
    }

private slots:
    void startValues()
    {
        AxisCalibrationWidget w;
        QCOMPARE(w.size(), QSize(666, 39));
        QCOMPARE(w.objectName(), QStringLiteral("AxisCalibrationWidget"));
        QCOMPARE(w.lowPin(), quint16(0));
        QCOMPARE(w.highPin(), quint16(4095));
        QCOMPARE(Hook::lowPinPos(w), quint16(0));
        // The position equals the width of 666, one past the last column, as full scale maps to
        // the length itself and not to length - 1.
        QCOMPARE(Hook::highPinPos(w), quint16(666));
        QCOMPARE(Hook::percent(w), 0);
        QCOMPARE(Hook::output(w), quint16(0));
        QCOMPARE(Hook::sensor(w), quint16(0));
        QCOMPARE(Hook::lowPinColor(w), restColor);
        QCOMPARE(Hook::highPinColor(w), restColor);
        QVERIFY(!Hook::draggingLow(w) && !Hook::draggingHigh(w));

        // methodOffset() skips what is inherited from QWidget and QObject, so only the widget's
        // own signals, slots and invokables are counted. moc lists signals before slots, which
        // puts PinMoved first. Adding another such method to the widget breaks these checks.
        const QMetaObject *mo = w.metaObject();
        QCOMPARE(mo->methodCount() - mo->methodOffset(), 2);
        QCOMPARE(mo->method(mo->methodOffset()).name(), QByteArray("PinMoved"));
        QCOMPARE(mo->method(mo->methodOffset() + 1).name(), QByteArray("map"));
    }

    // Live values arrive far more often than a pedal moves.
    void unchangedLiveValuesRepaintNothing()
    {
        EventCounter counter(QEvent::Paint);
        AxisCalibrationWidget w;
        showAt(w, 120, 300, false);
        w.setSensorValue(1000);
        w.setOutputValue(2000);
        // The paints caused by showing the widget and by the first two values are handled before
        // the filter goes in, so the counter starts from a settled widget.
        QCoreApplication::processEvents();
        w.installEventFilter(&counter);

        w.setSensorValue(1000);
        w.setOutputValue(2000);
        w.setSensorValue(5000);   // clamps to 4095: a change
        // The first two calls repeat stored values, so the single paint comes from the third. The
        // wait is needed because update() only schedules a paint.
        QTRY_COMPARE_WITH_TIMEOUT(counter.count, 1, 20000);
        const int before = counter.count;
        // 4095 is already stored, and 6000 clamps to it. Comparing before clamping would see 6000
        // as new and repaint for every reading above the scale.
        w.setSensorValue(4095);
        w.setSensorValue(6000);
        w.setOutputValue(2000);
        // A paint that should not come cannot be waited for, so the event loop runs for a moment
        // to give a stray one time to arrive.
        QTest::qWait(50);
        QCOMPARE(counter.count, before);
    }

    void pixelOfValue_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("pixel");
        QTest::newRow("h 0 at left") << true << 666 << 0 << 0;
        QTest::newRow("h full at right") << true << 666 << 4095 << 666;
        // 2048 * 666 / 4095 is 333.08, cut to 333.
        QTest::newRow("h mid truncates") << true << 666 << 2048 << 333;
        QTest::newRow("v 0 at bottom") << false << 300 << 0 << 300;
        QTest::newRow("v full at top") << false << 300 << 4095 << 0;
        // The share of the length is truncated before it is taken from the bottom: 1000 * 300 /
        // 4095 gives 73, and 300 - 73 is 227. Truncating the whole difference, 226.7, would give
        // 226.
        QTest::newRow("v 1000") << false << 300 << 1000 << 227;
        QTest::newRow("v 3000") << false << 300 << 3000 << 81;
        // 5000 * 300 / 4095 gives 366, and 300 - 366 is -66. The function does not clamp, so its
        // result must stay signed until limitPinPosition brings it into range.
        QTest::newRow("v beyond scale stays above top") << false << 300 << 5000 << -66;
    }

    void pixelOfValue()
    {
        QFETCH(bool, horizontal);
        QFETCH(int, length);
        QFETCH(int, value);
        QFETCH(int, pixel);
        QCOMPARE(AxisGeometry::pixelOfValue(value, length, 0, 4095, horizontal), pixel);
    }

    void valueOfPosition_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("value");
        QTest::newRow("h left") << true << 666 << 0 << 0;
        // 333 * 4095 / 666 is 2047.5, cut to 2047. The value 2048 sits on this same pixel, so
        // going from value to pixel and back can lose a little.
        QTest::newRow("h mid truncates") << true << 666 << 333 << 2047;
        QTest::newRow("h 250") << true << 666 << 250 << 1537;
        QTest::newRow("v bottom") << false << 300 << 300 << 0;
        QTest::newRow("v top") << false << 300 << 0 << 4095;
        // The scaled position is truncated and then taken from full scale: 227 * 4095 / 300 gives
        // 3098, and 4095 - 3098 is 997. Scaling the 73 rows up from the bottom instead would give
        // 996.
        QTest::newRow("v truncates toward zero") << false << 300 << 227 << 997;
        QTest::newRow("v 81") << false << 300 << 81 << 2990;
    }

    void valueOfPosition()
    {
        QFETCH(bool, horizontal);
        QFETCH(int, length);
        QFETCH(int, position);
        QFETCH(int, value);
        QCOMPARE(int(AxisGeometry::valueOfPosition(position, length, 0, 4095, horizontal)), value);
    }

    void limitRules_data()
    {
        QTest::addColumn<char>("pin");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<int>("position");
        // The pixel of the pin that is not being placed; it sets the bound on the inner side,
        // while the ends of the widget set the outer one.
        QTest::addColumn<int>("other");
        QTest::addColumn<int>("limited");
        // length 300, margin 0 throughout
        QTest::newRow("low h free") << 'L' << true << 200 << 250 << 200;
        QTest::newRow("low h on high pin") << 'L' << true << 250 << 250 << 249;
        QTest::newRow("low h past high pin") << 'L' << true << 280 << 250 << 249;
        // One less than 0 would become 65535 in an unsigned 16-bit position, so the bound has to
        // be held at 0.
        QTest::newRow("low h high pin at 0 does not wrap") << 'L' << true << 10 << 0 << 0;
        QTest::newRow("low v free") << 'L' << false << 200 << 100 << 200;
        QTest::newRow("low v on high pin") << 'L' << false << 100 << 100 << 101;
        QTest::newRow("low v below bottom") << 'L' << false << 350 << 100 << 300;
        // The ordinary bound would be 301, one row below the high pin. The end of the widget wins,
        // so here the two pins may share a row.
        QTest::newRow("low v high pin at bottom") << 'L' << false << 300 << 300 << 300;
        QTest::newRow("high h free") << 'R' << true << 200 << 100 << 200;
        QTest::newRow("high h on low pin") << 'R' << true << 100 << 100 << 101;
        // A high pin in a horizontal widget stops at length - 1, here 299, whereas the vertical
        // low pin may reach the full length of 300.
        QTest::newRow("high h at right edge") << 'R' << true << 300 << 100 << 299;
        QTest::newRow("high v free") << 'R' << false << 50 << 100 << 50;
        // The 11 rows apply once the pin lands on or below the low pin. A pin that is merely close
        // keeps its row, as the resize test shows with 2000 and 2100 on 200 rows, which stand on
        // 103 and 98.
        QTest::newRow("high v on low pin keeps 11") << 'R' << false << 100 << 100 << 89;
        QTest::newRow("high v below low pin keeps 11") << 'R' << false << 150 << 100 << 89;
        QTest::newRow("high v above top") << 'R' << false << -66 << 100 << 0;
        // 7 - 11 is -4, which must end at 0 and not wrap around to a large unsigned position.
        QTest::newRow("high v low pin near top does not wrap") << 'R' << false << 7 << 7 << 0;
        // A pin kind that is neither low nor high passes through untouched, even when it lies
        // beyond the length of 300.
        QTest::newRow("other kind unchanged") << 'X' << true << 400 << 100 << 400;
    }

    void limitRules()
    {
        QFETCH(char, pin);
        QFETCH(bool, horizontal);
        QFETCH(int, position);
        QFETCH(int, other);
        QFETCH(int, limited);
        // The limited position is widened to int so that its type matches the fetched column, as
        // QCOMPARE wants both sides alike.
        QCOMPARE(int(limitPinPosition(pin, position, other, 300, 0, horizontal)), limited);
    }

    void setPinsPlacesBothOrientations()
    {
        AxisCalibrationWidget w;
        showAt(w, 666, 300, true);
        w.setPins(1000, 3000);
        // 1000 * 666 / 4095 is 162.6 and 3000 * 666 / 4095 is 487.9, both cut down.
        QCOMPARE(Hook::lowPinPos(w), quint16(162));
        QCOMPARE(Hook::highPinPos(w), quint16(487));

        // The values are kept as given and not read back from the pixels. Pixel 162 alone would
        // give 996.
        QCOMPARE(w.lowPin(), quint16(1000));
        QCOMPARE(w.highPin(), quint16(3000));

        AxisCalibrationWidget v;
        showAt(v, 100, 300, false);
        v.setPins(1000, 3000);
        QCOMPARE(Hook::lowPinPos(v), quint16(227));
        QCOMPARE(Hook::highPinPos(v), quint16(81));

        // A high pin falling on the low pin stays 11 pixels above it.
        v.setHighPin(1000);
        // 1000 belongs on row 227, where the low pin already stands, so the pin is drawn at 227 -
        // 11 = 216. Only the position gives way; the value stays 1000.
        QCOMPARE(Hook::highPinPos(v), quint16(216));
        QCOMPARE(v.highPin(), quint16(1000));

        // Values beyond the scale are kept, their pins stay at the scale's end.
        v.setPins(0, 5000);
        QCOMPARE(v.highPin(), quint16(5000));
        // The computed row is -66 and is held at 0. The stored 5000 is not clamped, unlike sensor
        // and output values.
        QCOMPARE(Hook::highPinPos(v), quint16(0));
        QCOMPARE(Hook::lowPinPos(v), quint16(300));
    }

    void pressGrabZone_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("grabbed");
        QTest::newRow("on the pin") << 0 << true;
        QTest::newRow("4 after") << 4 << true;
        QTest::newRow("4 before") << -4 << true;
        QTest::newRow("5 after") << 5 << false;
        QTest::newRow("5 before") << -5 << false;
    }

    void pressGrabZone()
    {
        QFETCH(int, offset);
        QFETCH(bool, grabbed);
        // Both orientations run on one size, so the same offsets are tried along x and along y.
        // The other coordinate is fixed at 20, well inside the widget.
        for (bool horizontal : {true, false}) {
            AxisCalibrationWidget w;
            showAt(w, 666, 300, horizontal);
            w.setPins(1000, 3000);
            const int low = Hook::lowPinPos(w) + offset;
            const QPoint at = horizontal ? QPoint(low, 20) : QPoint(20, low);
            // Any button grabs.
            TestMouse::press(&w, at, Qt::RightButton);
            QCOMPARE(Hook::draggingLow(w), grabbed);
            QVERIFY(!Hook::draggingHigh(w));
            // A release ends the drag whichever button it names, here a different one from the
            // press.
            TestMouse::release(&w, at, Qt::MiddleButton);
            QVERIFY(!Hook::draggingLow(w));

            // The position is read again for the high pin, whose grab zone reaches the same four
            // pixels to either side.
            const int high = Hook::highPinPos(w) + offset;
            TestMouse::press(&w, horizontal ? QPoint(high, 20) : QPoint(20, high));
            QCOMPARE(Hook::draggingHigh(w), grabbed);
            QVERIFY(!Hook::draggingLow(w));
        }
    }

    void closePinsGrabbedTogether_data()
    {
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("together");
        // At 8 apart the middle pixel is 4 from each pin and so in both zones. At 9 apart, with
        // pins on 100 and 109, pixel 104 is 4 from one and 5 from the other, so no press can take
        // both.
        QTest::newRow("8 apart") << 8 << true;
        QTest::newRow("9 apart") << 9 << false;
    }

    void closePinsGrabbedTogether()
    {
        QFETCH(int, distance);
        QFETCH(bool, together);
        AxisCalibrationWidget w;
        showAt(w, 666, 39, true);
        bool anyBoth = false;
        for (int c = 100; c <= 100 + distance; ++c) {
            // The pins are placed directly by pixel, since a distance of exactly 8 or 9 is awkward
            // to reach through values. Doing so in each round gives every press the same start.
            Hook::placePins(w, 100, quint16(100 + distance));
            TestMouse::press(&w, QPoint(c, 20));
            anyBoth = anyBoth || (Hook::draggingLow(w) && Hook::draggingHigh(w));
            if (c == 100 + distance / 2)
                QCOMPARE(Hook::draggingLow(w) && Hook::draggingHigh(w), together);
            TestMouse::release(&w, QPoint(c, 20));
        }
        // The scan over every pixel between the pins shows that no press takes both when they are
        // 9 apart, not just that the middle one does not.
        QCOMPARE(anyBoth, together);
    }

    void bothGrabbedFollowSides()
    {
        AxisCalibrationWidget w;
        showAt(w, 666, 39, true);
        Hook::placePins(w, 100, 108);
        TestMouse::press(&w, QPoint(104, 20));
        QVERIFY(Hook::draggingLow(w) && Hook::draggingHigh(w));
        // With both pins held, the side the pointer goes to decides which one moves: 90 lies left
        // of both, so only the low pin follows. This lets pins that are close together be pulled
        // apart either way.
        TestMouse::move(&w, QPoint(90, 20));
        QCOMPARE(Hook::lowPinPos(w), quint16(90));
        QCOMPARE(Hook::highPinPos(w), quint16(108));
        TestMouse::move(&w, QPoint(120, 20));
        QCOMPARE(Hook::lowPinPos(w), quint16(90));
        QCOMPARE(Hook::highPinPos(w), quint16(120));
    }

    void dragHorizontal()
    {
        AxisCalibrationWidget w;
        showAt(w, 666, 39, true);
        w.setPins(1000, 3000);
        QSignalSpy moved(&w, &AxisCalibrationWidget::PinMoved);
        TestMouse::press(&w, QPoint(162, 20));
        TestMouse::move(&w, QPoint(250, 20));
        QCOMPARE(Hook::lowPinPos(w), quint16(250));
        // 250 * 4095 / 666 is 1537.2, cut to 1537. During a drag the value comes from the pixel.
        QCOMPARE(w.lowPin(), quint16(1537));
        // Not past the high pin: the move is ignored on its far side.
        TestMouse::move(&w, QPoint(600, 20));
        QCOMPARE(Hook::lowPinPos(w), quint16(250));
        // The second move changed no pin but was still announced, because PinMoved reports moves
        // with the left button and not changes of value.
        QCOMPARE(moved.count(), 2);
        TestMouse::release(&w, QPoint(600, 20));

        TestMouse::press(&w, QPoint(487, 20));
        TestMouse::move(&w, QPoint(665, 20));
        QCOMPARE(Hook::highPinPos(w), quint16(665));
        // In integers this is 4088. The expression repeats the widget's order of work: multiply
        // first, then divide, then truncate.
        QCOMPARE(w.highPin(), quint16(665 * 4095 / 666));
        // x equal to the length is outside the move range.
        TestMouse::move(&w, QPoint(666, 20));
        QCOMPARE(Hook::highPinPos(w), quint16(665));
    }

    void dragHighDownOntoLowStopsShort()
    {
        AxisCalibrationWidget w;
        showAt(w, 100, 300, false);
        w.setPins(1000, 3000);
        QCOMPARE(Hook::lowPinPos(w), quint16(227));
        QCOMPARE(Hook::highPinPos(w), quint16(81));
        TestMouse::press(&w, QPoint(20, 81));
        QVERIFY(Hook::draggingHigh(w));
        TestMouse::move(&w, QPoint(20, 226));
        QCOMPARE(Hook::highPinPos(w), quint16(226));
        // 226 * 4095 / 300 gives 3084, and 4095 - 3084 is 1011. A drag may bring the pin to the
        // row next to the low one.
        QCOMPARE(w.highPin(), quint16(1011));
        // From row 227, the low pin's own, downwards each move is dropped. The pin keeps its last
        // good row and is not pushed to the 11-row distance that the setters use.
        for (int y : {227, 228, 260, 299}) {
            TestMouse::move(&w, QPoint(20, y));
            QCOMPARE(Hook::highPinPos(w), quint16(226));
        }
        QCOMPARE(Hook::lowPinPos(w), quint16(227));
        QCOMPARE(w.lowPin(), quint16(1000));
    }

    void pinMovedOnEveryLeftMove_data()
    {
        QTest::addColumn<bool>("grab");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("emitted");
        // The signal depends only on the left button being among those held. Whether a pin is
        // grabbed or the pointer is in range makes no difference, so the rows vary these
        // separately.
        QTest::newRow("pin grabbed") << true << QPoint(250, 20) << int(Qt::LeftButton) << 1;
        QTest::newRow("no pin grabbed") << false << QPoint(250, 20) << int(Qt::LeftButton) << 1;
        QTest::newRow("left of range") << true << QPoint(-10, 20) << int(Qt::LeftButton) << 1;
        QTest::newRow("right of range") << true << QPoint(700, 20) << int(Qt::LeftButton) << 1;
        QTest::newRow("left among others") << false << QPoint(250, 20) << int(Qt::LeftButton | Qt::RightButton) << 1;
        QTest::newRow("right only") << true << QPoint(250, 20) << int(Qt::RightButton) << 0;
        QTest::newRow("no button") << true << QPoint(250, 20) << int(Qt::NoButton) << 0;
    }

    void pinMovedOnEveryLeftMove()
    {
        QFETCH(bool, grab);
        QFETCH(QPoint, to);
        QFETCH(int, buttons);
        QFETCH(int, emitted);
        AxisCalibrationWidget w;
        showAt(w, 666, 39, true);
        w.setPins(1000, 3000);
        if (grab)
            TestMouse::press(&w, QPoint(162, 20));
        // The spy is created after the press, so that only moves are counted.
        QSignalSpy moved(&w, &AxisCalibrationWidget::PinMoved);
        // The target stays the same for all three moves, which shows that a move to an unchanged
        // place is announced too.
        for (int i = 0; i < 3; ++i)
            TestMouse::move(&w, to, Qt::MouseButtons(buttons));
        QCOMPARE(moved.count(), 3 * emitted);
        // The low pin must still be at 162 when the left button is missing or the pointer is
        // outside 0 to 665.
        if (!(buttons & Qt::LeftButton) || to.x() < 0 || to.x() >= 666)
            QCOMPARE(Hook::lowPinPos(w), quint16(162));
    }

    void settersEmitNothing()
    {
        AxisCalibrationWidget w;
        showAt(w, 666, 39, true);
        // PinMoved stands for the user's moves alone. A receiver can therefore write values back
        // through the setters without setting off another signal. The list includes calls that do
        // shift pins, such as setPins and the final resize.
        QSignalSpy moved(&w, &AxisCalibrationWidget::PinMoved);
        w.setTitle("t");
        w.setSensorTitle("s");
        w.setBarColor(Qt::red);
        w.setHorizontal(false);
        w.setBarOffset(3);
        w.setPins(100, 200);
        w.setLowPin(50);
        w.setHighPin(4000);
        w.setSensorValue(10);
        w.setOutputValue(20);
        w.setPinDragColor(Qt::green);
        w.setPinHoverColor(Qt::blue);
        w.resize(100, 300);
        QCOMPARE(moved.count(), 0);
    }

    void outputValue_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("percent");
        QTest::newRow("0") << 0 << 0 << 0;
        // 40 * 100 / 4095 is 0.98, cut to 0, while 41 gives 1.001. Truncation also means that 100
        // is reached only at 4095 itself; 4094 still gives 99.
        QTest::newRow("40 rounds down") << 40 << 40 << 0;
        QTest::newRow("41") << 41 << 41 << 1;
        QTest::newRow("4094") << 4094 << 4094 << 99;
        QTest::newRow("4095") << 4095 << 4095 << 100;
        QTest::newRow("5000 clamps") << 5000 << 4095 << 100;
        QTest::newRow("65535 clamps") << 65535 << 4095 << 100;
    }

    void outputValue()
    {
        QFETCH(int, value);
        QFETCH(int, stored);
        QFETCH(int, percent);
        AxisCalibrationWidget w;
        w.setOutputValue(quint16(value));
        QCOMPARE(int(Hook::output(w)), stored);
        QCOMPARE(Hook::percent(w), percent);
    }

    void sensorValueClamps_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stored");
        QTest::newRow("12") << 12 << 12;
        QTest::newRow("4095") << 4095 << 4095;
        // One above full scale is the first value to be clamped; 65535 is the largest a quint16
        // can carry.
        QTest::newRow("4096") << 4096 << 4095;
        QTest::newRow("65535") << 65535 << 4095;
    }

    void sensorValueClamps()
    {
        QFETCH(int, value);
        QFETCH(int, stored);
        AxisCalibrationWidget w;
        w.setSensorValue(quint16(value));
        QCOMPARE(int(Hook::sensor(w)), stored);
    }

    void orientationChangeWaitsForResize()
    {
        AxisCalibrationWidget w;
        showAt(w, 666, 300, true);
        w.setPins(1000, 3000);
        w.setHorizontal(false);
        // These are still the horizontal positions, kept until a resize arrives.
        QCOMPARE(Hook::lowPinPos(w), quint16(162));
        QCOMPARE(Hook::highPinPos(w), quint16(487));
        // The resize places both pins from their values in the new orientation.
        w.resize(666, 301);
        // The height changes by one row because resizing to the present size would send no resize
        // event. 1000 * 301 / 4095 gives 73, and 301 - 73 is 228.
        QCOMPARE(Hook::lowPinPos(w), quint16(228));
        QCOMPARE(Hook::highPinPos(w), quint16(81));
        QCOMPARE(w.lowPin(), quint16(1000));
        QCOMPARE(w.highPin(), quint16(3000));
    }

    // One resize, however large the step, puts both pins on their values
    // (restoring a maximised window shrinks it in one step).
    void pinsFollowTheirValuesAfterAnyResize_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // On 1000 rows the pins stand at 512 and 488, and on 200 they belong at 103 and 98.
        // Limiting the low pin against the high pin's old row 488 would throw it to the bottom, so
        // old pixels must not take part in placing the new ones.
        QTest::newRow("shrink, close pins") << 1000 << 200 << 2000 << 2100;
        QTest::newRow("shrink, wide pins") << 900 << 300 << 100 << 4000;
        QTest::newRow("shrink to a sliver") << 600 << 60 << 1500 << 3500;
        QTest::newRow("grow, close pins") << 200 << 1000 << 2000 << 2100;
        QTest::newRow("grow, wide pins") << 300 << 900 << 0 << 4095;
    }
    void pinsFollowTheirValuesAfterAnyResize()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, low);
        QFETCH(int, high);
        AxisCalibrationWidget w;
        showAt(w, 120, from, false);
        w.setPins(quint16(low), quint16(high));
        w.resize(120, to);
        // The expected rows come from the plain conversion without any limit, so each pair of
        // values must map to two different rows in the new height.
        QCOMPARE(int(Hook::lowPinPos(w)), AxisGeometry::pixelOfValue(low, to, 0, FULL_SCALE, false));
        QCOMPARE(int(Hook::highPinPos(w)), AxisGeometry::pixelOfValue(high, to, 0, FULL_SCALE, false));
    }

    void pinColours()
    {
        AxisCalibrationWidget w;
        showAt(w, 666, 39, true);
        w.setPins(1000, 3000);
        w.setPinHoverColor(Qt::blue);
        w.setPinDragColor(Qt::green);

        // Two pixels from the pin at 162, so within its zone of four.
        TestMouse::move(&w, QPoint(164, 20), Qt::NoButton);
        QCOMPARE(Hook::lowPinColor(w), QColor(Qt::blue));
        QCOMPARE(Hook::highPinColor(w), restColor);
        TestMouse::move(&w, QPoint(300, 20), Qt::NoButton);
        QCOMPARE(Hook::lowPinColor(w), restColor);

        TestMouse::press(&w, QPoint(162, 20));
        QCOMPARE(Hook::lowPinColor(w), restColor); // a press repaints nothing
        TestMouse::move(&w, QPoint(200, 20));
        QCOMPARE(Hook::lowPinColor(w), QColor(Qt::green));
        QCOMPARE(Hook::highPinColor(w), restColor);
        // Grabbed, it keeps the drag colour even on moves without a button.
        TestMouse::move(&w, QPoint(400, 20), Qt::NoButton);
        QCOMPARE(Hook::lowPinColor(w), QColor(Qt::green));

        TestMouse::leave(&w);
        QCOMPARE(Hook::lowPinColor(w), restColor);
        QCOMPARE(Hook::highPinColor(w), restColor);
        // Leaving resets the colours but does not end the drag. Only a release does, and without
        // one the next move would bring the drag colour back.
        QVERIFY(Hook::draggingLow(w));
        TestMouse::release(&w, QPoint(400, 20));
        TestMouse::move(&w, QPoint(401, 20), Qt::NoButton);
        QCOMPARE(Hook::lowPinColor(w), restColor);
    }

    void mapSlot_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("inMin");
        QTest::addColumn<int>("inMax");
        QTest::addColumn<int>("outMin");
        QTest::addColumn<int>("outMax");
        QTest::addColumn<int>("result");
        QTest::newRow("half") << 5 << 0 << 10 << 0 << 100 << 50;
        // -10 / 3 is cut to -3; rounding down would give -4.
        QTest::newRow("truncates toward zero") << 1 << 0 << 3 << 0 << -10 << -3;
        QTest::newRow("offset ranges") << 2048 << 0 << 4095 << 100 << 200 << 150;
        // The product is 4 * 10^18, far beyond 32 bits but within a signed 64-bit integer, so the
        // multiplication has to be done in the wider type.
        QTest::newRow("wide ranges do not overflow") << 2000000000 << 0 << 2000000000 << 0 << 2000000000 << 2000000000;
        // With inMin equal to inMax there is nothing to divide by, and the answer is outMin.
        QTest::newRow("empty input range") << 7 << 3 << 3 << 10 << 20 << 10;
    }

    void mapSlot()
    {
        QFETCH(int, x);
        QFETCH(int, inMin);
        QFETCH(int, inMax);
        QFETCH(int, outMin);
        QFETCH(int, outMax);
        QFETCH(int, result);
        AxisCalibrationWidget w;
        QCOMPARE(Hook::map(w, x, inMin, inMax, outMin, outMax), result);
    }

    // The keys. A vertical widget of 400 rows as the window has them: value v
    // sits on row 400 - v * 400 / 4095, so 1000 on row 303 and 3000 on row 107.
    void keysMoveThePin_data()
    {
        QTest::addColumn<char>("pin");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("wantLow");
        QTest::addColumn<int>("wantHigh");
        // Qt Test wants the streamed type to match the column's type exactly, hence the casts of
        // keys and modifiers to int.
        const int none = int(Qt::NoModifier);
        QTest::newRow("low: Up one step") << LowPin << int(Qt::Key_Up) << none << 1000 << 3000 << 1001 << 3000;
        QTest::newRow("low: Down one step") << LowPin << int(Qt::Key_Down) << none << 1000 << 3000 << 999 << 3000;
        QTest::newRow("low: Shift+Up one step too") << LowPin << int(Qt::Key_Up) << int(Qt::ShiftModifier) << 1000
                                                    << 3000 << 1001 << 3000;
        QTest::newRow("low: Page Up 41") << LowPin << int(Qt::Key_PageUp) << none << 1000 << 3000 << 1041 << 3000;
        QTest::newRow("low: Page Down 41") << LowPin << int(Qt::Key_PageDown) << none << 1000 << 3000 << 959 << 3000;
        QTest::newRow("low: Home to zero") << LowPin << int(Qt::Key_Home) << none << 1000 << 3000 << 0 << 3000;
        // Row 108, one below the high pin's 107: where a drag stops too.
        QTest::newRow("low: End stops below the high pin") << LowPin << int(Qt::Key_End) << none << 1000 << 3000
                                                           << 2999 << 3000;
        QTest::newRow("low: Page Up stops below the high pin") << LowPin << int(Qt::Key_PageUp) << none << 2980
                                                               << 3000 << 2999 << 3000;
        QTest::newRow("low: Down at zero stays") << LowPin << int(Qt::Key_Down) << none << 0 << 3000 << 0 << 3000;
        // 30 - 41 is negative and must stop at 0 before it is stored in an unsigned value.
        QTest::newRow("low: Page Down near zero stops at zero") << LowPin << int(Qt::Key_PageDown) << none << 30
                                                                << 3000 << 0 << 3000;
        QTest::newRow("high: Up one step") << HighPin << int(Qt::Key_Up) << none << 1000 << 3000 << 1000 << 3001;
        QTest::newRow("high: Down one step") << HighPin << int(Qt::Key_Down) << none << 1000 << 3000 << 1000 << 2999;
        QTest::newRow("high: Page Up 41") << HighPin << int(Qt::Key_PageUp) << none << 1000 << 3000 << 1000 << 3041;
        QTest::newRow("high: Page Up near the top stops at 4095") << HighPin << int(Qt::Key_PageUp) << none << 1000
                                                                  << 4090 << 1000 << 4095;
        QTest::newRow("high: End to 4095") << HighPin << int(Qt::Key_End) << none << 1000 << 3000 << 1000 << 4095;
        // Row 302, one above the low pin's 303 (1003 is still on 303).
        QTest::newRow("high: Home stops above the low pin") << HighPin << int(Qt::Key_Home) << none << 1000 << 3000
                                                            << 1000 << 1004;
        QTest::newRow("high: Up at the top stays") << HighPin << int(Qt::Key_Up) << none << 1000 << 4095 << 1000
                                                   << 4095;
        // Crossed pins from the unit: a key only ever moves a pin its own way.
        QTest::newRow("crossed: low Down goes to its side") << LowPin << int(Qt::Key_Down) << none << 3500 << 3000
                                                            << 2999 << 3000;
        QTest::newRow("crossed: low Up stays") << LowPin << int(Qt::Key_Up) << none << 3500 << 3000 << 3500 << 3000;
        QTest::newRow("Ctrl+Up is a shortcut, no step") << LowPin << int(Qt::Key_Up) << int(Qt::ControlModifier)
                                                        << 1000 << 3000 << 1000 << 3000;
        QTest::newRow("Left moves nothing") << LowPin << int(Qt::Key_Left) << none << 1000 << 3000 << 1000 << 3000;
    }

    void keysMoveThePin()
    {
        QFETCH(char, pin);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(int, wantLow);
        QFETCH(int, wantHigh);
        AxisCalibrationWidget w;
        showAt(w, 120, 400, false);
        w.setPins(quint16(low), quint16(high));
        if (pin == HighPin) {
            // A press on a pin selects it for the keys.
            const QPoint at(20, Hook::highPinPos(w) + 1);
            TestMouse::press(&w, at);
            TestMouse::release(&w, at);
        }
        // The low pin is selected in a new widget, so its rows need no press. For the high pin
        // this confirms that the selection outlasts the release.
        QCOMPARE(Hook::selectedPin(w), pin);
        QSignalSpy moved(&w, &AxisCalibrationWidget::PinMoved);
        QTest::keyClick(&w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(int(w.lowPin()), wantLow);
        QCOMPARE(int(w.highPin()), wantHigh);
        // One step, one PinMoved, as one step of a drag; none when nothing moved.
        QCOMPARE(moved.count(), wantLow != low || wantHigh != high ? 1 : 0);
        // Each pin stands where its value puts it.
        QCOMPARE(int(Hook::lowPinPos(w)), qMax(AxisGeometry::pixelOfValue(wantLow, 400, 0, FULL_SCALE, false),
                                               int(Hook::highPinPos(w)) + 1));
        // With the low value above the high one, both pins cannot stand on their values' rows
        // without crossing, so the high pin's row is left unchecked.
        if (wantHigh < wantLow)
            return;
        QCOMPARE(int(Hook::highPinPos(w)), AxisGeometry::pixelOfValue(wantHigh, 400, 0, FULL_SCALE, false));
    }

    // End takes the low pin to the row where a drag towards the high pin stops.
    void keysStopWhereADragStops()
    {
        AxisCalibrationWidget keys, drag;
        showAt(keys, 120, 400, false);
        showAt(drag, 120, 400, false);
        keys.setPins(1000, 3000);
        drag.setPins(1000, 3000);
        QTest::keyClick(&keys, Qt::Key_End);
        // A drag past the high pin, a row at a time.
        TestMouse::press(&drag, QPoint(20, Hook::lowPinPos(drag) - 2));
        // The steps must be small: a move that lands beyond the high pin is ignored, so one big
        // jump would leave the low pin where it was.
        for (int y = Hook::lowPinPos(drag) - 2; y >= 20; --y)
            TestMouse::move(&drag, QPoint(20, y));
        TestMouse::release(&drag, QPoint(20, 20));
        // Only the rows are compared, as the values differ. A drag to row 108 gives 4095 - 1105 =
        // 2990, while End picks 2999 on that row.
        QCOMPARE(Hook::lowPinPos(keys), Hook::lowPinPos(drag));
        QCOMPARE(Hook::lowPinPos(keys), quint16(Hook::highPinPos(keys) + 1));
        // Up from there cannot cross.
        QSignalSpy moved(&keys, &AxisCalibrationWidget::PinMoved);
        // The next value, 3000, is on the high pin's row, so the key changes nothing and sends no
        // signal.
        QTest::keyClick(&keys, Qt::Key_Up);
        QCOMPARE(moved.count(), 0);
    }

    // Tab stops at the low pin and then the high one before it leaves the
    // widget; Shift+Tab comes back the other way.
    void tabGoesFromPinToPin_data()
    {
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("Tab") << true << QStringList{"axis L", "axis R", "after"};
        QTest::newRow("Shift+Tab") << false << QStringList{"axis R", "axis L", "before"};
    }

    void tabGoesFromPinToPin()
    {
        QFETCH(bool, forward);
        QFETCH(QStringList, stops);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *before = new QPushButton(QStringLiteral("before"));
        before->setObjectName(QStringLiteral("before"));
        auto *axis = new AxisCalibrationWidget;
        axis->setObjectName(QStringLiteral("axis"));
        axis->setHorizontal(false);
        axis->setMinimumSize(120, 400);
        auto *after = new QPushButton(QStringLiteral("after"));
        after->setObjectName(QStringLiteral("after"));
        // Adding the widgets to the layout makes them children of the window, which then owns
        // them, and the order of adding also gives the Tab order that the expected stops rely on.
        for (QWidget *w : {static_cast<QWidget *>(before), static_cast<QWidget *>(axis), static_cast<QWidget *>(after)})
            layout->addWidget(w);
        QCOMPARE(axis->focusPolicy(), Qt::StrongFocus);
        window.show();
        window.activateWindow();
        // A widget gets the keyboard focus only in an active window; without this wait
        // focusWidget() could be null.
        QVERIFY(QTest::qWaitForWindowActive(&window, 30000));
        (forward ? before : after)->setFocus();
        QStringList seen;
        for (int i = 0; i < stops.size(); ++i) {
            // The key goes to whichever widget has the focus at that moment, so each round starts
            // where the last one ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
            QWidget *at = QApplication::focusWidget();
            QString stop = at ? at->objectName() : QStringLiteral("nothing");
            if (at == axis)
                stop += QStringLiteral(" ") + QLatin1Char(Hook::selectedPin(*axis));
            // The selected pin is part of the recorded stop because the focus widget is the same
            // for both pins and could not tell them apart.
            seen << stop;
        }
        QCOMPARE(seen, stops);
    }

    // Tool tips: a pin's value over the pin, the keys elsewhere.
    void toolTipNamesTheKeys()
    {
        AxisCalibrationWidget w;
        // The key names are built with QKeySequence and not spelled out, since native texts differ
        // between platforms and languages.
        for (int key : {int(Qt::Key_Tab), int(Qt::Key_PageUp), int(Qt::Key_PageDown), int(Qt::Key_Home),
                        int(Qt::Key_End)})
            QVERIFY2(w.toolTip().contains(QKeySequence(key).toString(QKeySequence::NativeText)), qPrintable(w.toolTip()));
        QVERIFY(w.toolTip().contains(QKeySequence(Qt::SHIFT | Qt::Key_Tab).toString(QKeySequence::NativeText)));
    }
};

// Supplies main() with the QApplication that widgets need. The .moc file is included after it
// because a Q_OBJECT class defined in a source file has its generated code compiled in that same
// file.
QTEST_MAIN(AxisCalibrationWidgetCases)
#include "tst_axiscalibrationwidget.moc"
