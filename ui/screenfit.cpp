// SPDX-License-Identifier: MIT
// The window within its screen's free area; pages that scroll where the screen is too small.
#include "ui/screenfit.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/pagescroll.h"

namespace {
QRect testArea;
} // namespace

void ScreenFit::overrideAvailableArea(const QRect &area)
{
    testArea = area;
}

ScreenFit::ScreenFit(QMainWindow *window, QTabWidget *pages, QBoxLayout *topBar)
    : QObject(window), window(window), pages(pages), topBar(topBar)
{
    window->installEventFilter(this);
}

void ScreenFit::wrapPages()
{
    // Only once the window is shown on a screen: a window never shown (a
    // test's) keeps its form as built, and the pages' widgets keep the sizes
    // they were made with until their layouts place them (a scroll area lays
    // out its contents at once, hidden or not).
    if (wrapped)
        return;
    wrapped = true;
    for (int i = 0; i < pages->count(); ++i) {
        QWidget *page = pages->widget(i);
        QLayout *contentsLayout = page->layout();
        if (!contentsLayout)
            continue;
        auto *contents = new QWidget;
        contents->setObjectName(page->objectName() + QStringLiteral("_contents"));
        // Takes the layout and its widgets off the page.
        contents->setLayout(contentsLayout);
        auto *scroll = new PageScroll(contents, page);
        scroll->setObjectName(page->objectName() + QStringLiteral("_scroll"));
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        pageLayout->addWidget(scroll);
        // The page may be showing already.
        scroll->show();
        scrolls.push_back(scroll);
    }
    wrapTopBar();
    emit contentsWrapped();
}

void ScreenFit::wrapTopBar()
{
    auto *grid = topBar ? qobject_cast<QGridLayout *>(topBar->parent()) : nullptr;
    const int index = grid ? grid->indexOf(topBar) : -1;
    if (index < 0)
        return;
    int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    grid->takeAt(index);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("topBar_contents"));
    // Nested it had no margins of its own; a widget's layout would get the style's.
    topBar->setContentsMargins(0, 0, 0, 0);
    contents->setLayout(topBar);
    topScroll = new PageScroll(contents, grid->parentWidget());
    topScroll->setObjectName(QStringLiteral("topBar_scroll"));
    topScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->addWidget(topScroll, row, column, rowSpan, columnSpan);
    topScroll->show();
}

QRect ScreenFit::availableArea() const
{
    if (testArea.isValid())
        return testArea;
    // The offscreen platform's screen is a stand-in of 800x600 that nobody
    // looks at: the window keeps the size it was given there.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return QRect();
    const QScreen *where = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return where ? where->availableGeometry() : QRect();
}

QSize ScreenFit::frameExtent() const
{
    // Known once the window manager has framed the window; before that a
    // title bar is a fair guess (none at all under a bare X server).
    const QSize shown = window->frameGeometry().size() - window->geometry().size();
    if (window->isVisible() && (shown.width() > 0 || shown.height() > 0))
        return shown;
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return QSize(0, 0); // no frames there
    const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return QSize(2 * border, window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border);
}

QSize ScreenFit::settledMinimum()
{
    // A minimum size travels up one layout per posted request; the window's
    // own minimum counts only once it has arrived.
    for (int level = 0; level < 8; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout *top = window->layout()) {
        top->invalidate();
        top->activate();
    }
    return window->minimumSizeHint().expandedTo(window->minimumSize());
}

void ScreenFit::fitTo(const QRect &available)
{
    // Without a screen to fit (the offscreen platform's) the form stays as built.
    if (available.isValid())
        wrapPages();
    // Without an area (no real screen) the pages never scroll.
    const QSize room = available.isValid() ? available.size() - frameExtent() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

    // What the window needs with nothing scrolled, and what the screen lacks of it.
    for (PageScroll *scroll : scrolls)
        scroll->setShortfall(QSize(0, 0));
    if (topScroll)
        topScroll->setShortfall(QSize(0, 0));
    const QSize whole = settledMinimum();
    const QSize lacking(qMax(0, whole.width() - room.width()), qMax(0, whole.height() - room.height()));
    QSize smallest = whole;
    if (!lacking.isNull()) {
        for (PageScroll *scroll : scrolls)
            scroll->setShortfall(lacking);
        // The top bar scrolls across only; the pages give up the height.
        if (topScroll)
            topScroll->setShortfall(QSize(lacking.width(), 0));
        smallest = settledMinimum();
        // The top bar's scroll bar takes its height from the pages too.
        const QSize over(qMax(0, smallest.width() - room.width()), qMax(0, smallest.height() - room.height()));
        if (!over.isNull()) {
            for (PageScroll *scroll : scrolls)
                scroll->setShortfall(lacking + over);
            smallest = settledMinimum();
        }
    }

    if (!sized && available.isValid()) {
        sized = true;
        // The size it was given (the form's, unless its maker chose another) within the room.
        window->resize(window->size().boundedTo(room).expandedTo(smallest));
    } else if (available.isValid() && (window->width() > room.width() || window->height() > room.height())) {
        window->resize(window->size().boundedTo(room).expandedTo(smallest));
    }
}

bool ScreenFit::pagesScroll() const
{
    for (const PageScroll *scroll : scrolls)
        if (!scroll->shortfall().isNull())
            return true;
    return false;
}

void ScreenFit::refitLater()
{
    if (refitPending)
        return;
    refitPending = true;
    QTimer::singleShot(0, this, [this] {
        refitPending = false;
        fitTo(availableArea());
    });
}

bool ScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window) {
        switch (event->type()) {
        case QEvent::Show:
            if (!sized)
                fitTo(availableArea());
            break;
        case QEvent::ScreenChangeInternal:
            refitLater();
            break;
        case QEvent::LanguageChange:
            // The texts' sizes change once the window has taken them in.
            if (sized)
                refitLater();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
