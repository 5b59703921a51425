// SPDX-License-Identifier: MIT
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QtTest>

#include <cmath>

#include "widgets/axiscalibrationwidget.h"
#include "widgets/axisgeometry.h"
#include "widgets/palette.h"

// Pixels below are worked out by hand from the painting arithmetic for a
// vertical widget 120 x 300 (strip unit 40, fills from x 19 to 47) and a
// horizontal one 666 x 90 (strip unit 30), pins at 1000 and 3000. A drawn
// rectangle's outline lies on its top and left rows and one past its right and
// bottom ones.
namespace {
const QColor zone = barFillColor();
const QColor grey(Qt::lightGray);

enum Expect { Background, Grey, Zone };
}
Q_DECLARE_METATYPE(QVector<QPoint>)

class AxisPaintingTest : public QObject {
    Q_OBJECT

private:
    static void prepare(AxisCalibrationWidget &w, bool horizontal)
    {
        w.setHorizontal(horizontal);
        w.resize(horizontal ? QSize(666, 90) : QSize(120, 300));
        // Exact colours in the text, so captions can be told apart pixel by pixel.
        QFont f = w.font();
        f.setStyleStrategy(QFont::NoAntialias);
        w.setFont(f);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 30000));
        w.setPins(1000, 3000);
    }

    static QColor background(const QWidget &w) { return w.palette().color(QPalette::Window); }

    static int countColour(const QImage &img, const QRect &area, const QColor &colour)
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += img.pixelColor(x, y) == colour;
        return n;
    }

    static bool fontsAvailable()
    {
        return QFontMetricsF(QGuiApplication::font()).horizontalAdvance(QStringLiteral("0")) > 0;
    }

