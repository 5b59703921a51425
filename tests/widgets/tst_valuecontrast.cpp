// SPDX-License-Identifier: MIT
// Every drawn mark that carries a value (the bars' fills, the pins, the curve, its knots, the pedals' markers) stands out by 3:1 or more from what touches it, on grab() images of the widgets on the dark background.
#include <QtTest>

#include <cmath>

#include "tests/support/contrast.h"
#include "tests/support/axiscalibrationwidgettest.h"
#include "widgets/curveeditor.h"
#include "widgets/curvegeometry.h"
#include "widgets/palette.h"

namespace {

// Changes only the window role in a copy of the palette, then hands the copy back, so the widget's
// other colours stay as they were. Both tests that use it call it before the widget is shown, so
// the pixels no mark covers should read as haloColor().
void darken(QWidget &w)
{
    QPalette p = w.palette();
    p.setColor(QPalette::Window, haloColor());
    w.setPalette(p);
}

// Brings a grab back to one pixel per widget unit, so that layout coordinates can be used directly
// as pixel positions. On a screen scaled by 1.5, a 120 x 300 widget is grabbed at 180 x 450 and
// reduced to 120 x 300. The default fast scaling picks existing pixels instead of blending them,
// which the exact colour comparisons below depend on.
QImage shown(QWidget &w)
{
    const QImage img = w.grab().toImage();
    return img.devicePixelRatio() == 1 ? img : img.scaled(w.size());
}

} // namespace

// The widget tests follow one path: darken and show the widget, set its values, grab it once, ask
// the geometry code where a mark lies, and compare the pixel there with one just beside it. A
// sample is therefore only as good as the layout, which must be computed from the same widget size
// as the grab.
class ValueContrastTest : public QObject {
    Q_OBJECT

private slots:
    void axisFillsAndPins_data()
    {
        QTest::addColumn<int>("value");
        // None of the rows is an end of the scale, so there is both filled and empty strip to
        // sample around the value.
        for (int v : {int(FULL_SCALE) / 4, int(FULL_SCALE) / 2, int(FULL_SCALE) * 3 / 4})
            QTest::addRow("%d", v) << v;
    }
    // The output fill against the empty strip above it, the sensor's fill
    // between the pins likewise, and the pins beside the strip against the background.
    void axisFillsAndPins()
    {
        QFETCH(int, value);
        AxisCalibrationWidget w;
        darken(w);
        w.setHorizontal(false);
        w.setBarColor(barFillColor());
        w.setBarOffset(10);
        w.resize(120, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 30000));
        w.setPins(500, 3800);
        w.setOutputValue(quint16(value));
        w.setSensorValue(quint16(value));
        // Keeps the event loop running for a moment, so work the setters may have left to it is
        // done before the grab.
        QTest::qWait(40);
        const QImage img = shown(w);
        const AxisGeometry::PaintLayout l = AxisCalibrationWidgetTest::layout(w);
        const QRect bar = l.outputBar(quint16(value));
        const QRect frame = l.outputStripFrame();
        const int x = bar.center().x();
        const QColor filled = img.pixelColor(x, bar.top() + 2);
        // The fill is sampled two pixels below its top edge and the empty part three above it. The
        // qMax keeps the second sample inside the strip's frame when the fill comes close to the
        // top.
        const QColor empty = img.pixelColor(x, qMax(frame.top() + 2, bar.top() - 3));
        QVERIFY2(contrast(filled, empty) >= 3, qPrintable(QStringLiteral("output %1:1").arg(contrast(filled, empty))));

        // Here the value's row divides fill from empty. Sampling 3 below and 4 above it keeps
        // clear of the boundary itself, and the column lies midway between the fill's two sides.
        const int row = l.rowOf(quint16(value));
        const int sx = (l.barOffset + l.fillRight()) / 2;
        const QColor sensorFill = img.pixelColor(sx, row + 3);
        const QColor sensorEmpty = img.pixelColor(sx, row - 4);
        QVERIFY2(contrast(sensorFill, sensorEmpty) >= 3,
                 qPrintable(QStringLiteral("sensor %1:1").arg(contrast(sensorFill, sensorEmpty))));

