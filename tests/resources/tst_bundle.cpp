// SPDX-License-Identifier: MIT
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QResource>
#include <QTranslator>
#include <QtEndian>
#include <QtTest>

#include "ui/curvepresets.h"
#include "ui/languages.h"

namespace {

// Checks what is compiled into the test's Qt resources: pictures, translation catalogues and,
// where it is built in, the dark style sheet. The tables here and the program's own
// CURVE_PRESET_TABLE and LANGUAGES feed the _data slots, and Qt Test runs the matching slot once
// for each row they add. The checks go from a path that opens, through image sizes and clear
// corners, to measuring a drawn curve against its sixteen preset values. The last slot parses a
// Windows icon byte by byte and compares its largest image with the bundled logo. The slots share
// no state, so they can run in any order.
struct Picture {
    const char *name;
    int width;
    int height;
    bool transparentGround; // corners must be fully transparent
};

// Feeds both openedPathResolves and pictureHasItsSize. Sizes are exact pixels, so a picture that
// is rescaled needs its row changed too.
const Picture kPictures[] = {
    {"finland-flag-wave-icon-32.png", 32, 20, false},
    {"united-kingdom-flag-wave-icon-32.png", 32, 16, false},
    {"germany-flag-wave-icon-32.png", 32, 19, false},
    {"france-flag-wave-icon-32.png", 32, 21, false},
    {"russia-flag-wave-icon-32.png", 32, 21, false},
    {"linear.png", 180, 160, true},
    {"exp1.png", 180, 160, true},
    {"exp2.png", 180, 160, true},
    {"exp3.png", 180, 160, true},
    {"exp4.png", 180, 160, true},
    {"inverse.png", 180, 160, true},
    {"arctg.png", 180, 160, true},
    {"np_smooth.png", 102, 63, false},
    {"lw_smooth.png", 102, 63, false},
    {"high_smooth.png", 102, 63, false},
    {"not_connected.png", 637, 476, false},
    {"new-pic.png", 2048, 2048, true},
    {"disconnected.png", 754, 271, false},
    {"logo.png", 256, 256, true},
};

// The preset each curve picture must show (the names do not follow the buttons).
const struct {
    const char *file;
    // Curve outputs from 0 to 4095 at evenly spaced inputs: knot i belongs at i/15 of the plot's
    // width. The straight line therefore rises by 4095 / 15 = 273 a knot.
    int knots[16];
} kPresetPictures[] = {
    {"linear.png", {0, 273, 546, 819, 1092, 1365, 1638, 1911, 2184, 2457, 2730, 3003, 3276, 3549, 3822, 4095}},
    {"exp1.png", {0, 0, 0, 0, 120, 307, 642, 1378, 2743, 3385, 3773, 3961, 4095, 4095, 4095, 4095}},
    {"arctg.png", {0, 0, 0, 0, 120, 307, 642, 1378, 2743, 3385, 3773, 3961, 4095, 4095, 4095, 4095}},
    {"exp2.png", {0, 0, 0, 0, 0, 0, 0, 0, 53, 147, 294, 548, 976, 1646, 2569, 4095}},
    {"exp4.png", {0, 833, 1607, 2205, 2710, 3156, 3543, 3825, 3989, 4095, 4095, 4095, 4095, 4095, 4095, 4095}},
    {"exp3.png", {0, 762, 1243, 1548, 1724, 1842, 1865, 1853, 1877, 1936, 2076, 2217, 2440, 2862, 3308, 4095}},
    {"inverse.png", {4095, 3822, 3549, 3276, 3003, 2730, 2457, 2184, 1911, 1638, 1365, 1092, 819, 546, 273, 0}},
};

// Pixels at or below half opacity are left out, so a faint smoothed edge does not widen the box.
// With no pixel above the limit the result is a null rectangle, which the caller's size check
// rejects.
QRect opaqueBounds(const QImage &img)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 128)
                r |= QRect(x, y, 1, 1);
    return r;
}

// Name stems only. styleSheetIconSetIsComplete adds the state and scale suffixes, so one stem here
// stands for eight files.
QStringList styleSheetIconMotifs()
{
    return {"arrow_down", "arrow_left", "arrow_right", "arrow_up", "base_icon", "branch_closed",
            "branch_end", "branch_line", "branch_more", "branch_open", "checkbox_checked",
            "checkbox_indeterminate", "checkbox_unchecked", "line_horizontal", "line_vertical",
            "radio_checked", "radio_unchecked", "toolbar_move_horizontal", "toolbar_move_vertical",
            "toolbar_separator_horizontal", "toolbar_separator_vertical", "transparent",
            "window_close", "window_grip", "window_minimize", "window_undock"};
}

} // namespace

