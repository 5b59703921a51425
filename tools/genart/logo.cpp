// SPDX-License-Identifier: MIT
#include "art.h"

#include <QBuffer>
#include <QPainter>
#include <QtEndian>

#include "widgets/palette.h"

namespace art {

QImage logo(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // All shapes below are placed on a grid of 256 x 256. A size of 32 scales them by an eighth.
    p.scale(size / 256.0, size / 256.0);

    QLinearGradient black(0, 0, 0, 256);
    black.setColorAt(0, QColor(0x1c, 0x1c, 0x1e));
    black.setColorAt(1, QColor(0x05, 0x05, 0x06));
    p.setPen(Qt::NoPen);
    p.setBrush(black);
    p.drawRoundedRect(QRectF(4, 4, 248, 248), 44, 44);

    QLinearGradient purple(0, 40, 0, 216);
    purple.setColorAt(0, QColor(0xa4, 0x3c, 0xab));
    purple.setColorAt(1, accentColor());
    p.setBrush(purple);
    // A bold K: upright, upper arm, lower leg.
    QPainterPath k;
    // The three parts overlap. The default odd-even rule would leave holes where two of them cover
    // the same spot; with winding fill they merge into one shape.
    k.setFillRule(Qt::WindingFill);
    k.addRect(QRectF(58, 46, 38, 164));
    QPolygonF arm;
    arm << QPointF(96, 132) << QPointF(162, 46) << QPointF(208, 46) << QPointF(118, 156) << QPointF(96, 156);
    k.addPolygon(arm);
    QPolygonF leg;
    leg << QPointF(118, 118) << QPointF(210, 210) << QPointF(162, 210) << QPointF(98, 146);
    k.addPolygon(leg);
    p.drawPath(k.simplified());
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

namespace {

void put16(QByteArray &b, quint16 v)
{
    char d[2];
    // Writes the low byte first on any host, as the icon format requires.
    qToLittleEndian(v, d);
    b.append(d, 2);
}

void put32(QByteArray &b, quint32 v)
{
    char d[4];
    qToLittleEndian(v, d);
    b.append(d, 4);
}

// A 32-bit BMP entry: header with doubled height, bottom-up BGRA rows, then the
// 1-bit AND mask that old readers use.
QByteArray bitmapEntry(const QImage &img)
{
    const int w = img.width(), h = img.height();
    // Mask rows are padded to whole groups of four bytes: a width of 16 takes 4 bytes and 48 takes
    // 8.
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray b;
    // The header is 40 bytes and its fields must keep this order and width. The height counts
    // colour rows and mask rows together, and the data size does too: 16 x 16 gives 1024 + 64 =
    // 1088.
    put32(b, 40);
    put32(b, quint32(w));
    put32(b, quint32(h * 2));
    put16(b, 1);
    put16(b, 32);
    put32(b, 0);
    put32(b, quint32(w * h * 4 + maskStride * h));
    put32(b, 0);
    put32(b, 0);
    put32(b, 0);
    put32(b, 0);
    for (int y = h - 1; y >= 0; --y) {
        // Reading the row as QRgb needs a 32-bit image. logo() returns one with straight alpha, so
        // the colours can be copied without undoing any premultiplication.
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            b.append(char(qBlue(line[x])));
            b.append(char(qGreen(line[x])));
            b.append(char(qRed(line[x])));
            b.append(char(qAlpha(line[x])));
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (qAlpha(line[x]) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        b.append(row);
    }
    return b;
}

} // namespace

QByteArray iconFile(const QVector<int> &sizes)
{
    QVector<QByteArray> entries;
    for (int s : sizes) {
        const QImage img = logo(s);
        // Large pictures are stored as PNG and smaller ones as bitmaps; the directory written
        // below has the same form for both.
        if (s >= 256) {
            QByteArray png;
            QBuffer buf(&png);
            buf.open(QIODevice::WriteOnly);
            img.save(&buf, "PNG");
            entries << png;
        } else {
            entries << bitmapEntry(img);
        }
    }
    QByteArray out;
    put16(out, 0);
    put16(out, 1);
    put16(out, quint16(sizes.size()));
    // The data starts after the 6-byte header and one 16-byte directory record per picture, so
    // three sizes put the first at 54. Each offset assumes the pictures are appended in the same
    // order as their records.
    quint32 offset = quint32(6 + 16 * sizes.size());
    for (int i = 0; i < sizes.size(); ++i) {
        const int s = sizes[i];
        // Width and height have one byte each, where 0 stands for 256.
        out.append(char(s >= 256 ? 0 : s));
        out.append(char(s >= 256 ? 0 : s));
        out.append(char(0));
        out.append(char(0));
        put16(out, 1);
        put16(out, 32);
        put32(out, quint32(entries[i].size()));
        put32(out, offset);
        offset += quint32(entries[i].size());
    }
    for (const QByteArray &e : entries)
        out.append(e);
    return out;
}

void blur(QImage &image, int radius)
{
    if (radius < 1)
        return;
    // Sixteen bits per channel lose less to rounding over six passes, and premultiplied colours
    // keep transparent pixels from tinting their neighbours. The caller's image stays in this
    // format, but a radius below 1 leaves it untouched.
    image = image.convertToFormat(QImage::Format_RGBA64_Premultiplied);
    const int w = image.width(), h = image.height();
    auto pass = [&](bool horizontal) {
        const int len = horizontal ? w : h, lines = horizontal ? h : w;
        QVector<QRgba64> src(len);
        for (int l = 0; l < lines; ++l) {
            auto at = [&](int i) -> QRgba64 & {
                QRgba64 *row = reinterpret_cast<QRgba64 *>(image.scanLine(horizontal ? l : i));
                return row[horizontal ? i : l];
            };
            // The results overwrite the line while the window still needs the old values behind
            // it, so it reads from a copy.
            for (int i = 0; i < len; ++i)
                src[i] = at(i);
            qint64 r = 0, g = 0, b = 0, a = 0;
            auto add = [&](int i, int sign) {
                // Pixels beyond the edge count as transparent, while the divisor stays the full
                // window, so the picture fades towards its borders.
                if (i < 0 || i >= len)
                    return;
                const QRgba64 c = src[i];
                r += sign * qint64(c.red());
                g += sign * qint64(c.green());
                b += sign * qint64(c.blue());
                a += sign * qint64(c.alpha());
            };
            // Fills the window except for its leading pixel. Each step then adds that pixel,
            // writes the average and drops the trailing one, so the cost per pixel does not grow
            // with the radius.
            for (int i = -radius; i < radius; ++i)
                add(i, 1);
            const qint64 n = 2 * radius + 1;
            for (int i = 0; i < len; ++i) {
                add(i + radius, 1);
                at(i) = QRgba64::fromRgba64(quint16(r / n), quint16(g / n), quint16(b / n), quint16(a / n));
                add(i - radius, -1);
            }
        }
    };
    // Each round spreads a pixel by the radius both ways, so a radius of 2 reaches 6 pixels in the
    // end.
    for (int k = 0; k < 3; ++k) {
        pass(true);
        pass(false);
    }
}

} // namespace art
