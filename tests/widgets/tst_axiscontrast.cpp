// SPDX-License-Identifier: MIT
// Every text of the axis widget stands out by at least 4.5:1 from what touches it, at 0, 50 and 100 %.
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QSet>
#include <QtTest>

#include <cmath>
#include <functional>
#include <tuple>
#include <utility>

#include "tests/support/contrast.h"
#include "device/scale.h"
#include "widgets/axiscalibrationwidget.h"
#include "widgets/palette.h"

namespace {

// The text's pixels are those `with` shows in the colours it has where it
// differs from `without` inside `area`, leaving out the background colour the
// widget rings or plates its texts with. Answers the lowest contrast between a text pixel and a neighbour
// that is not text, and how many text pixels there were.
std::pair<double, int> textContrast(const QImage &with, const QImage &without, const QRect &area)
{
    // Pixels the text changed give its colours; any pixel of those colours
    // in the area is text too (where the picture without it happens to have
    // the same colour).
    QSet<QRgb> textColours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y) && with.pixelColor(x, y) != haloColor())
                textColours.insert(with.pixel(x, y));
    auto isText = [&](int x, int y) { return area.contains(x, y) && textColours.contains(with.pixel(x, y)); };
    double lowest = 1e9;
    int pixels = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!isText(x, y))
                continue;
            ++pixels;
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint n(x + d.x(), y + d.y());
                // The glyphs' extent is measured, not drawn: a pixel of the
                // text's colour just outside it is the text's too.
                if (!with.rect().contains(n)
                    || (area.adjusted(-2, -2, 2, 2).contains(n) && textColours.contains(with.pixel(n))))
                    continue;
                lowest = qMin(lowest, contrast(with.pixelColor(x, y), with.pixelColor(n)));
            }
        }
    }
    return {lowest, pixels};
}

// Lowest contrast between a pixel of `glyphs` (a mask of the text drawn alone)
// and a neighbour outside it, and how many glyph pixels there were. For a
// number on its plate, where the picture without the text may show the
// text's very colour behind the plate (as a smaller font lays the strips out).
std::pair<double, int> maskedContrast(const QImage &with, const QImage &glyphs)
{
    auto isText = [&](int x, int y) { return glyphs.rect().contains(x, y) && glyphs.pixel(x, y) == qRgb(255, 255, 255); };
    double lowest = 1e9;
    int pixels = 0;
    for (int y = 0; y < glyphs.height(); ++y)
        for (int x = 0; x < glyphs.width(); ++x) {
            if (!isText(x, y))
                continue;
            ++pixels;
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint n(x + d.x(), y + d.y());
                if (with.rect().contains(n) && !isText(n.x(), n.y()))
                    lowest = qMin(lowest, contrast(with.pixelColor(x, y), with.pixelColor(n)));
            }
        }
    return {lowest, pixels};
}

} // namespace

class AxisContrastTest : public QObject {
    Q_OBJECT

private:
    // As the window sets it up, 120 x 300, with exact text colours.
    static void prepare(AxisCalibrationWidget &w, int low, int high)
    {
        w.setHorizontal(false);
        w.setBarColor(accentColor());
        w.setBarOffset(10);
        w.resize(120, 300);
        QFont f = w.font();
        f.setStyleStrategy(QFont::NoAntialias);
        w.setFont(f);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 30000));
        w.setPins(quint16(low), quint16(high));
    }

