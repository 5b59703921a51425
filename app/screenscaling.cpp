// SPDX-License-Identifier: MIT
// One way of following the screen's scale for Qt 5 and Qt 6 builds alike.
#include "app/screenscaling.h"

#include <QGuiApplication>

void followScreenScale()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
#endif
}
