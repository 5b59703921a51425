// SPDX-License-Identifier: MIT
#pragma once
// The window on its screen: it starts at the form's size within the screen's
// free area, and where even its smallest size would not fit there, its pages
// (and its top bar, across) scroll instead of the window reaching past the screen.

#include <QObject>
#include <QRect>
#include <QSize>

#include <vector>

class PageScroll;
class QBoxLayout;
class QMainWindow;
class QTabWidget;

class ScreenFit : public QObject {
    Q_OBJECT
public:
    // Puts each page's contents into a scroll area (once the window is about
    // to be shown) that scrolls only where the screen is too small for them.
    // Fits the window to its screen when it is first shown, and again when it moves to another screen or its
    // contents change size (another language).
    // The top bar above the pages scrolls across in the same way.
    ScreenFit(QMainWindow *window, QTabWidget *pages, QBoxLayout *topBar = nullptr);

    // Fits the window to a screen's free area (the frame included): the
    // first call also sets its size, the one it has (the form's) within that area.
    void fitTo(const QRect &available);
    // Whether a page may be smaller than its contents (the screen has too little room for them).
    bool pagesScroll() const;
    // The screen's free area the window takes its room from (the test's, if set).
    QRect availableArea() const;

    // Lets tests play a screen of another size; an empty rectangle restores the window's own.
    static void overrideAvailableArea(const QRect &area);

signals:
    // The pages' and the top bar's widgets were moved into scroll areas.
    void contentsWrapped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSize frameExtent() const;
    QSize settledMinimum();
    void wrapPages();
    void wrapTopBar();
    void refitLater();

    QMainWindow *window;
    QTabWidget *pages;
    QBoxLayout *topBar;
    std::vector<PageScroll *> scrolls;
    PageScroll *topScroll = nullptr;
    bool wrapped = false;
    bool sized = false;
    bool refitPending = false;
};
