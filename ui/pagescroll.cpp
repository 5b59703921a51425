// SPDX-License-Identifier: MIT
// A page's contents in a scroll area that scrolls only on a screen too small for them.
#include "ui/pagescroll.h"

#include <QEvent>
#include <QScrollBar>

namespace {
// Below this a page would be all scroll bars.
constexpr int SmallestSide = 120;
}

PageScroll::PageScroll(QWidget *contents, QWidget *page) : QScrollArea(page)
{
    setFrameShape(QFrame::NoFrame);
    // No Tab stop of its own: it shows nothing to act on, and it scrolls to
    // whichever of its contents takes the focus.
    setFocusPolicy(Qt::NoFocus);
    // The area sizes its contents itself: a resizable widget would be given
    // the height its wrapped texts want at the viewport's width, more than
    // their minimum, and scroll where the page fits.
    setWidgetResizable(false);
    setWidget(contents);
    // The page's background shows through, as it did under the contents.
    for (QWidget *w : {static_cast<QWidget *>(this), viewport(), contents}) {
        w->setAutoFillBackground(false);
        w->setAttribute(Qt::WA_NoSystemBackground);
    }
    contents->installEventFilter(this);
}

void PageScroll::setShortfall(const QSize &value)
{
    if (value == less)
        return;
    less = value;
    updateGeometry();
}

QSize PageScroll::contentsMinimum() const
{
    return widget() ? widget()->minimumSizeHint().expandedTo(widget()->minimumSize()) : QSize();
}

QSize PageScroll::minimumSizeHint() const
{
    QSize need = contentsMinimum();
    // Whatever frame or padding a style sheet gives the area lies round the contents.
    const QMargins m = contentsMargins();
    need += QSize(2 * frameWidth() + m.left() + m.right(), 2 * frameWidth() + m.top() + m.bottom());
    // Short of width alone, the area keeps the contents' height and the bar below them.
    if (less.width() > 0 && less.height() <= 0 && horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        need.rheight() += horizontalScrollBar()->sizeHint().height();
    return QSize(less.width() > 0 ? qMax(SmallestSide, need.width() - less.width()) : need.width(),
                 less.height() > 0 ? qMax(SmallestSide, need.height() - less.height()) : need.height());
}

QSize PageScroll::sizeHint() const
{
    // The contents' own wish, so that the window shares its room as before.
    return widget() ? widget()->sizeHint() : QScrollArea::sizeHint();
}

void PageScroll::fitContents()
{
    // The viewport's size, but never less than the contents need.
    if (widget())
        widget()->resize(viewport()->size().expandedTo(contentsMinimum()));
}

bool PageScroll::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Resize)
        fitContents();
    return QScrollArea::viewportEvent(event);
}

bool PageScroll::eventFilter(QObject *watched, QEvent *event)
{
    // The contents' needs changed (another language): the area's did too.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        fitContents();
    }
    return QScrollArea::eventFilter(watched, event);
}
