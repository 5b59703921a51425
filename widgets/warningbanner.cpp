// SPDX-License-Identifier: MIT
// A warning painted over another widget, such as the status bar, without ever showing, hiding or resizing itself.
#include "widgets/warningbanner.h"

#include <QEvent>
#include <QPainter>

namespace {
// Dark text on amber, about 10:1.
const QColor Background(0xff, 0xc1, 0x07);
const QColor Foreground(0x19, 0x23, 0x2d);
}

WarningBanner::WarningBanner(QWidget *host) : QWidget(host)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(host->rect());
    host->installEventFilter(this);
    show();
}

void WarningBanner::setText(const QString &text)
{
    if (text == message)
        return;
    message = text;
    update();
}

bool WarningBanner::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void WarningBanner::paintEvent(QPaintEvent *)
{
    if (message.isEmpty())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), Background);
    painter.setPen(Foreground);
    const QRect inside = rect().adjusted(6, 0, -6, 0);
    painter.drawText(inside, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(message, Qt::ElideRight, inside.width()));
}
