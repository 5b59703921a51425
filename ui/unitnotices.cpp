// SPDX-License-Identifier: MIT
// What the window says about the unit.
#include "ui/unitnotices.h"

#include <QStatusBar>

#include "device/connectiontext.h"
#include "device/version.h"
#include "ui/windowtext.h"
#include "widgets/noticeoverlay.h"
#include "widgets/palette.h"

UnitNotices::UnitNotices(UnitRecord &record, QStatusBar *statusBar, QWidget *picture, QWidget *curves)
    : QObject(statusBar), record(record), statusBar(statusBar)
{
    // The picture stays as it is around the notice; the curves are veiled so
    // that empty curves do not read as wiped ones.
    overPicture = new NoticeOverlay(picture, QStringLiteral("label_connection"), Qt::transparent);
    QColor veil = haloColor();
    veil.setAlpha(190);
    overCurves = new NoticeOverlay(curves, QStringLiteral("label_connection_shape"), veil);
    overPicture->hide();
    overCurves->hide();
    connect(&record, &UnitRecord::stateChanged, this, &UnitNotices::showStatus);
    connect(&record, &UnitRecord::changed, this, [this](UnitRecord::Fields fields) {
        if (fields & UnitRecord::Firmware)
            showStatus();
    });
}

void UnitNotices::setConnectionState(ConnectionState newState, const QString &node)
{
    state = newState;
    deviceNode = node;
    showConnectionNotice();
}

void UnitNotices::setConnected(bool connected)
{
    if (connected)
        state = ConnectionState::Connected;
    else if (state == ConnectionState::Connected)
        state = ConnectionState::Absent;
    showConnectionNotice();
}

void UnitNotices::showStatus()
{
    QString text = WindowText::tr("App version: ") + QStringLiteral(KORVANTA_VERSION);
    if (record.connected())
        text += WindowText::tr("  <-->  FW version: 1.") + QString::number(record.edited().fw_minor);
    if (record.connected() && record.notice() == UnitRecord::Notice::ConfigUnreadable)
        text += QStringLiteral("  <-->  ")
                + WindowText::tr("Не удалось прочитать конфигурацию педалей: переподключите их");
    if (record.connected() && record.notice() == UnitRecord::Notice::ChangeNotConfirmed)
        text += QStringLiteral("  <-->  ") + WindowText::tr("Педали не подтвердили изменение");
    statusBar->showMessage(text, 0);
}

void UnitNotices::retranslate()
{
    showStatus();
    showConnectionNotice();
}

void UnitNotices::showConnectionNotice()
{
    const QString text = connectionNotice(state, deviceNode);
    for (NoticeOverlay *notice : {overPicture, overCurves}) {
        notice->setText(text);
        notice->setVisible(!text.isEmpty());
    }
}