private slots:
    void textsStandOut_data()
    {
        QTest::addColumn<int>("value");  // output and sensor alike
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        for (int value : {0, int(FULL_SCALE) / 2, int(FULL_SCALE)}) {
            const QByteArray percent = QByteArray::number(value * 100 / FULL_SCALE) + " %";
            QTest::newRow(percent + ", pins 1000..3000") << value << 1000 << 3000;
            QTest::newRow(percent + ", pins at the ends") << value << 0 << int(FULL_SCALE);
            QTest::newRow(percent + ", pins close together") << value << 2000 << 2100;
        }
    }

    void textsStandOut()
    {
        if (QFontMetrics(QGuiApplication::font()).horizontalAdvance(QStringLiteral("0")) <= 0)
            QSKIP("no fonts to draw text with");
        QFETCH(int, value);
        QFETCH(int, low);
        QFETCH(int, high);
        AxisCalibrationWidget w;
        prepare(w, low, high);
        w.setTitle(QStringLiteral("Accélérateur"));
        w.setSensorTitle(QStringLiteral("Sensor"));
        w.setOutputValue(quint16(value));
        w.setSensorValue(quint16(value));
        const QImage shown = w.grab().toImage();
        const QFontMetrics metrics(w.font());
        const int unit = w.width() / 3;

        // The numbers against the same picture drawn with a font too small
        // to show them; only the band at the top where they stand counts.
        const QFont font = w.font();
        QFont tiny = font;
        tiny.setPixelSize(1);
        w.setFont(tiny);
        const QImage unnumbered = w.grab().toImage();
        w.setFont(font);
        // Each is centred at the top of its box, one strip unit wide.
        const struct {
            const char *what;
            int boxLeft;
            QString text;
        } numbers[] = {
            {"percent", 10 + unit, QString::number(value * 100 / FULL_SCALE) + QLatin1String("%")},
            {"sensor value", 5, QString::number(value)},
        };
        for (const auto &n : numbers) {
            const int width = metrics.horizontalAdvance(n.text);
            const QRect glyphs(n.boxLeft + (unit - width) / 2, 0, width, metrics.height());
            auto [lowest, pixels] = textContrast(shown, unnumbered, glyphs);
            if (pixels == 0) {
                // Nothing changed but the plate: the text has the colour of
                // what is behind it. Draw it alone, where the widget puts it.
                QImage mask(shown.size(), QImage::Format_RGB32);
                mask.fill(Qt::black);
                QPainter p(&mask);
                p.setFont(font);
                p.setPen(Qt::white);
                const int plateWidth = width + 2;
                p.drawText(QRect(n.boxLeft + (unit - plateWidth) / 2, 0, plateWidth, metrics.height()), Qt::AlignCenter, n.text);
                p.end();
                std::tie(lowest, pixels) = maskedContrast(shown, mask);
            }
            QVERIFY2(pixels > 0, n.what);
            QVERIFY2(lowest >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(QLatin1String(n.what)).arg(lowest)));
        }

        // The captions against the same picture without them, within the
        // glyphs' extent: each is drawn turned a quarter clockwise from a
        // baseline point near the bottom (x = 23 for the sensor caption,
        // one strip unit plus 27 for the title), ending a bold space's width
        // above the bottom edge.
        QFont bold = QGuiApplication::font();
        bold.setWeight(QFont::Bold);
        struct Caption {
            const char *what;
            std::function<void(const QString &)> set;
            QString text;
            int baselineX;
        } captions[] = {
            {"title", [&](const QString &t) { w.setTitle(t); }, QStringLiteral("Accélérateur"), unit + 27},
            {"sensor caption", [&](const QString &t) { w.setSensorTitle(t); }, QStringLiteral("Sensor"), 23},
        };
        for (const Caption &c : captions) {
            c.set(QString());
            w.update();
            const QImage bare = w.grab().toImage();
            c.set(c.text);
            w.update();
            const QRect tight = metrics.tightBoundingRect(c.text);
            const int top = w.height() - int(QFontMetricsF(bold).horizontalAdvance(c.text + QLatin1Char(' ')));
            const QRect glyphs(QPoint(c.baselineX - tight.bottom(), top + tight.left()),
                               QPoint(c.baselineX - tight.top(), top + tight.right()));
            const auto [lowest, pixels] = textContrast(shown, bare, glyphs);
            QVERIFY2(pixels > 0, c.what);
            QVERIFY2(lowest >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(QLatin1String(c.what)).arg(lowest)));
        }
    }
};

QTEST_MAIN(AxisContrastTest)
#include "tst_axiscontrast.moc"