// Qt Test finds the rows of a slot by the _data suffix, so both names of a pair must change
// together.
class BundleTest : public QObject
{
    Q_OBJECT

private slots:
    void openedPathResolves_data();
    void openedPathResolves();
    void pictureHasItsSize_data();
    void pictureHasItsSize();
    void pedalPictureIsSixteenBitWithAlpha();
    void presetPictureShowsItsPreset_data();
    void presetPictureShowsItsPreset();
    void languageRowIsBundled_data();
    void languageRowIsBundled();
    void presetRowPictureIsACurvePicture_data();
    void presetRowPictureIsACurvePicture();
    void styleSheetUrlsResolve();
    void styleSheetIconSetIsComplete();
    void windowsIconHasNineSizes();
};

void BundleTest::openedPathResolves_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("present");
    for (const char *l : {"ru", "en", "de", "fr", "fi"})
        QTest::addRow("catalogue %s", l) << QStringLiteral(":/languages/Korvanta_app_%1.qm").arg(QLatin1String(l)) << true;
#ifdef KORVANTA_WITH_DARKSTYLE
    QTest::newRow("style sheet") << QStringLiteral(":qdarkstyle/style.qss") << true;
#else
    // The row stays in a build without the sheet and expects the opening to fail, so a sheet
    // bundled there by mistake is noticed.
    QTest::newRow("style sheet left out") << QStringLiteral(":qdarkstyle/style.qss") << false;
#endif
    for (const Picture &p : kPictures)
        QTest::newRow(p.name) << QStringLiteral(":/Images/") + QLatin1String(p.name) << true;
}

void BundleTest::openedPathResolves()
{
    QFETCH(QString, path);
    QFETCH(bool, present);
    // The lookup and the opening are compared with the same flag, so an absent file has to fail
    // both ways.
    QCOMPARE(QResource(path).isValid(), present);
    QFile f(path);
    QCOMPARE(f.open(QIODevice::ReadOnly), present);
    if (present)
        QVERIFY(f.size() > 0);
}

void BundleTest::pictureHasItsSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("transparentGround");
    for (const Picture &p : kPictures)
        QTest::newRow(p.name) << QStringLiteral(":/Images/") + QLatin1String(p.name)
                              << QSize(p.width, p.height) << p.transparentGround;
}

void BundleTest::pictureHasItsSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, transparentGround);
    const QImage img(path);
    QVERIFY2(!img.isNull(), qPrintable(path));
    QCOMPARE(img.size(), size);
    if (transparentGround) {
        // An image without an alpha channel reads as opaque everywhere; checking this first names
        // the cause before a corner fails.
        QVERIFY(img.hasAlphaChannel());
        const QPoint corners[] = {{0, 0}, {size.width() - 1, 0}, {0, size.height() - 1}, {size.width() - 1, size.height() - 1}};
        for (const QPoint &c : corners)
            QCOMPARE(qAlpha(img.pixel(c)), 0);
    }
}

