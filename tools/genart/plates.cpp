// SPDX-License-Identifier: MIT
#include "art.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtMath>

namespace art {

// Draws two lettered pictures from strokeText() outlines, without fonts, and returns both as
// opaque RGB images. notConnected() presses a slanted word into a dark, softly lit ground.
// disconnectedStamp() builds a tilted rubber stamp in three layers: the ink on transparency, a
// mask of wear that is cut out of it, and a white sheet that receives what remains. The wear comes
// from a generator with a fixed seed, so the order of its draws is part of the picture.
QImage notConnected()
{
    QImage img(637, 476, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The radius of about 395 almost reaches the corners, 398 from the centre, so the ground
    // darkens right to the edge.
    QRadialGradient ground(img.width() / 2.0, img.height() / 2.0, img.width() * 0.62);
    ground.setColorAt(0, QColor(0x4a, 0x4a, 0x4c));
    ground.setColorAt(1, QColor(0x36, 0x36, 0x38));
    p.fillRect(img.rect(), ground);

    const qreal height = 150, stroke = 30;
    const QPainterPath word = strokeText(QStringLiteral("NONE"), height, stroke);
    const QRectF box = word.boundingRect();
    QTransform t;
    t.translate(img.width() / 2.0, img.height() / 2.0);
    t.shear(-0.28, 0); // leaning forward like italic type
    // Applied first, as the last call: the word is centred on the origin, so the shear leans it
    // about its middle. At 75 above the middle it shifts 21 to the right, at 75 below 21 to the
    // left.
    t.translate(-box.center().x(), -box.center().y());
    const QPainterPath slanted = t.map(word);
    // A lighter rim below the letters makes them look pressed into the surface.
    p.fillPath(slanted.translated(0, 2), QColor(0x55, 0x55, 0x57));
    p.fillPath(slanted, QColor(0x26, 0x26, 0x28));
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage disconnectedStamp()
{
    QImage ink(754, 271, QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    {
        QPainter p(&ink);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(ink.width() / 2.0, ink.height() / 2.0);
        p.rotate(-3);
        qreal height = 100;
        // The stroke shrinks with the height, so the width is measured anew at each step.
        while (strokeTextWidth(QStringLiteral("DISCONNECTED"), height, height * 0.18) > 610)
            height -= 1;
        const qreal stroke = height * 0.18;
        const QPainterPath word = strokeText(QStringLiteral("DISCONNECTED"), height, stroke);
        const QRectF box = word.boundingRect();
        p.fillPath(word.translated(-box.center()), Qt::black);
        const QRectF frame(-box.width() / 2 - 34, -height / 2 - 30, box.width() + 68, height + 60);
        p.setPen(QPen(Qt::black, 12));
        p.drawRoundedRect(frame, 18, 18);
        p.setPen(QPen(Qt::black, 4));
        p.drawRoundedRect(frame.adjusted(14, 14, -14, -14), 8, 8);
    }
    // Worn rubber: ink is missing in specks and along faint streaks.
    QRandomGenerator rng(0x5eed);
    QImage wear(ink.size(), QImage::Format_ARGB32_Premultiplied);
    wear.fill(Qt::transparent);
    {
        QPainter p(&wear);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // One draw per statement: the order of arguments is unspecified, and the
        // picture must come out the same whichever compiler builds the generator.
        for (int i = 0; i < 2600; ++i) {
            // The product of two draws favours small specks: the radius averages about 1.7 and
            // stays below 5.1.
            const qreal r = 0.6 + rng.generateDouble() * rng.generateDouble() * 4.5;
            const qreal x = rng.bounded(ink.width());
            const qreal y = rng.bounded(ink.height());
            const qreal squash = 0.5 + rng.generateDouble();
            p.drawEllipse(QPointF(x, y), r, r * squash);
        }
        for (int i = 0; i < 40; ++i) {
            const qreal y = rng.bounded(ink.height());
            const int alpha = 120 + rng.bounded(100);
            const qreal width = 0.8 + rng.generateDouble() * 1.8;
            p.setPen(QPen(QColor(0, 0, 0, alpha), width));
            const qreal x0 = rng.bounded(ink.width());
            const qreal x1 = rng.bounded(ink.width());
            const qreal dy = rng.bounded(-8, 8);
            p.drawLine(QPointF(x0, y), QPointF(x1, y + dy));
        }
    }
    {
        QPainter p(&ink);
        // Only the opacity of the mask counts here: a streak of alpha 120 leaves 53 percent of the
        // ink.
        p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        p.drawImage(0, 0, wear);
    }
    QImage img(ink.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    // Whole ink lets 8 percent of the white through and becomes a very dark grey, about 20 of 255.
    p.setOpacity(0.92);
    p.drawImage(0, 0, ink);
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace art