private slots:
    void sensorLevel_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<int>("sensor");
        QTest::addColumn<QVector<QPoint>>("points");
        QTest::addColumn<QVector<int>>("expected");
        QTest::newRow("v below low pin") << false << 500
                                         << QVector<QPoint>{{30, 270}, {30, 290}, {30, 250}, {30, 150}, {43, 280}, {30, 263}, {30, 264}, {47, 280}, {48, 280}, {49, 280}}
                                         << QVector<int>{Grey, Grey, Background, Background, Grey, Background, Grey, Grey, Grey, Background};
        QTest::newRow("v between pins") << false << 2000
                                        << QVector<QPoint>{{30, 260}, {30, 240}, {30, 220}, {30, 190}, {30, 160}, {30, 140}, {30, 100}, {30, 153}, {30, 154}, {30, 155}}
                                        << QVector<int>{Grey, Grey, Zone, Zone, Zone, Background, Background, Background, Grey, Zone};
        QTest::newRow("v above high pin") << false << 3500
                                          << QVector<QPoint>{{30, 260}, {30, 150}, {30, 100}, {30, 70}, {30, 50}, {30, 30}, {30, 44}, {30, 45}}
                                          << QVector<int>{Grey, Zone, Zone, Grey, Grey, Background, Background, Grey};
        QTest::newRow("v at full scale") << false << 4095
                                         << QVector<QPoint>{{30, 40}, {30, 150}, {30, 260}}
                                         << QVector<int>{Grey, Zone, Grey};
        QTest::newRow("h below low pin") << true << 500
                                         << QVector<QPoint>{{40, 24}, {120, 24}, {300, 24}}
                                         << QVector<int>{Grey, Background, Background};
        QTest::newRow("h between pins") << true << 2000
                                        << QVector<QPoint>{{100, 24}, {250, 24}, {400, 24}}
                                        << QVector<int>{Grey, Zone, Background};
        QTest::newRow("h above high pin") << true << 3500
                                          << QVector<QPoint>{{100, 24}, {300, 24}, {520, 24}, {620, 24}}
                                          << QVector<int>{Grey, Zone, Grey, Background};
    }

    void sensorLevel()
    {
        QFETCH(bool, horizontal);
        QFETCH(int, sensor);
        QFETCH(QVector<QPoint>, points);
        QFETCH(QVector<int>, expected);
        AxisCalibrationWidget w;
        prepare(w, horizontal);
        w.setSensorValue(quint16(sensor));
        const QImage img = w.grab().toImage();
        for (int i = 0; i < points.size(); ++i) {
            const QColor want = expected[i] == Zone ? zone : expected[i] == Grey ? grey : background(w);
            const QColor got = img.pixelColor(points[i]);
            if (got != want)
                qWarning() << "at" << points[i] << "got" << got.name() << "want" << want.name();
            QCOMPARE(got, want);
        }
    }

    void sensorAtLowPinFillsNothing_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::newRow("vertical") << false;
        QTest::newRow("horizontal") << true;
    }

    void sensorAtLowPinFillsNothing()
    {
        QFETCH(bool, horizontal);
        AxisCalibrationWidget w;
        prepare(w, horizontal);
        w.setSensorValue(1000);
        const QImage img = w.grab().toImage();
        if (horizontal) {
            // Between the frame's rows, clear of both pins' columns.
            for (int x = 1; x < 660; ++x) {
                if (qAbs(x - 162) > 1 && qAbs(x - 487) > 1)
                    QCOMPARE(img.pixelColor(x, 24), background(w));
            }
        } else {
            // Inside the pin strip, clear of the sensor value's plate at the
            // top and the pins' rows.
            for (int y = QFontMetrics(w.font()).height(); y < 297; ++y) {
                if ((y < 223 || y > 227) && (y < 80 || y > 84))
                    QCOMPARE(img.pixelColor(30, y), background(w));
            }
        }
    }

    void outputBar_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<int>("output");
        QTest::addColumn<bool>("filled");
        QTest::newRow("v none") << false << 0 << false;
        QTest::newRow("v full") << false << 4095 << true;
        QTest::newRow("h none") << true << 0 << false;
        QTest::newRow("h full") << true << 4095 << true;
    }

    void outputBar()
    {
        QFETCH(bool, horizontal);
        QFETCH(int, output);
        QFETCH(bool, filled);
        AxisCalibrationWidget w;
        prepare(w, horizontal);
        w.setOutputValue(quint16(output));
        const QImage img = w.grab().toImage();
        if (horizontal) {
            // Inside the output strip frame (0, 40)-(664, 59).
            for (int x = 1; x < 664; x += 7)
                QCOMPARE(img.pixelColor(x, 50) != background(w), filled);
        } else {
            // Inside the output strip frame (50, 0)-(89, 298): the full bar
            // runs from the top row to the bottom one.
            for (int y = 0; y < 300; ++y) {
                if (y == 0 || y >= 298)
                    QVERIFY(!filled || img.pixelColor(52, y) != background(w));
                else
                    QCOMPARE(img.pixelColor(52, y) != background(w), filled);
            }
        }
    }

    // White at full scale, so a full brake stands out; light grey below.
    // (The accent colour it once had read 1.04:1 on the full bar.)
    void percentTextColour_data()
    {
        QTest::addColumn<int>("output");
        QTest::addColumn<bool>("full");
        QTest::newRow("4095 is 100 %") << 4095 << true;
        QTest::newRow("5000 is 100 %") << 5000 << true;
        QTest::newRow("4094 is 99 %") << 4094 << false;
    }

    void percentTextColour()
    {
        if (!fontsAvailable())
            QSKIP("no fonts to draw text with");
        QFETCH(int, output);
        QFETCH(bool, full);
        AxisCalibrationWidget w;
        prepare(w, false);
        w.setOutputValue(quint16(output));
        const QImage img = w.grab().toImage();
        // The percent box starts at 10 + 40; the pins stay far below.
        const QRect textArea(QPoint(50, 0), QPoint(89, 40));
        QCOMPARE(countColour(img, textArea, QColor(Qt::white)) > 0, full);
        QCOMPARE(countColour(img, textArea, zone), 0);
    }

    void sensorCaptionColour_data()
    {
        // low < 0: the low pin is placed so that the room below it is the
        // bold width of four spaces, rounded up, plus `room` pixels.
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("crowded");
        QTest::newRow("low pin at the bottom") << 0 << 0 << true;
        QTest::newRow("low pin well above the bottom") << 1000 << 0 << false;
        QTest::newRow("a pixel short of four bold spaces") << -1 << -1 << true;
        QTest::newRow("four bold spaces, rounded up") << -1 << 0 << false;
    }

    void sensorCaptionColour()
    {
        if (!fontsAvailable())
            QSKIP("no fonts to draw text with");
        QFETCH(int, low);
        QFETCH(int, room);
        QFETCH(bool, crowded);

        QFont bold = QGuiApplication::font();
        bold.setWeight(QFont::Bold);
        const qreal fourSpaces = QFontMetricsF(bold).horizontalAdvance(QStringLiteral("    "));
        if (low < 0) {
            const int below = int(std::ceil(fourSpaces)) + room;
            // Smallest value whose row lies `below` pixels above the bottom.
            low = (below * 4095 + 299) / 300;
        }
        const int lowPinPos = AxisGeometry::pixelOfValue(low, 300, 0, 4095, false);
        QCOMPARE(fourSpaces > 300 - lowPinPos, crowded);

        AxisCalibrationWidget w;
        prepare(w, false);
        w.setBarColor(Qt::green);
        w.setLowPin(quint16(low));
        w.setSensorValue(0);

        const QImage without = w.grab().toImage();
        w.setSensorTitle(QStringLiteral("Sensor"));
        w.update();
        const QImage with = w.grab().toImage();
        // Crowded: light grey; otherwise the accent's light tint (the bar
        // colour itself is too dark to read on the background). The ring
        // round the caption is the background colour.
        const QColor want = crowded ? grey : highlightColor();
        int caption = 0;
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixelColor(x, y) == without.pixelColor(x, y))
                    continue;
                if (with.pixelColor(x, y) == haloColor())
                    continue;
                ++caption;
                QCOMPARE(with.pixelColor(x, y), want);
                // Drawn along the pin strip, near the bottom.
                QVERIFY(x < 50);
                QVERIFY(y > 150);
            }
        }
        QVERIFY(caption > 0);
    }

    void paintingLeavesStateAlone()
    {
        AxisCalibrationWidget w;
        prepare(w, false);
        w.setSensorValue(2000);
        w.setOutputValue(3000);
        const QImage first = w.grab().toImage();
        QCOMPARE(w.lowPin(), quint16(1000));
        QCOMPARE(w.highPin(), quint16(3000));
        QCOMPARE(w.grab().toImage(), first);
    }
};

QTEST_MAIN(AxisPaintingTest)
#include "tst_axispainting.moc"