void BundleTest::pedalPictureIsSixteenBitWithAlpha()
{
    QFile f(QStringLiteral(":/Images/new-pic.png"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // 33 bytes reach to the end of the first PNG chunk: 8 of signature, 4 of length, 4 of type, 13
    // of data and 4 of checksum. The data starts at 16 with width and height, which puts the bit
    // depth at 24 and the colour type at 25.
    const QByteArray head = f.read(33);
    QVERIFY(head.startsWith("\x89PNG\r\n\x1a\n"));
    QCOMPARE(head.mid(12, 4), QByteArray("IHDR"));
    QCOMPARE(int(quint8(head.at(24))), 16); // bits per channel
    QCOMPARE(int(quint8(head.at(25))), 6);  // RGB with alpha

    const QImage img(QStringLiteral(":/Images/new-pic.png"));
    // Four channels of 16 bits: decoding must keep the depth that the header promises.
    QCOMPARE(img.depth(), 64);
    QVERIFY(img.hasAlphaChannel());
    // A picture, not an empty sheet: a good part of it is covered.
    int covered = 0, samples = 0;
    for (int y = 0; y < img.height(); y += 16)
        for (int x = 0; x < img.width(); x += 16, ++samples)
            covered += img.pixelColor(x, y).alpha() == 255;
    // At 2048 by 2048 the grid takes 128 * 128 = 16384 samples, and more than a fifth, at least
    // 3277, must be fully opaque.
    QVERIFY2(covered * 5 > samples, qPrintable(QString::number(covered) + "/" + QString::number(samples)));
}

void BundleTest::presetPictureShowsItsPreset_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QVector<int>>("knots");
    for (const auto &p : kPresetPictures)
        QTest::newRow(p.file) << QString::fromLatin1(p.file) << QVector<int>(std::begin(p.knots), std::end(p.knots));
    // The program's own rows are measured as well, so an icon or knot changed in that table alone
    // is caught.
    for (const CurvePresetRow &row : CURVE_PRESET_TABLE)
        QTest::addRow("row %s: %s", row.button, row.icon)
            << QString::fromUtf8(row.icon) << QVector<int>(std::begin(row.knots), std::end(row.knots));
}

// Reads the curve back from the picture: at each inner knot it takes the mean height of the line
// in one pixel column, scales it to 0..4095 and compares it with the preset.
void BundleTest::presetPictureShowsItsPreset()
{
    QFETCH(QString, file);
    QFETCH(QVector<int>, knots);
    const QImage img = QImage(QStringLiteral(":/Images/") + file).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!img.isNull());
    // The line spans the full scale, so its extent gives the plot area.
    const QRect box = opaqueBounds(img);
    // Also stops an empty picture here, before the box's height is used as a divisor.
    QVERIFY(box.width() > img.width() / 2 && box.height() > img.height() / 2);
    for (int i = 1; i < 15; ++i) {
        // Knots 0 and 15 lie on the box's own edges and are not measured. In a box 151 wide, knot
        // 5 is 150 * 5 / 15 = 50 columns from the left.
        const int x = box.left() + (box.width() - 1) * i / 15;
        qint64 sum = 0, n = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            const QRgb px = img.pixel(x, y);
            QVERIFY2(qAlpha(px) == 0 || qRed(px) < 60, "curve pictures are drawn in black");
            // Weighting by opacity lets the smoothed rim of the line count less than its solid
            // core.
            sum += qint64(y) * qAlpha(px);
            n += qAlpha(px);
        }
        QVERIFY2(n > 0, qPrintable(QStringLiteral("no line at knot %1").arg(i)));
        const double yMean = double(sum) / n;
        // Image rows count downwards, so height is taken from the bottom edge. With a box 101
        // high, its bottom at 110 and a mean of 60, this gives 4095 * 50 / 101, cut to 2027.
        const int shown = int(4095.0 * (box.bottom() - yMean) / box.height());
        // The limit is 614 in whole numbers, so a preset of 2743 accepts 2130 to 3356.
        QVERIFY2(qAbs(shown - knots[i]) < 4095 * 15 / 100,
                 qPrintable(QStringLiteral("knot %1: picture shows about %2, preset is %3").arg(i).arg(shown).arg(knots[i])));
    }
}

void BundleTest::languageRowIsBundled_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("flag");
    for (const LanguageRow &row : LANGUAGES)
        QTest::newRow(row.code) << QString::fromUtf8(row.code) << QString::fromUtf8(row.flag);
}

// A row in LANGUAGES needs three resources: the compiled catalogue, its .ts source and the flag
// picture.
void BundleTest::languageRowIsBundled()
{
    QFETCH(QString, code);
    QFETCH(QString, flag);
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(":/languages/Korvanta_app_%1.qm").arg(code)));
    QVERIFY(!catalogue.isEmpty());
    QVERIFY(QFile::exists(QStringLiteral(":/languages/Korvanta_app_%1.ts").arg(code)));
    // The top bar's flags are drawn 32 wide and shorter than that.
    const QImage img(QStringLiteral(":/Images/") + flag);
    QVERIFY2(!img.isNull(), qPrintable(flag));
    QCOMPARE(img.width(), 32);
    QVERIFY(img.height() > 0 && img.height() < 32);
}

void BundleTest::presetRowPictureIsACurvePicture_data()
{
    QTest::addColumn<QString>("file");
    for (const CurvePresetRow &row : CURVE_PRESET_TABLE)
        QTest::newRow(row.button) << QString::fromUtf8(row.icon);
}

void BundleTest::presetRowPictureIsACurvePicture()
{
    QFETCH(QString, file);
    const QString path = QStringLiteral(":/Images/") + file;
    QVERIFY2(QResource(path).isValid(), qPrintable(path));
    const QImage img(path);
    QVERIFY2(!img.isNull(), qPrintable(path));
    QCOMPARE(img.size(), QSize(180, 160));
    QVERIFY(img.hasAlphaChannel());
    for (const QPoint &c : {QPoint(0, 0), QPoint(179, 0), QPoint(0, 159), QPoint(179, 159)})
        QCOMPARE(qAlpha(img.pixel(c)), 0);
}

