// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QString>
#include <QVector>

#include <cstdint>

#include "device/scale.h"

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

// The flag of a language code of ui/languages.h; a null image for a code
// nobody has drawn a flag for.
QImage languageFlag(const char *code);

// A preset button's picture of the curve through these knots.
QImage presetIcon(const uint16_t (&knots)[CURVE_KNOTS]);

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
