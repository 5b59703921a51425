// SPDX-License-Identifier: MIT
// A notice laid over another widget.
#include "widgets/noticeoverlay.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace {
// Light text on the style sheet's darkest blue: about 13:1.
const char *const NoticeStyle = "QLabel { color: #E0E1E3; background-color: rgba(25, 35, 45, 235);"
                                " border: 1px solid #77217c; border-radius: 4px; padding: 8px; }";
// Wide enough for the longest command line of a notice in the default font.
constexpr int MaxTextWidth = 560;
// Room round the text, and the sheet's padding inside its frame.
constexpr int Margin = 9;
constexpr int TextPadding = 9;

QFont codeFont(const QFont &base)
{
    QFont mono(QStringLiteral("monospace"), base.pointSize() > 0 ? base.pointSize() : 9);
    mono.setStyleHint(QFont::Monospace);
    if (base.pixelSize() > 0)
        mono.setPixelSize(base.pixelSize());
    return mono;
}

// A line of code in a fixed-width font, broken only at its spaces so that
// each line fits `width` (an option like --subsystem-match=hidraw stays
// whole); a word wider than that stands alone on its line.
QString codeHtml(const QString &code, const QFontMetrics &metrics, int width)
{
    int leading = 0;
    while (leading < code.size() && code.at(leading) == QLatin1Char(' '))
        ++leading;
    const QString indent = code.left(leading);
    QStringList lines;
    QString line = indent;
    for (const QString &word : code.mid(leading).split(QLatin1Char(' '))) {
        const QString longer = line.trimmed().isEmpty() ? line + word : line + QLatin1Char(' ') + word;
        if (!line.trimmed().isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = indent + word;
        } else {
            line = longer;
        }
    }
    lines << line;
    QStringList html;
    for (const QString &l : lines)
        html << l.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    return QStringLiteral("<span style=\"font-family:monospace\">%1</span>").arg(html.join(QStringLiteral("<br/>")));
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
    copy->setObjectName(labelName + QStringLiteral("_copy"));
    copy->hide();
    connect(copy, &QPushButton::clicked, this, [this] {
        if (QClipboard *clipboard = QGuiApplication::clipboard())
            clipboard->setText(commandsToCopy);
    });
    host->installEventFilter(this);
    setGeometry(host->rect());
}

void NoticeOverlay::setText(const QString &value, const QStringList &code, const QString &commands)
{
    plain = value;
    codeParts = code;
    commandsToCopy = commands;
    copy->setVisible(!commands.isEmpty());
    render();
}

void NoticeOverlay::render()
{
    if (codeParts.isEmpty()) {
        text->setTextFormat(Qt::PlainText);
        text->setText(plain);
    } else {
        // Line by line: a line that is code whole, or prose with code inside it.
        const QMargins m = text->contentsMargins();
        const int inner = textWidth() - m.left() - m.right() - 2 * text->margin() - 2 * TextPadding;
        const QFontMetrics metrics(codeFont(text->font()));
        QStringList sorted = codeParts;
        std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
        QStringList lines;
        for (const QString &line : plain.split(QLatin1Char('\n'))) {
            if (sorted.contains(line)) {
                lines << codeHtml(line, metrics, inner);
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
                html += line.mid(at, best - at).toHtmlEscaped() + codeHtml(found, metrics, inner);
                at = best + found.size();
            }
            lines << html;
        }
        text->setTextFormat(Qt::RichText);
        text->setText(lines.join(QStringLiteral("<br/>")));
    }
    place();
}

int NoticeOverlay::textWidth() const
{
    return qMax(120, qMin(MaxTextWidth, width() - 2 * Margin));
}

void NoticeOverlay::place()
{
    // The text as high as it needs at its width, in the middle with the button under it.
    const int w = textWidth();
    const int h = text->heightForWidth(w) > 0 ? text->heightForWidth(w) : text->sizeHint().height();
    const QSize button = copy->isVisibleTo(this) ? copy->sizeHint() : QSize(0, 0);
    const int total = h + (button.isEmpty() ? 0 : Margin + button.height());
    const int top = qMax(0, (height() - total) / 2);
    text->setGeometry((width() - w) / 2, top, w, h);
    if (!button.isEmpty())
        copy->setGeometry((width() - button.width()) / 2, top + h + Margin, button.width(), button.height());
}

void NoticeOverlay::setCopyText(const QString &buttonText)
{
    if (copy->text() == buttonText)
        return;
    copy->setText(buttonText);
    place();
}

bool NoticeOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void NoticeOverlay::resizeEvent(QResizeEvent *)
{
    // The code's lines break for the new width.
    render();
}

void NoticeOverlay::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        render();
    QWidget::changeEvent(event);
}

void NoticeOverlay::paintEvent(QPaintEvent *)
{
    if (veil.alpha() == 0)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), veil);
}