void BundleTest::styleSheetUrlsResolve()
{
#ifndef KORVANTA_WITH_DARKSTYLE
    QSKIP("built without the dark style sheet");
#endif
    QFile f(QStringLiteral(":qdarkstyle/style.qss"));
    QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString sheet = QString::fromUtf8(f.readAll());
    QVERIFY(sheet.contains(QLatin1String("QComboBox")));
    // Group 1 is the address without its quotes: url(":/qdarkstyle/rc/arrow_down.png") yields the
    // path alone.
    const QRegularExpression url(QStringLiteral("url\\(\\s*[\"']?([^\"')]*)[\"']?\\s*\\)"));
    QSet<QString> seen;
    for (auto it = url.globalMatch(sheet); it.hasNext();)
        seen.insert(it.next().captured(1));
    // Without this a pattern that matched nothing would leave the loop below empty and the test
    // passing.
    QVERIFY(seen.size() > 20);
    for (const QString &ref : qAsConst(seen)) {
        QVERIFY2(ref.startsWith(QLatin1String(":/qdarkstyle/rc/")), qPrintable(ref));
        QVERIFY2(QFile::exists(ref), qPrintable(ref));
        QVERIFY2(!QImage(ref).isNull(), qPrintable(ref));
    }
    QVERIFY(seen.contains(QStringLiteral(":/qdarkstyle/rc/arrow_down.png")));
    QVERIFY(seen.contains(QStringLiteral(":/qdarkstyle/rc/arrow_down_disabled.png")));
}

void BundleTest::styleSheetIconSetIsComplete()
{
#ifndef KORVANTA_WITH_DARKSTYLE
    QSKIP("built without the dark style sheet");
#endif
    const QStringList variants = {"", "_disabled", "_focus", "_pressed"};
    int count = 0;
    for (const QString &motif : styleSheetIconMotifs())
        for (const QString &v : variants)
            for (const QString &scale : {QString(), QStringLiteral("@2x")}) {
                const QString path = QStringLiteral(":/qdarkstyle/rc/") + motif + v + scale + QStringLiteral(".png");
                QVERIFY2(QFile::exists(path), qPrintable(path));
                ++count;
            }
    // Each expected file was found above, so equal numbers mean the folder holds no extra ones: 26
    // stems * 4 variants * 2 scales = 208.
    QCOMPARE(QDir(QStringLiteral(":/qdarkstyle/rc")).entryList(QDir::Files).size(), count);
}

void BundleTest::windowsIconHasNineSizes()
{
    QFile f(QStringLiteral(KORVANTA_WINDOWS_ICON));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    const QByteArray ico = f.readAll();
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(ico.constData() + at); };
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(ico.constData() + at); };
    QVERIFY(ico.size() > 6);
    QCOMPARE(u16(0), quint16(0));
    QCOMPARE(u16(2), quint16(1));
    const int sizes[] = {16, 24, 32, 40, 48, 64, 96, 128, 256};
    QCOMPARE(int(u16(4)), 9);
    for (int i = 0; i < 9; ++i) {
        // The directory follows a 6-byte header in entries of 16 bytes, so entry 2 starts at 38.
        const int e = 6 + 16 * i;
        // One byte cannot hold 256, so the format writes that width as 0.
        QCOMPARE(quint8(ico.at(e)) == 0 ? 256 : int(quint8(ico.at(e))), sizes[i]);
        QCOMPARE(u16(e + 6), quint16(32));
        const quint32 len = u32(e + 8), at = u32(e + 12);
        QVERIFY(at + len <= quint32(ico.size()));
        const QByteArray data = ico.mid(int(at), int(len));
        if (sizes[i] == 256) {
            QVERIFY(data.startsWith("\x89PNG"));
            QImage img;
            QVERIFY(img.loadFromData(data, "PNG"));
            QCOMPARE(img.size(), QSize(256, 256));
            QVERIFY(img.hasAlphaChannel());
            // The window icon where the executable carries none: the same logo.
            const QImage bundled(QStringLiteral(":/Images/logo.png"));
            // Both go to one pixel format first, so that only the pixels are compared and not how
            // each file stores them.
            QCOMPARE(img.convertToFormat(QImage::Format_ARGB32), bundled.convertToFormat(QImage::Format_ARGB32));
            continue;
        }
        // A 40-byte header and four bytes a pixel: at least 40 + 16 * 16 * 4 = 1064 bytes for size
        // 16. The mask that follows makes the data longer.
        QVERIFY(data.size() >= 40 + sizes[i] * sizes[i] * 4);
        QCOMPARE(qFromLittleEndian<quint32>(data.constData()), quint32(40));
        // The header's height counts the colour rows and the mask rows together, so size 16 is
        // stored as 32.
        QCOMPARE(qFromLittleEndian<qint32>(data.constData() + 8), qint32(2 * sizes[i]));
        QCOMPARE(qFromLittleEndian<quint16>(data.constData() + 14), quint16(32));
        // Some pixels fully clear and some opaque: the alpha channel is really used.
        bool clear = false, solid = false;
        // Alpha is the fourth byte of a pixel, so the first one is at 43.
        for (int p = 40 + 3; p < 40 + sizes[i] * sizes[i] * 4; p += 4) {
            clear |= quint8(data.at(p)) == 0;
            solid |= quint8(data.at(p)) == 255;
        }
        QVERIFY(clear && solid);
    }
}

// The moc output is included below because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(BundleTest)
#include "tst_bundle.moc"
