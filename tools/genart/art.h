// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QString>
#include <QVector>

namespace art {

// Outline of text in the generator's own stroke letters (A C D E I K N O R S T V),
// so the pictures never depend on the fonts of the build machine.
// The baseline is at y = height, the left edge at x = 0.
QPainterPath strokeText(const QString &text, qreal height, qreal strokeWidth);
qreal strokeTextWidth(const QString &text, qreal height, qreal strokeWidth);

QImage flagFinland();
QImage flagUnitedKingdom();
QImage flagGermany();
QImage flagFrance();
QImage flagRussia();

// One row per preset button, in button order: Linear, arctg, exp1, exp2, tg, inverse.
const QVector<QVector<int>> &presetCurves();
QImage presetIcon(const QVector<int> &knots);

enum class Smoothing { None, Light, Strong };
QImage smoothingPicture(Smoothing level);

QImage notConnected();
QImage disconnectedStamp();
QImage pedalSet();

QImage logo(int size);
QByteArray iconFile(const QVector<int> &sizes);

// Separable box blur applied three times (close to a Gaussian); used for soft shadows.
void blur(QImage &image, int radius);

} // namespace art
