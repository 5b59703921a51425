// SPDX-License-Identifier: MIT
#include <QSignalSpy>
#include <QtTest>

#include "tests/support/patience.h"
#include "tests/support/mouse.h"
#include "widgets/curveeditor.h"
#include "widgets/curvegeometry.h"
#include "widgets/palette.h"

using namespace CurveGeometry;

namespace {
// Filled in during static initialisation, before main runs. It is the colour of a knob that is
// neither hovered nor dragged.
const QColor accent = accentColor();
}

// Most cases use the form's size 221 x 206: knobs of 16 pixels, plot 189 x 174,
// knob columns 8, 20, 33, ... 197, rows 182 (level 0) to 8 (level 4095).
class CurveEditorTest : public QObject {
    Q_OBJECT

private:
    // Fixes the size before showing and checks it again afterwards, because a window system may
    // impose another one and the pixel positions in the tests depend on it. Mouse tracking makes
    // Qt deliver moves with no button held, which hovering relies on; the editor starts with it
    // off.
    static void show(CurveEditor &e, QSize size = QSize(221, 206))
    {
        e.resize(size);
        e.setMouseTracking(true);
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e, 30000));
        QCOMPARE(e.size(), size);
    }

    static QVector<quint16> values(const CurveEditor &e)
    {
        QVector<quint16> v(16);
        e.getKnobs(v.data(), 16);
        return v;
    }