        for (const quint16 pos : {AxisCalibrationWidgetTest::lowPinPos(w), AxisCalibrationWidgetTest::highPinPos(w)}) {
            const char pin = pos == AxisCalibrationWidgetTest::lowPinPos(w) ? AxisGeometry::LowPin : AxisGeometry::HighPin;
            const QLine line = l.pinLines(pin, pos).first();
            const QColor mark = img.pixelColor(line.p1());
            // The neighbour is taken to the left, so p1 has to be the left end of the pin's first
            // line; otherwise both samples would fall on the pin.
            const QColor beside = img.pixelColor(line.p1() - QPoint(1, 0));
            QVERIFY2(contrast(mark, beside) >= 3, qPrintable(QStringLiteral("pin %1:1").arg(contrast(mark, beside))));
        }
    }

    // The curve against every grid line and the background it crosses; each
    // knob's rim against what lies outside it (the curve aside).
    void curveAndKnobs()
    {
        CurveEditor e;
        darken(e);
        e.resize(700, 320);
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e, 30000));
        quint16 knots[CURVE_KNOTS];
        // A zigzag: the knots start 300, 3750, 3600, 900, 3300, so the curve has steep runs that
        // cross many grid lines, as well as flatter ones.
        for (int i = 0; i < CURVE_KNOTS; ++i)
            knots[i] = quint16(i % 3 == 0 ? 300 + i * 200 : 3900 - i * 150);
        e.setKnobs(knots, CURVE_KNOTS);
        const QImage img = shown(e);
        const QColor curve = highlightColor();
        const CurveGeometry::Layout l = CurveGeometry::layoutFor(e.width(), e.height());
        QVector<QRect> knobs;
        for (int i = 0; i < CURVE_KNOTS; ++i)
            knobs << QRect(CurveGeometry::knobX(i, l), CurveGeometry::knobY(knots[i], l), l.knobSize, l.knobSize)
                         .adjusted(-1, -1, 1, 1);
        QFont small = e.font();
        // The label boxes depend on the font's metrics, so this size has to agree with that of the
        // drawn scale labels. It is four fifths of the widget's, but at least 8: 15 gives 12,
        // while 9 would give 7 and is raised to 8.
        small.setPixelSize(qMax(8, QFontInfo(e.font()).pixelSize() * 4 / 5));
        QVector<QRect> texts;
        for (const CurveGeometry::ScaleMark &m : CurveGeometry::scaleMarks(l, QFontMetrics(small)))
            texts << m.box.adjusted(-1, -1, 1, 1);
        auto inAny = [](const QVector<QRect> &rects, QPoint p) {
            for (const QRect &r : rects)
                if (r.contains(p))
                    return true;
            return false;
        };
        // Starts far above the limit, so the first neighbour measured replaces it.
        double lowest = 100;
        int curvePixels = 0;
        // The outermost pixels are left out so that all four neighbours of a pixel lie inside the
        // image.
        for (int y = 1; y + 1 < img.height(); ++y) {
            for (int x = 1; x + 1 < img.width(); ++x) {
                const QPoint p(x, y);
                // Only exact matches count as curve. Knobs and labels are skipped, since a pixel
                // of the same colour there need not belong to the curve.
                if (img.pixelColor(p) != curve || inAny(knobs, p) || inAny(texts, p))
                    continue;
                ++curvePixels;
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QColor n = img.pixelColor(p + d);
                    // A neighbour inside a knob is left to the loop below, but one inside a
                    // label's box is still measured.
                    if (n != curve && !inAny(knobs, p + d))
                        lowest = qMin(lowest, contrast(curve, n));
                }
            }
        }
        // Without this the test could pass on an empty picture, because lowest would keep its
        // start value.
        QVERIFY(curvePixels > 500);
        QVERIFY2(lowest >= 3, qPrintable(QStringLiteral("curve %1:1").arg(lowest)));

        for (const QRect &knob : knobs) {
            // The rectangles were grown by one pixel, so these offsets count from the grown edge.
            // For a knob drawn from x = 50, left() is 49, the rim is read at 51 and the outside at
            // 48.
            const QPoint rim(knob.left() + 2, knob.center().y());
            const QPoint outside(knob.left() - 1, knob.center().y());
            const QColor r = img.pixelColor(rim), o = img.pixelColor(outside);
            if (o == curve)
                continue;
            QVERIFY2(contrast(r, o) >= 3, qPrintable(QStringLiteral("knob rim %1:1").arg(contrast(r, o))));
        }
    }

    // A pedal's dot against its rim and the background.
    void markers()
    {
        for (int pedal = 0; pedal < 3; ++pedal) {
            QVERIFY(contrast(pedalColor(pedal), haloColor()) >= 3);
            QVERIFY(contrast(pedalColor(pedal), Qt::black) >= 3);
            QVERIFY(contrast(pedalColor(pedal), highlightColor()) < 3); // hence the rim on the curve
        }
        CurveEditor e;
        darken(e);
        e.resize(700, 320);
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e, 30000));
        e.setMarker(0, QStringLiteral("Brake"), pedalColor(1), true);
        e.moveMarker(0, 2000, 2000);
        const QImage img = shown(e);
        const CurveGeometry::Layout l = CurveGeometry::layoutFor(e.width(), e.height());
        const QRect dot = CurveGeometry::markerDot(CurveGeometry::markerCentre(2000, 2000, l), l);
        // Both comparisons are exact: the centre must be the pure pedal colour and the leftmost
        // pixel of the middle row pure black, so a blended edge pixel would fail.
        QCOMPARE(img.pixelColor(dot.center()), pedalColor(1));
        QCOMPARE(img.pixelColor(QPoint(dot.left(), dot.center().y())), QColor(Qt::black));
    }
};

QTEST_MAIN(ValueContrastTest)
#include "tst_valuecontrast.moc"
