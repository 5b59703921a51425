// SPDX-License-Identifier: MIT
// A notice laid over another widget.
#include "widgets/noticeoverlay.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Light text on the style sheet's darkest blue: about 13:1.
const char *const NoticeStyle = "QLabel { color: #E0E1E3; background-color: rgba(25, 35, 45, 235);"
                                " border: 1px solid #77217c; border-radius: 4px; padding: 8px; }";
// Wide enough for the longest command line of a notice in the default font.
constexpr int MaxTextWidth = 560;

// A piece of code in a fixed-width font, each word kept whole: the line
// breaks only at its spaces (an option like --subsystem-match=hidraw stays
// one piece).
QString codeHtml(const QString &code)
{
    QStringList words;
    int leading = 0;
    while (leading < code.size() && code.at(leading) == QLatin1Char(' '))
        ++leading;
    for (const QString &word : code.mid(leading).split(QLatin1Char(' ')))
        words << QStringLiteral("<span style=\"white-space:nowrap\">%1</span>").arg(word.toHtmlEscaped());
    return QStringLiteral("<span style=\"font-family:monospace\">%1%2</span>")
        .arg(QString(QStringLiteral("&nbsp;")).repeated(leading), words.join(QLatin1Char(' ')));
}
} // namespace

NoticeOverlay::NoticeOverlay(QWidget *host, const QString &labelName, const QColor &veil_)
    : QWidget(host), text(new QLabel(this)), copy(new QPushButton(this)), veil(veil_)
{
    text->setObjectName(labelName);
    text->setStyleSheet(QString::fromLatin1(NoticeStyle));
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    // The paths and commands in a notice are there to be copied.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setMaximumWidth(MaxTextWidth);
    copy->setObjectName(labelName + QStringLiteral("_copy"));
    copy->hide();
    connect(copy, &QPushButton::clicked, this, [this] {
        if (QClipboard *clipboard = QGuiApplication::clipboard())
            clipboard->setText(commandsToCopy);
    });
    auto *layout = new QVBoxLayout(this);
    // The overlay takes the host's size, whatever the text would like.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addStretch();
    layout->addWidget(text, 0, Qt::AlignHCenter);
    layout->addWidget(copy, 0, Qt::AlignHCenter);
    layout->addStretch();
    host->installEventFilter(this);
    setGeometry(host->rect());
}

void NoticeOverlay::setText(const QString &value, const QStringList &code, const QString &commands)
{
    plain = value;
    commandsToCopy = commands;
    copy->setVisible(!commands.isEmpty());
    if (code.isEmpty()) {
        text->setTextFormat(Qt::PlainText);
        text->setText(value);
        return;
    }
    // Line by line: a line that is code whole, or prose with code inside it.
    QStringList sorted = code;
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    QStringList lines;
    for (const QString &line : value.split(QLatin1Char('\n'))) {
        if (sorted.contains(line)) {
            lines << codeHtml(line);
            continue;
        }
        QString html;
        int at = 0;
        while (at < line.size()) {
            int best = -1;
            QString found;
            for (const QString &piece : sorted) {
                const int i = piece.isEmpty() ? -1 : line.indexOf(piece, at);
                if (i >= 0 && (best < 0 || i < best)) {
                    best = i;
                    found = piece;
                }
            }
            if (best < 0) {
                html += line.mid(at).toHtmlEscaped();
                break;
            }
            html += line.mid(at, best - at).toHtmlEscaped() + codeHtml(found);
            at = best + found.size();
        }
        lines << html;
    }
    text->setTextFormat(Qt::RichText);
    text->setText(lines.join(QStringLiteral("<br/>")));
}

void NoticeOverlay::setCopyText(const QString &buttonText)
{
    copy->setText(buttonText);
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
