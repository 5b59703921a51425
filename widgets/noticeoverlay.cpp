// SPDX-License-Identifier: MIT
// A notice laid over another widget.
#include "widgets/noticeoverlay.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// Light text on the style sheet's darkest blue: about 13:1.
const char *const NoticeStyle = "QLabel { color: #E0E1E3; background-color: rgba(25, 35, 45, 235);"
                                " border: 1px solid #77217c; border-radius: 4px; padding: 8px; }";
// Wide enough for the longest command line of a notice in the default font.
constexpr int MaxTextWidth = 560;
}

NoticeOverlay::NoticeOverlay(QWidget *host, const QString &labelName, const QColor &veil_)
    : QWidget(host), text(new QLabel(this)), veil(veil_)
{
    text->setObjectName(labelName);
    text->setStyleSheet(QString::fromLatin1(NoticeStyle));
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    // The commands in a notice are there to be copied.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setMaximumWidth(MaxTextWidth);
    auto *layout = new QVBoxLayout(this);
    // The overlay takes the host's size, whatever the text would like.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(text, 0, Qt::AlignCenter);
    host->installEventFilter(this);
    setGeometry(host->rect());
}

void NoticeOverlay::setText(const QString &value)
{
    text->setText(value);
}

bool NoticeOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void NoticeOverlay::paintEvent(QPaintEvent *)
{
    if (veil.alpha() == 0)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), veil);
}
