// SPDX-License-Identifier: MIT
// The warning that the tool is about to close for inactivity.
#include "ui/inactivitybanner.h"

#include <QStatusBar>

#include "ui/windowtext.h"
#include "widgets/warningbanner.h"

namespace {
int secondsRoundedUp(int milliseconds)
{
    // Plain integer division would cut 1500 ms to 1 s. With 999 added first it gives 2 s, and a
    // last 1 ms still reads as 1 s, not 0.
    return (milliseconds + 999) / 1000;
}
}

InactivityBanner::InactivityBanner(QStatusBar *statusBar)
    : QObject(statusBar), banner(new WarningBanner(statusBar))
{
    banner->setObjectName(QStringLiteral("banner_inactivity"));
}

void InactivityBanner::warn(int millisecondsLeft)
{
    // Zero means no warning to retranslate(), so a time of zero or less is kept as 1 ms.
    left = qMax(1, millisecondsLeft);
    retranslate();
}

void InactivityBanner::clearWarning()
{
    // Zeroed so that a later language change does not bring the text back.
    left = 0;
    banner->setText(QString());
}

void InactivityBanner::retranslate()
{
    if (left <= 0)
        return;
    banner->setText(WindowText::tr("Нет действий: программа закроется через %1 с. "
                                   "Клавиша, мышь или педаль отменят закрытие.")
                        .arg(secondsRoundedUp(left)));
}
