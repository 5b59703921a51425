// SPDX-License-Identifier: MIT
// What keeps the window legible: the not-connected notice, tool tips, and sizes that follow the font.
#include "ui/mainthread.h"

#include "ui/connectiontext.h"
#include "ui_mainthread.h"
#include "widgets/noticeoverlay.h"

void MainThread::setUpLegibility()
{
    // The picture stays as it is around the notice; the curves are veiled so
    // that empty curves do not read as wiped ones.
    notice_picture = new NoticeOverlay(ui->label, QStringLiteral("label_connection"), Qt::transparent);
    notice_shape = new NoticeOverlay(ui->widget_shape, QStringLiteral("label_connection_shape"),
                                     QColor(25, 35, 45, 190));
    notice_picture->hide();
    notice_shape->hide();
}

void MainThread::retranslateLegibility()
{
    showConnectionNotice();
}

void MainThread::showConnectionState(ConnectionState state, QString deviceNode)
{
    connection_state = state;
    device_node = deviceNode;
    showConnectionNotice();
}

void MainThread::showConnectionNotice()
{
    const QString text = connectionNotice(connection_state, device_node);
    for (NoticeOverlay *notice : {notice_picture, notice_shape}) {
        notice->setText(text);
        notice->setVisible(!text.isEmpty());
    }
}