private slots:
    void startValues()
    {
        CurveEditor e;
        QCOMPARE(e.size(), QSize(221, 206));
        QCOMPARE(e.objectName(), QStringLiteral("CurveEditor"));
        QVERIFY(!e.hasMouseTracking());
        QCOMPARE(values(e), QVector<quint16>(16, 0));
        QVERIFY(e.editable);
        QCOMPARE(int(e.knobSize), 16);
        // A knob's position is its top left corner. The first column is half a knob, 8, and the
        // last is 189 + 8 = 197; level 0 lies at 174 + 8 = 182.
        QCOMPARE(e.knobs[0].position, QPoint(8, 182));
        QCOMPARE(e.knobs[15].position, QPoint(197, 182));
        QCOMPARE(e.knobs[15].rect, QRect(197, 182, 16, 16));
        QCOMPARE(e.knobs[3].color, accent);

        const QMetaObject *mo = e.metaObject();
        const QByteArrayList names{"knob_moved", "clicked", "getSplinePoint", "repaintit"};
        // Counts from methodOffset, so inherited methods are left out. Adding, removing or
        // reordering a signal or slot of the editor fails here, and the list of names has to
        // follow.
        QCOMPARE(mo->methodCount() - mo->methodOffset(), names.size());
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(mo->method(mo->methodOffset() + i).name(), names[i]);
    }

    void layout_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("knob");
        QTest::addColumn<int>("plotWidth");
        QTest::addColumn<int>("plotHeight");
        // The width alone picks the knob size: 16 from 200 pixels on, 1 below, whatever the
        // height. The plot is the widget less one knob on each side, so 199 - 2 = 197 and 200 - 32
        // = 168.
        QTest::newRow("199 wide") << QSize(199, 206) << 1 << 197 << 204;
        QTest::newRow("200 wide") << QSize(200, 206) << 16 << 168 << 174;
        QTest::newRow("200 wide, low") << QSize(200, 60) << 16 << 168 << 28;
        QTest::newRow("199 wide, tall") << QSize(199, 500) << 1 << 197 << 498;
        QTest::newRow("form size") << QSize(221, 206) << 16 << 189 << 174;
    }

    void layout()
    {
        QFETCH(QSize, size);
        QFETCH(int, knob);
        QFETCH(int, plotWidth);
        QFETCH(int, plotHeight);
        // The layout is checked twice: first as plain arithmetic, then as the fields the shown
        // editor took from it.
        const Layout l = layoutFor(size.width(), size.height());
        QCOMPARE(l.knobSize, knob);
        QCOMPARE(l.plotWidth, plotWidth);
        QCOMPARE(l.plotHeight, plotHeight);

        CurveEditor e;
        show(e, size);
        QCOMPARE(int(e.knobSize), knob);
        QCOMPARE(e.plotWidth, plotWidth);
        QCOMPARE(e.plotHeight, plotHeight);
        for (const auto &k : e.knobs)
            QCOMPARE(k.rect.size(), QSize(knob, knob));
        // Half a knob is a whole number division, so with knobs of 1 pixel it is 0 and the last
        // knob stands at the plot's width itself.
        QCOMPARE(e.knobs[15].position.x(), plotWidth + knob / 2);
    }

    void setKnobsPlacesLevels()
    {
        CurveEditor e;
        show(e);
        QSignalSpy moved(&e, &CurveEditor::knob_moved);
        const quint16 in[16] = {0, 2048, 4095, 5000, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        e.setKnobs(in, 16);
        // Setting levels from code is silent; knob_moved reports changes made with the mouse or
        // the keys. A caller that loads a curve gets no echo of it.
        QCOMPARE(moved.count(), 0);
        QCOMPARE(e.knobs[0].position, QPoint(8, 182));
        // Half way down: (4095 - 2048) * 174 / 4095 is 86 whole pixels, and the half knob of 8
        // makes row 94.
        QCOMPARE(e.knobs[1].position, QPoint(20, 94));
        QCOMPARE(e.knobs[2].position, QPoint(33, 8));
        // Beyond the scale: kept as given, drawn at the top row.
        QCOMPARE(e.knobs[3].position.y(), 0);
        QCOMPARE(e.knobs[1].rect, QRect(20, 94, 16, 16));
        QCOMPARE(values(e), QVector<quint16>(in, in + 16));
    }

    void setKnobsCount()
    {
        CurveEditor e;
        show(e);
        QVector<quint16> in(20);
        for (int i = 0; i < in.size(); ++i)
            in[i] = quint16(100 * (i + 1));
        e.setKnobs(in.data(), 0);
        QCOMPARE(values(e), QVector<quint16>(16, 0));

        // A short count changes just the leading knobs; the fourth keeps its 0 although the array
        // holds 400 there.
        e.setKnobs(in.data(), 3);
        QCOMPARE(values(e).mid(0, 4), (QVector<quint16>{100, 200, 300, 0}));

        // Four values more than there are knobs: the surplus, 1700 to 2000, is ignored rather than
        // written past the last knob.
        e.setKnobs(in.data(), 20);
        QCOMPARE(values(e), in.mid(0, 16));

        // Reading more than there are leaves the rest of the buffer alone.
        QVector<quint16> out(20, 0xBEEF);
        e.getKnobs(out.data(), 20);
        QCOMPARE(out.mid(0, 16), in.mid(0, 16));
        QCOMPARE(out.mid(16), QVector<quint16>(4, 0xBEEF));
    }

    void snapping_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("snapped");
        // A level within 25 of either end goes to that end. The two sides mirror each other: 4095
        // - 4070 = 25 snaps, 4095 - 4069 = 26 does not.
        QTest::newRow("25") << 25 << 0;
        QTest::newRow("26") << 26 << 26;
        QTest::newRow("4069") << 4069 << 4069;
        QTest::newRow("4070") << 4070 << 4095;
    }

    void snapping()
    {
        QFETCH(int, value);
        QFETCH(int, snapped);
        QCOMPARE(CurveGeometry::snapped(value), snapped);
    }

    void drag_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("moves");
        // The edges at rows 16 and 190 are themselves outside the range that moves a knob. In
        // between, the value is (190 - y) * 4095 / 174, cut to a whole number and then snapped:
        // row 100 gives 2118, row 18 gives 4047, and row 17 gives 4071, which snaps to 4095.
        QTest::newRow("top edge of plot") << 16 << 0 << false;
        QTest::newRow("just inside top snaps") << 17 << 4095 << true;
        QTest::newRow("below snap zone") << 18 << 4047 << true;
        QTest::newRow("middle") << 100 << 2118 << true;
        QTest::newRow("above bottom snap zone") << 188 << 47 << true;
        QTest::newRow("just inside bottom snaps") << 189 << 0 << true;
        QTest::newRow("bottom edge of plot") << 190 << 0 << false;
    }

    void drag()
    {
        QFETCH(int, y);
        QFETCH(int, value);
        QFETCH(bool, moves);
        CurveEditor e;
        show(e);
        QSignalSpy moved(&e, &CurveEditor::knob_moved);
        // Knob 7 sits at (96, 182); knobs 6 and 8 overlap it only beyond x 99 / before 108.
        TestMouse::press(&e, QPoint(100, 185));
        QVERIFY(e.knobs[7].grabbed);
        TestMouse::move(&e, QPoint(100, y));
        QCOMPARE(int(e.knobs[7].value), value);
        // A move outside the plot is dropped as a whole: no value is clamped and no signal sent.
        QCOMPARE(moved.count(), moves ? 1 : 0);
        // The knob's centre follows the pointer's row, not the snapped value. At row 17 the value
        // is 4095 but the knob stands at row 9, where setKnobs would put it at row 8. Its column
        // stays 96 although the pointer is at 100.
        QCOMPARE(e.knobs[7].position, QPoint(96, moves ? y - 8 : 182));
        QCOMPARE(e.knobs[7].rect.topLeft(), e.knobs[7].position);
        // Unmoved, it shows whether the pointer is over it.
        const bool over = QRect(96, 182, 16, 16).contains(QPoint(100, y));
        // The two rows that don't move differ here: row 190 is still inside the knob's rows 182 to
        // 197, so it shows the hover colour, while row 16 is far above it and leaves the resting
        // one.
        QCOMPARE(e.knobs[7].color, moves ? QColor(Qt::white) : over ? highlightColor() : accent);
        for (int j = 0; j < 16; ++j) {
            if (j != 7)
                QCOMPARE(e.knobs[j].value, quint16(0));
        }
        // After the release moves change nothing but the hover colour.
        TestMouse::release(&e, QPoint(100, y));
        TestMouse::move(&e, QPoint(100, 60));
        QCOMPARE(int(e.knobs[7].value), value);
        QCOMPARE(moved.count(), moves ? 1 : 0);
    }

    // A press grabs the knob with either button, but a move changes the value only while the left
    // one is held. So a grabbed knob alone doesn't mean that a drag is under way.
    void dragNeedsLeftButton()
    {
        CurveEditor e;
        show(e);
        QSignalSpy moved(&e, &CurveEditor::knob_moved);
        TestMouse::press(&e, QPoint(100, 185), Qt::RightButton);
        QVERIFY(e.knobs[7].grabbed);
        TestMouse::move(&e, QPoint(100, 100), Qt::RightButton);
        QCOMPARE(e.knobs[7].value, quint16(0));
        QCOMPARE(moved.count(), 0);
    }

    void hoverColour()
    {
        CurveEditor e;
        show(e);
        TestMouse::move(&e, QPoint(100, 185), Qt::NoButton);
        QCOMPARE(e.knobs[7].color, highlightColor());
        QCOMPARE(e.knobs[6].color, accent);
        TestMouse::move(&e, QPoint(100, 100), Qt::NoButton);
        QCOMPARE(e.knobs[7].color, accent);
    }

    // The knob under the pointer, and the one dragged, show their input and
    // output in percent on a plate above them; none shows when none is.
    void knobShowsItsValues()
    {
        CurveEditor e;
        show(e, QSize(700, 300));
        quint16 in[16];
        for (int i = 0; i < 16; ++i)
            in[i] = quint16(i * 273);
        e.setKnobs(in, 16);
        const QRect knob = e.knobs[6].rect;
        // Knob 6 stands for input 6 * 273 = 1638, which is 40 percent of 4095. Its level is set to
        // the same number, so both halves of the text read 40%.
        const QString text = QStringLiteral("40% \u2192 40%");
        // The box comes from the function in CurveGeometry, fed with the text's size plus 6 pixels
        // across and 2 down. A change of font or padding in the painting has to be matched here,
        // or the count below looks in the wrong place.
        const QRect box = knobValueBox(knob, e.fontMetrics().size(Qt::TextSingleLine, text) + QSize(6, 2), e.size(),
                                       Layout{e.knobSize, e.plotWidth, e.plotHeight});
        QVERIFY(box.bottom() < knob.top());
        // On a screen with a higher pixel ratio the grabbed picture is larger than the widget, so
        // it is scaled back to widget coordinates before the box is looked up in it.
        auto plain = [&](const QImage &shown) {
            return shown.devicePixelRatio() == 1 ? shown : shown.scaled(e.size());
        };
        // Light pixels in the box that the picture without the values lacks.
        const QImage before = plain(e.grab().toImage());
        auto textIn = [&](const QImage &img) {
            int n = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    if (img.pixelColor(x, y).lightness() > 200 && img.pixelColor(x, y) != before.pixelColor(x, y))
                        ++n;
            return n;
        };
        TestMouse::move(&e, knob.center(), Qt::NoButton);
        QVERIFY(textIn(plain(e.grab().toImage())) > 10);
        QCOMPARE(knotInputPercent(6), 40);
        QCOMPARE(percentOfScale(in[6]), 40);
        // The knobs begin at column 8, so this point is off them all and the plate has to
        // disappear.
        TestMouse::move(&e, QPoint(5, 5), Qt::NoButton);
        QCOMPARE(textIn(plain(e.grab().toImage())), 0);
    }

    // A pedal's name keeps off the knobs where there is room beside its dot.
    void markerLabelsKeepOffKnobs()
    {
        CurveEditor e;
        show(e, QSize(700, 300));
        quint16 in[16];
        for (int i = 0; i < 16; ++i)
            in[i] = quint16(i * 273);
        e.setKnobs(in, 16);
        e.setMarker(0, QStringLiteral("Throttle"), pedalColor(0), true);
        e.setMarker(1, QStringLiteral("Brake"), pedalColor(1), true);
        // With input equal to output the markers run along the same diagonal as the knobs. 819 and
        // 2730 fall right on knobs 3 and 10, 2047 falls between knobs 7 and 8, and 0 and 4095 are
        // the corners, where a name has the least room.
        for (const int input : {0, 273 * 3, 2047, 273 * 10, 4095}) {
            e.moveMarker(0, quint16(input), quint16(input));
            e.moveMarker(1, quint16(input), quint16(input));
            const QVector<QRect> labels = e.markerLabels(e.markerCentres());
            QVERIFY(!labels[0].intersects(labels[1]));
            for (const QRect &label : labels)
                for (const auto &k : e.knobs)
                    QVERIFY2(!label.intersects(k.rect), qPrintable(QString::number(input)));
        }
    }

    void overlappingKnobsMoveTogether()
    {
        CurveEditor e;
        show(e);
        QSignalSpy moved(&e, &CurveEditor::knob_moved);
        // Knob 0 spans x 8..23, knob 1 x 20..35.
        TestMouse::press(&e, QPoint(21, 185));
        QVERIFY(e.knobs[0].grabbed && e.knobs[1].grabbed);
        QVERIFY(!e.knobs[2].grabbed);
        TestMouse::move(&e, QPoint(21, 100));
        // One signal for each knob moved, not one for the drag step.
        QCOMPARE(moved.count(), 2);
        QCOMPARE(e.knobs[0].value, quint16(2118));
        QCOMPARE(e.knobs[1].value, quint16(2118));
        QCOMPARE(e.knobs[0].position.y(), 92);
        QCOMPARE(e.knobs[1].position.y(), 92);
        TestMouse::release(&e, QPoint(21, 100));
        QVERIFY(!e.knobs[0].grabbed && !e.knobs[1].grabbed);
    }

    void readOnlyPress()
    {
        CurveEditor e;
        e.setReadOnly(true);
        show(e, QSize(150, 120));
        QSignalSpy clicked(&e, &CurveEditor::clicked);
        QSignalSpy moved(&e, &CurveEditor::knob_moved);
        const QVector<quint16> before = values(e);
        // At 150 pixels wide a knob is a single pixel, so its position is the one point that hits
        // it.
        const QPoint knob0 = e.knobs[0].position;

        TestMouse::press(&e, knob0);
        // In a preview the click is reported at the press. The release further down, even at
        // another place, just restores the frame colour and sends nothing more.
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(e.frameColor, QColor(Qt::black));
        QVERIFY(!e.knobs[0].grabbed);
        TestMouse::move(&e, QPoint(knob0.x(), 50));
        // After the drag attempt this tries plain hovering: a preview's knob doesn't take the
        // hover colour either.
        TestMouse::move(&e, knob0, Qt::NoButton);
        QCOMPARE(values(e), before);
        QCOMPARE(e.knobs[0].position, knob0);
        QCOMPARE(e.knobs[0].color, accent);
        QCOMPARE(moved.count(), 0);

        TestMouse::release(&e, QPoint(knob0.x(), 50));
        QCOMPARE(e.frameColor, gridAccentColor());
        QCOMPARE(clicked.count(), 1);
    }

    void readOnlyFrameDrawn()
    {
        CurveEditor e;
        e.setReadOnly(true);
        show(e, QSize(150, 120));
        // K = 1, plot 148 x 118: the frame's left edge is column 1, its
        // doubled top rows 1 and 2.
        QImage img = e.grab().toImage();
        QCOMPARE(img.pixelColor(1, 60), gridAccentColor());
        TestMouse::press(&e, QPoint(70, 60));
        img = e.grab().toImage();
        QCOMPARE(img.pixelColor(1, 60), QColor(Qt::black));
        QCOMPARE(img.pixelColor(70, 1), QColor(Qt::black));
        QCOMPARE(img.pixelColor(70, 2), QColor(Qt::black));
        // The right edge lies at 1 + 148 = 149, the last column of the widget.
        QCOMPARE(img.pixelColor(149, 60), QColor(Qt::black));
        TestMouse::release(&e, QPoint(70, 60));
        img = e.grab().toImage();
        QCOMPARE(img.pixelColor(70, 1), gridAccentColor());
    }

    void curveRunsBetweenKnobCentres_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("editor") << QSize(700, 300) << false;
        QTest::newRow("preview") << QSize(150, 120) << true;
    }

    // A solid line from knob centre to knob centre, in the light curve
    // colour; the editor's knobs lie over it, the previews' are the line.
    void curveRunsBetweenKnobCentres()
    {
        QFETCH(QSize, size);
        QFETCH(bool, readOnly);
        CurveEditor e;
        e.setReadOnly(readOnly);
        show(e, size);
        quint16 in[16];
        // Swings between low and high levels, 500, 3000, 900, 3000 and so on, to get steep
        // segments, where a line drawn with too few points would show gaps.
        for (int i = 0; i < 16; ++i)
            in[i] = quint16((i % 2) ? 3000 : 500 + 200 * i);
        e.setKnobs(in, 16);
        const QImage img = e.grab().toImage();
        const Layout l{e.knobSize, e.plotWidth, e.plotHeight};
        const int half = l.knobSize / 2;
        const QColor curve = highlightColor();
        // Looks at the point and its eight neighbours, so that rounding by one pixel between
        // curvePoint and the painted line doesn't count as a gap.
        auto nearCurve = [&](QPoint p) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (img.pixelColor(p + QPoint(dx, dy)) == curve)
                        return true;
            return false;
        };
        // The knob is widened by a pixel on each side, so points touching its edge are left out as
        // well.
        auto onAKnob = [&](QPoint p) {
            for (const auto &k : e.knobs)
                if (k.rect.adjusted(-1, -1, 1, 1).contains(p))
                    return true;
            return false;
        };
        int checked = 0;
        for (int j = 0; j < 15; ++j) {
            const QPoint a(knobX(j, l), knobY(in[j], l));
            const QPoint b(knobX(j + 1, l), knobY(in[j + 1], l));
            // Along the segment between two knobs, off the knobs: no gaps.
            for (int f = 8; f < 256; f += 8) {
                const QPoint p = curvePoint(a, b, f, l);
                if (!readOnly && onAKnob(p))
                    continue;
                QVERIFY2(nearCurve(p), qPrintable(QStringLiteral("segment %1 at %2/256").arg(j).arg(f)));
                ++checked;
            }
            const QPoint centre = a + QPoint(half, half);
            if (readOnly)
                QVERIFY(nearCurve(centre));
            else
                QVERIFY(img.pixelColor(centre) != curve); // under the knob
        }
        // Guards against passing without having looked: in the editor, points on knobs are
        // skipped, and this makes sure enough are left.
        QVERIFY(checked > 100);
    }

    void splinePoint_data()
    {
        QTest::addColumn<int>("p1");
        QTest::addColumn<int>("p2");
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("result");
        // The result is p1 + (p2 - p1) * distance / 256, with the fraction cut off toward zero.
        // Falling from 10 to 0 at 255, -2550 / 256 becomes -9 and leaves 1; rising, it becomes 9.
        // So at 255 the end point isn't reached yet.
        QTest::newRow("start") << 10 << 200 << 0 << 10;
        QTest::newRow("half") << 0 << 256 << 128 << 128;
        QTest::newRow("falling truncates toward zero") << 10 << 0 << 255 << 1;
        QTest::newRow("rising truncates") << 0 << 10 << 255 << 9;
    }

    void splinePoint()
    {
        QFETCH(int, p1);
        QFETCH(int, p2);
        QFETCH(int, distance);
        QFETCH(int, result);
        CurveEditor e;
        QCOMPARE(e.getSplinePoint(p1, p2, distance), result);
        // The editor's slot and the free function have to agree.
        QCOMPARE(interpolate(p1, p2, distance), result);
    }

    void resizeKeepsValues()
    {
        CurveEditor e;
        show(e);
        const quint16 in[16] = {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 4095};
        e.setKnobs(in, 16);
        e.resize(150, 120);
        QCOMPARE(int(e.knobSize), 1);
        // The levels must survive exactly, although the smaller plot has 118 pixels for 4095
        // steps. Reading them back from the knobs' new rows would lose most of them.
        QCOMPARE(values(e), QVector<quint16>(in, in + 16));
        QCOMPARE(e.knobs[15].position, QPoint(148, 0));
        QCOMPARE(e.knobs[0].position, QPoint(0, 118));
    }

    // A marker sits where its input and output fall on the plot, on the same
    // grid as the knob centres (columns 16..205, rows 16..190 in the editor).
    void markerCentre_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("output");
        QTest::addColumn<QPoint>("centre");
        // The centre is 16 + 2047 * 189 / 4095 = 110 across and 16 + (4095 - 1000) * 174 / 4095 =
        // 147 down, fractions cut off. In the preview below half a knob is 0, so the offset of 16
        // falls away and 2047 * 148 / 4095 gives 73.
        QTest::newRow("editor, half way in, 1000 out") << QSize(221, 206) << 2047 << 1000 << QPoint(110, 147);
        QTest::newRow("editor, rest") << QSize(221, 206) << 0 << 0 << QPoint(16, 190);
        QTest::newRow("editor, full") << QSize(221, 206) << 4095 << 4095 << QPoint(205, 16);
        QTest::newRow("editor, on knob 3 of inverse") << QSize(221, 206) << 819 << 3276 << QPoint(53, 50);
        QTest::newRow("preview, half way in") << QSize(150, 100) << 2047 << 1000 << QPoint(73, 74);
        QTest::newRow("beyond full scale clamps") << QSize(221, 206) << 5000 << 65535 << QPoint(205, 16);
    }

    void markerCentre()
    {
        QFETCH(QSize, size);
        QFETCH(int, input);
        QFETCH(int, output);
        QFETCH(QPoint, centre);
        QCOMPARE(CurveGeometry::markerCentre(input, output, layoutFor(size.width(), size.height())), centre);

        // Painted there in the pedal's colour, over the curve and the grid.
        CurveEditor e;
        e.setReadOnly(size.width() < 200);
        show(e, size);
        // All zeros puts the curve along the bottom of the plot, so the marker at rest lies right
        // on top of it and shows which is painted last.
        const quint16 curve[16] = {};
        e.setKnobs(curve, 16);
        e.setMarker(1, QStringLiteral("Brake"), pedalColor(1), true);
        // The bound keeps the casts from wrapping. Inputs beyond 4095 still reach the editor,
        // which has to clamp them itself to land on the expected centre.
        e.moveMarker(1, quint16(qMin(input, 65535)), quint16(qMin(output, 65535)));
        QCOMPARE(e.grab().toImage().pixelColor(centre), pedalColor(1));
    }

    void markerCentreOnKnobCentre()
    {
        // A pedal standing at a knot's input shows on that knob's centre.
        const Layout l = layoutFor(221, 206);
        // Exact equality is possible because knots are 273 apart and 15 * 273 = 4095: input j *
        // 273 scales to j * 189 / 15, the very fraction that places knob j. A different rounding
        // in either function would show here.
        for (int j = 0; j < 16; ++j) {
            const int level = 4095 - 200 * j;
            QCOMPARE(CurveGeometry::markerCentre(j * KNOT_SPACING, level, l),
                     QPoint(knobX(j, l) + l.knobSize / 2, knobY(level, l) + l.knobSize / 2));
        }
    }

    void hiddenMarkerIsNotPainted()
    {
        CurveEditor e;
        show(e);
        e.setMarker(0, QStringLiteral("Throttle"), pedalColor(0), false);
        // Moved while hidden: the position is stored all the same, and showing the marker later
        // with setMarker must not reset it. Pixel (110, 147) is the centre for this input and
        // output.
        e.moveMarker(0, 2047, 1000);
        QVERIFY(e.grab().toImage().pixelColor(110, 147) != pedalColor(0));
        e.setMarker(0, QStringLiteral("Throttle"), pedalColor(0), true);
        QCOMPARE(e.grab().toImage().pixelColor(110, 147), pedalColor(0));
        QCOMPARE(e.marker(0).input, quint16(2047));
        QCOMPARE(e.marker(0).output, quint16(1000));
    }

    void labelsDoNotCoverEachOther()
    {
        // Two pedals at one spot: both names stay readable.
        CurveEditor e;
        show(e);
        e.setMarker(0, QStringLiteral("Throttle"), pedalColor(0), true);
        e.setMarker(1, QStringLiteral("Brake"), pedalColor(1), true);
        e.moveMarker(0, 2047, 1000);
        e.moveMarker(1, 2047, 1000);
        const QVector<QRect> labels = e.markerLabels(e.markerCentres());
        QVERIFY(!labels[0].intersects(labels[1]));
        // At the bottom edge the second name goes above the first.
        e.moveMarker(0, 0, 0);
        e.moveMarker(1, 0, 0);
        const QVector<QRect> low = e.markerLabels(e.markerCentres());
        QVERIFY(!low[0].intersects(low[1]));
        // The widget is 206 high and the dot sits at row 190, which leaves little room below it;
        // the name still has to end inside the widget.
        QVERIFY(low[1].bottom() < e.height());
        // Near the right edge the name goes to the left of the dot.
        e.moveMarker(1, 4095, 2000);
        const QVector<QRect> moved = e.markerLabels(e.markerCentres());
        QVERIFY(moved[1].right() < e.markerCentres()[1].x());
        QVERIFY(moved[1].left() >= 0);
    }

    void moveRepaintsOnlyWhatChanged()
    {
        // Records the region of each paint event the editor receives. It needs no Q_OBJECT, since
        // eventFilter is an ordinary virtual function.
        struct PaintRegions : QObject {
            QVector<QRegion> regions;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint)
                    regions.append(static_cast<QPaintEvent *>(event)->region());
                // False lets the event go on to the editor, so it still paints as usual.
                return false;
            }
        } painted;
        CurveEditor e;
        show(e);
        e.setMarker(2, QStringLiteral("Clutch"), pedalColor(2), true);
        e.moveMarker(2, 1000, 1000);
        // Repaints are queued, so those from showing and from the first move are worked off before
        // the filter goes in; otherwise they would be counted as well.
        QCoreApplication::processEvents();
        e.installEventFilter(&painted);

        // The same pixel: nothing to repaint (1000 and 1001 share a column).
        e.moveMarker(2, 1001, 1000);
        QCoreApplication::processEvents();
        QVERIFY(painted.regions.isEmpty());

        // A move repaints the old and the new spot, not the whole curve.
        e.moveMarker(2, 3000, 3000);
        // Waits instead of handling events once, because the paint may arrive a little later.
        QTRY_VERIFY_WITH_TIMEOUT(!painted.regions.isEmpty(), Patience);
        const QRegion r = painted.regions.constLast();
        QVERIFY(r.contains(CurveGeometry::markerCentre(1000, 1000, layoutFor(221, 206))));
        QVERIFY(r.contains(CurveGeometry::markerCentre(3000, 3000, layoutFor(221, 206))));
        // The spots are at (62, 147) and (154, 62). This point and the next are the plot's top
        // left corner and one near its bottom right, away from both, so a repaint of the whole
        // widget would contain them.
        QVERIFY(!r.contains(QPoint(16, 16)));
        QVERIFY(!r.contains(QPoint(200, 190)));
        e.removeEventFilter(&painted);
    }

    // The keys: Left and Right pick a knot, the others move it as a drag would.
    void keysMoveTheSelectedKnot_data()
    {
        QTest::addColumn<QVector<int>>("keys");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("knot");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("moves");
        using K = QVector<int>;
        // No knot has been picked yet, so the first key press acts on knot 0.
        QTest::newRow("Up one step") << K{Qt::Key_Up} << 2000 << 0 << 2001 << 1;
        QTest::newRow("Down one step") << K{Qt::Key_Down} << 2000 << 0 << 1999 << 1;
        // A drag snaps near the ends; a key step does not.
        QTest::newRow("Up from zero, not snapped back") << K{Qt::Key_Up} << 0 << 0 << 1 << 1;
        // 4094 is within 25 of the top, where a drag would snap back to 4095. With snapping,
        // single steps could never leave an end.
        QTest::newRow("Down from the top, not snapped back") << K{Qt::Key_Down} << 4095 << 0 << 4094 << 1;
        QTest::newRow("Page Up 41") << K{Qt::Key_PageUp} << 2000 << 0 << 2041 << 1;
        QTest::newRow("Page Down 41") << K{Qt::Key_PageDown} << 2000 << 0 << 1959 << 1;
        // 4080 + 41 = 4121 is cut to 4095, and the shortened step still counts as one move.
        QTest::newRow("Page Up stops at the top") << K{Qt::Key_PageUp} << 4080 << 0 << 4095 << 1;
        QTest::newRow("Home to zero") << K{Qt::Key_Home} << 2000 << 0 << 0 << 1;
        QTest::newRow("End to the top") << K{Qt::Key_End} << 2000 << 0 << 4095 << 1;
        // A key that leaves the value as it was sends no signal.
        QTest::newRow("Down at zero stays") << K{Qt::Key_Down} << 0 << 0 << 0 << 0;
        QTest::newRow("Right, Right, Up: knot 2") << K{Qt::Key_Right, Qt::Key_Right, Qt::Key_Up} << 2000 << 2 << 2001
                                                  << 1;
        QTest::newRow("Left stops at knot 0") << K{Qt::Key_Left, Qt::Key_Up} << 2000 << 0 << 2001 << 1;
        // Round brackets make twenty copies of Key_Right, where braces would make a list of two
        // numbers. Fifteen presses reach the last knot; the other five must neither wrap round nor
        // move on.
        QTest::newRow("Right stops at knot 15") << K(20, Qt::Key_Right) + K{Qt::Key_Down} << 2000 << 15 << 1999 << 1;
        QTest::newRow("three Ups, three moves") << K{Qt::Key_Up, Qt::Key_Up, Qt::Key_Up} << 2000 << 0 << 2003 << 3;
    }

    void keysMoveTheSelectedKnot()
    {
        QFETCH(QVector<int>, keys);
        QFETCH(int, start);
        QFETCH(int, knot);
        QFETCH(int, value);
        QFETCH(int, moves);
        CurveEditor e;
        show(e);
        QCOMPARE(e.focusPolicy(), Qt::StrongFocus);
        const QVector<quint16> before(16, quint16(start));
        e.setKnobs(before.constData(), 16);
        QSignalSpy moved(&e, &CurveEditor::knob_moved);
        for (int key : keys)
            QTest::keyClick(&e, Qt::Key(key));
        QCOMPARE(e.selectedKnob, knot);
        QVector<quint16> want = before;
        // Comparing all sixteen levels also shows that stepping from knot to knot with Left and
        // Right changes none of them.
        want[knot] = quint16(value);
        QCOMPARE(values(e), want);
        QCOMPARE(moved.count(), moves);
        // The knob stands where its value puts it, as after setKnobs.
        const Layout l = layoutFor(221, 206);
        // A key step places the knob from its value, unlike a drag, which places it from the
        // pointer.
        QCOMPARE(e.knobs[knot].rect, QRect(knobX(knot, l), knobY(value, l), 16, 16));
    }

    // A press on a knob picks it for the keys.
    void pressPicksTheKnot()
    {
        CurveEditor e;
        show(e);
        const QVector<quint16> levels(16, 2000);
        e.setKnobs(levels.constData(), 16);
        // Knob 9 spans columns 121 to 136 and its centre is column 128, clear of knob 8, which
        // ends at 123, and of knob 10, which begins at 134. So the press picks exactly one.
        const QPoint at = e.knobs[9].rect.center();
        TestMouse::press(&e, at);
        TestMouse::release(&e, at);
        QCOMPARE(e.selectedKnob, 9);
        QTest::keyClick(&e, Qt::Key_Up);
        // 2001 also shows that a press and release without a move in between left the level at
        // 2000.
        QCOMPARE(values(e).at(9), quint16(2001));
    }

    // A preview takes no focus and no keys: the profile box picks its curve.
    void previewTakesNoKeys()
    {
        CurveEditor e;
        e.setReadOnly(true);
        // Shown at the editor's full size, so it is the read-only setting and not a small layout
        // that turns the keys off.
        show(e);
        QCOMPARE(e.focusPolicy(), Qt::NoFocus);
        QVERIFY(e.toolTip().isEmpty());
        QSignalSpy moved(&e, &CurveEditor::knob_moved);
        for (int key : {int(Qt::Key_Up), int(Qt::Key_End), int(Qt::Key_Right)})
            QTest::keyClick(&e, Qt::Key(key));
        QCOMPARE(moved.count(), 0);
        QCOMPARE(values(e), QVector<quint16>(16, 0));
        // The setting works both ways: turning it off brings back the focus and the tool tip,
        // which names the keys in the platform's own spelling.
        e.setReadOnly(false);
        QCOMPARE(e.focusPolicy(), Qt::StrongFocus);
        QVERIFY(e.toolTip().contains(QKeySequence(Qt::Key_PageUp).toString(QKeySequence::NativeText)));
    }
};

QTEST_MAIN(CurveEditorTest)
#include "tst_curveeditor.moc"
