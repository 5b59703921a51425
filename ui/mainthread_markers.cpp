// SPDX-License-Identifier: MIT
// Live position on the curves, "used by" under the previews, pedal motion as presence, the inactivity warning.
#include "ui/mainthread.h"

#include <QLabel>
#include <QStatusBar>
#include <QStringList>
#include <QTimer>

#include <cstdlib>

#include "ui/labelfit.h"
#include "ui_mainthread.h"
#include "widgets/curveeditor.h"
#include "widgets/palette.h"
#include "widgets/warningbanner.h"

namespace {
// The markers follow the packets at most this often (one frame at 60 Hz), so
// the stream of about 200 packets a second costs a handful of repaints.
constexpr int DisplayFrameMs = 16;

// A pedal counts as moved when a raw value leaves the one at the last counted
// motion by more than 1 % of the scale; sensor noise stays below that.
bool movedBeyondPresence(uint16_t value, uint16_t reference)
{
    return std::abs(int(value) - int(reference)) * 100 > int(FULL_SCALE);
}

// "Used by" and all three names fit four lines of the narrowest preview.
constexpr int UsedByLines = 4;

int secondsRoundedUp(int milliseconds)
{
    return (milliseconds + 999) / 1000;
}
}

void MainThread::setUpMarkers()
{
    marker_frame = new QTimer(this);
    marker_frame->setSingleShot(true);
    marker_frame->setInterval(DisplayFrameMs);
    connect(marker_frame, &QTimer::timeout, this, &MainThread::pushMarkerPositions);
    used_by = {ui->label_used_1, ui->label_used_2, ui->label_used_3};
    // Each label holds the size its text needs on a few lines; height-for-width
    // would let the grid hand out less at the smallest window size.
    for (QLabel *label : used_by) {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(false);
        label->setSizePolicy(policy);
    }
    inactivity_banner = new WarningBanner(ui->statusBar);
    inactivity_banner->setObjectName(QStringLiteral("banner_inactivity"));
}

void MainThread::updateCurveUsers()
{
    // Who is on which curve follows the record as the window holds it; a
    // disabled clutch shapes nothing, so it is on no curve.
    std::array<QStringList, 3> users;
    std::array<int, AxisCount> profileOf{};
    for (size_t a = 0; a < axes.size(); ++a) {
        const bool inUse = a != Clutch || ui_config.clutch_enabled != 0;
        profileOf[a] = inUse ? ui_config.*axes[a].profile : -1;
        if (profileOf[a] >= 0 && profileOf[a] < int(users.size()))
            users[profileOf[a]] << pedalName(a);
    }
    for (size_t p = 0; p < used_by.size(); ++p) {
        const QString text = users[p].isEmpty() ? tr("Не используется")
                                                : tr("Используют: %1").arg(users[p].join(QStringLiteral(", ")));
        if (text != used_by[p]->text()) {
            used_by[p]->setText(text);
            fitWrappedLabel(used_by[p], UsedByLines);
        }
    }

    // No markers without live values.
    for (size_t a = 0; a < axes.size(); ++a) {
        const QString name = pedalName(a);
        const QColor color = pedalColor(int(a));
        for (size_t p = 0; p < previews.size(); ++p)
            previews[p]->setMarker(int(a), name, color, device_connected && profileOf[a] == int(p));
        ui->widget_shape->setMarker(int(a), name, color, device_connected && profileOf[a] == current_profile);
    }
    pushMarkerPositions();
}

void MainThread::noteLiveChange()
{
    if (!marker_frame->isActive())
        marker_frame->start();
}

void MainThread::pushMarkerPositions()
{
    for (size_t a = 0; a < axes.size(); ++a) {
        const uint16_t input = inputBetweenPins(live_sensor[a], ui_config.*axes[a].low, ui_config.*axes[a].high);
        for (CurveEditor *preview : previews)
            preview->moveMarker(int(a), input, live_output[a]);
        ui->widget_shape->moveMarker(int(a), input, live_output[a]);
    }
}

void MainThread::notePresence(const std::array<uint16_t, 3> &sensors)
{
    // Only a connected unit's values count: the zeros of a unit that went
    // away, or its first values after a reconnect, are no one's foot.
    if (!device_connected) {
        presence_reference_set = false;
        return;
    }
    if (!presence_reference_set) {
        presence_reference = sensors;
        presence_reference_set = true;
        return;
    }
    for (size_t a = 0; a < sensors.size(); ++a) {
        if (movedBeyondPresence(sensors[a], presence_reference[a])) {
            presence_reference = sensors;
            emit pedalMoved();
            return;
        }
    }
}

void MainThread::showInactivityWarning(int millisecondsLeft)
{
    inactivity_left = qMax(1, millisecondsLeft);
    retranslateInactivityWarning();
}

void MainThread::hideInactivityWarning()
{
    inactivity_left = 0;
    inactivity_banner->setText(QString());
}

void MainThread::retranslateInactivityWarning()
{
    if (inactivity_left <= 0)
        return;
    inactivity_banner->setText(tr("Нет действий: программа закроется через %1 с. "
                                  "Клавиша, мышь или педаль отменят закрытие.")
                                   .arg(secondsRoundedUp(inactivity_left)));
}
