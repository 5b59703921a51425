// SPDX-License-Identifier: MIT
// Bounded decoding of the window's pictures: size, likeness to a smooth scale, alpha, bad input.

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include "widgets/boundedpicture.h"

namespace {
// Smooth gradients with a sharp edge and half-transparent corner, so a wrong
// filter, a channel mix-up or lost alpha all show.
QImage testPicture(const QSize &size, QImage::Format format)
{
    // Built in plain ARGB32 so that setPixel stores the four channels exactly as given. The
    // conversion to the format under test comes once at the end, and drops the alpha for RGB32.
    QImage img(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = x < size.width() / 4 && y < size.height() / 4 ? 128 : 255;
            // The ramp ends exactly at 255 in the last column: for a width of 512, x 511 gives 255
            // and x 256 gives 127. The qMax keeps a picture one pixel wide from dividing by zero.
            const int red = x * 255 / qMax(1, size.width() - 1);
            const int green = y * 255 / qMax(1, size.height() - 1);
            const int blue = x > size.width() / 2 ? 255 : 0;
            img.setPixel(x, y, qRgba(red, green, blue, alpha));
        }
    return img.convertToFormat(format);
}

// Mean absolute difference per channel, on the 0 to 255 scale. Both pictures are brought to one
// format first, so depth and premultiplied alpha don't count as differences. The loops run over
// the size of `a`, so `b` must be at least as large.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))
                   + std::abs(qAlpha(p) - qAlpha(q));
        }
    // Four channels per pixel. An empty picture gives 0 / 0, which is not a number and so fails a
    // "less than" check.
    return sum / (4.0 * x.width() * x.height());
}
}

class BoundedPictureTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;

    // Gives back an empty path when the save fails, since QVERIFY can't be used in a function that
    // returns a value.
    QString saved(const QImage &img, const char *name, const char *format = "PNG")
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        if (!img.save(path, format))
            return QString();
        return path;
    }

private slots:
    void shrinksLikeASmoothScale_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("format");
        QTest::addColumn<QSize>("bound");
        QTest::addColumn<QSize>("expected");
        // The tighter side decides and the proportions stay: 200 / 512 is less than 300 / 512, so
        // the height limits both sides to 200.
        QTest::newRow("16-bit square into a wide bound") << QSize(512, 512) << int(QImage::Format_RGBA64) << QSize(300, 200) << QSize(200, 200);
        QTest::newRow("16-bit, not a whole factor") << QSize(512, 512) << int(QImage::Format_RGBA64) << QSize(333, 333) << QSize(333, 333);
        QTest::newRow("8-bit wide picture") << QSize(640, 320) << int(QImage::Format_ARGB32) << QSize(200, 200) << QSize(200, 100);
        QTest::newRow("8-bit without alpha") << QSize(300, 600) << int(QImage::Format_RGB32) << QSize(100, 100) << QSize(50, 100);
    }

    void shrinksLikeASmoothScale()
    {
        QFETCH(QSize, picture);
        QFETCH(int, format);
        QFETCH(QSize, bound);
        QFETCH(QSize, expected);
        const QImage original = testPicture(picture, QImage::Format(format));
        const QString path = saved(original, "shrink.png");
        QVERIFY(!path.isEmpty());

        const BoundedPicture decoded = decodeBounded(path, bound);
        QCOMPARE(decoded.fullSize, picture);
        QCOMPARE(decoded.image.size(), expected);
        QCOMPARE(decoded.image.depth(), 32);
        // The reference decodes the whole picture and then scales it. `expected` already has the
        // right proportions, so the aspect ratio can be ignored here without distorting anything.
        const QImage reference = QImage(path).scaled(expected, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double difference = meanDifference(decoded.image, reference);
        QVERIFY2(difference < 3.0, qPrintable(QString::number(difference)));
        // The half-transparent corner stays half transparent.
        QVERIFY(qAbs(decoded.image.pixelColor(1, 1).alpha() - (original.hasAlphaChannel() ? 128 : 255)) <= 2);
    }

    void aPictureThatFitsIsKeptWhole()
    {
        const QImage original = testPicture(QSize(120, 80), QImage::Format_ARGB32);
        const QString path = saved(original, "fits.png");
        const BoundedPicture decoded = decodeBounded(path, QSize(120, 80));
        QCOMPARE(decoded.image.size(), QSize(120, 80));
        // PNG loses nothing, so a picture exactly as large as the bound must come back pixel for
        // pixel; resampling it would blur the sharp edge.
        QCOMPARE(decoded.image.convertToFormat(QImage::Format_ARGB32), original);
        // No bound at all keeps it whole, too.
        QCOMPARE(decodeBounded(path, QSize()).image.size(), QSize(120, 80));
    }

    void otherFormatsAreShrunkWhole()
    {
        const QString path = saved(testPicture(QSize(400, 200), QImage::Format_RGB32), "other.bmp", "BMP");
        const BoundedPicture decoded = decodeBounded(path, QSize(100, 100));
        QCOMPARE(decoded.image.size(), QSize(100, 50));
        QCOMPARE(decoded.fullSize, QSize(400, 200));
    }

    void unreadableInputGivesANullPicture_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Empty bytes stand for no file at all: the test below then writes nothing.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a picture") << QByteArray("hello, pedals");
        // A PNG signature and header cut off in the middle of the data.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        testPicture(QSize(256, 256), QImage::Format_RGBA64).save(&buffer, "PNG");
        QTest::newRow("truncated PNG") << png.left(png.size() / 3);
    }

    void unreadableInputGivesANullPicture()
    {
        QFETCH(QByteArray, bytes);
        const QString path = dir.filePath(QStringLiteral("bad.png"));
        // The rows share one file name, so what an earlier row wrote has to go before the
        // "missing" case can mean anything.
        QFile::remove(path);
        if (!bytes.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file is closed, and its buffer written out, when `f` leaves this block, before
            // the decoder opens the path.
            f.write(bytes);
        }
        QVERIFY(decodeBounded(path, QSize(64, 64)).image.isNull());
    }

    void thePedalPictureShrinksToTheBound()
    {
        const BoundedPicture decoded = decodeBounded(QStringLiteral(":/Images/new-pic.png"), QSize(700, 500));
        // The full size is reported as it was before shrinking. For a square picture the smaller
        // bound, the height of 500, sets both sides.
        QCOMPARE(decoded.fullSize, QSize(2048, 2048));
        QCOMPARE(decoded.image.size(), QSize(500, 500));
    }
};

QTEST_MAIN(BoundedPictureTest)
#include "tst_boundedpicture.moc"
