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

QString UnitNotices::recordNotice() const
{
    if (!record.unitConnected())
        return QString();
    switch (record.notice()) {
    case UnitRecord::Notice::ConfigUnreadable:
        return WindowText::tr("Не удалось прочитать конфигурацию педалей: переподключите их");
    case UnitRecord::Notice::ChangeNotConfirmed:
        return WindowText::tr("Педали не подтвердили изменение");
    case UnitRecord::Notice::ChangeNotDelivered:
        return WindowText::tr("Изменение не дошло до педалей: они переподключились. Окно показывает то, "
                              "что хранят педали.");
    case UnitRecord::Notice::None:
        break;
    }
    return QString();
}

void UnitNotices::showStatus()
{
    QString text = WindowText::tr("App version: ") + QStringLiteral(KORVANTA_VERSION);
    // Only a record the unit sent names its firmware.
    if (record.unitConnected() && record.unitRecordKnown())
        text += WindowText::tr("  <-->  FW version: 1.") + QString::number(record.unitHolds().fw_minor);
    if (record.unitConnected() && !unitName.isEmpty())
        text += QStringLiteral("  <-->  ") + WindowText::tr("Педали: %1").arg(unitName);
    const QString notice = recordNotice();
    if (!notice.isEmpty())
        text += QStringLiteral("  <-->  ") + notice;
    statusBar->showMessage(text, 0);
    showConnectionNotice();
}

void UnitNotices::setUnitName(const QString &name)
{
    if (name == unitName)
        return;
    unitName = name;
    showStatus();
}

void UnitNotices::retranslate()
{
    showStatus();
    showConnectionNotice();
}

void UnitNotices::showConnectionNotice()
{
    // Why the unit is not connected, or else what is wrong with its record.
    // An unread record veils the curves too; a change the unit did not take
    // leaves them usable.
    const QString connection = connectionNotice(state, deviceNode);
    const QString unit = connection.isEmpty() ? recordNotice() : QString();
    const bool veilCurves = !connection.isEmpty() || record.notice() == UnitRecord::Notice::ConfigUnreadable;
    const QString text = connection.isEmpty() ? unit : connection;
    // Paths and commands stand apart in a fixed-width font; the commands can be copied.
    const QStringList code = connection.isEmpty() ? QStringList() : connectionNoticeCode(state, deviceNode);
    const QString commands = connection.isEmpty() ? QString() : connectionNoticeCommands(state);
    for (NoticeOverlay *overlay : {overPicture, overCurves}) {
        overlay->setCopyText(WindowText::tr("Копировать команды"));
        overlay->setText(text, code, commands);
    }
    overPicture->setVisible(!text.isEmpty());
    overCurves->setVisible(veilCurves && !text.isEmpty());
}
