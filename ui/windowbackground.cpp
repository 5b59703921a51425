// SPDX-License-Identifier: MIT
// The window's background filled once under the dark sheet.
#include "ui/windowbackground.h"

#include <QEvent>
#include <QMainWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>

WindowBackground::WindowBackground(QMainWindow *window, QStackedWidget *stack) : QObject(window), stack(stack)
{
    dropSheetFill(window);
    // The stack's rim rounds off the tab frame's inner corners; within it,
    // where the page lies, the stack filled the window's colour over the
    // window's own fill.
    stack->setAttribute(Qt::WA_NoSystemBackground);
    stack->installEventFilter(this);
}

void WindowBackground::dropSheetFill(QWidget *widget)
{
    // The window's own fill (its palette, which the sheet sets to the same
    // colour) stays: it is what a window is painted on first.
    widget->setAttribute(Qt::WA_StyledBackground, false);
}

bool WindowBackground::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == stack && event->type() == QEvent::Paint) {
        QRegion rim = static_cast<QPaintEvent *>(event)->region();
        if (const QWidget *page = stack->currentWidget())
            rim -= page->geometry();
        if (!rim.isEmpty()) {
            // What Qt paints for a styled background, less the page's area.
            QPainter painter(stack);
            painter.setClipRegion(rim);
            QStyleOption option;
            option.initFrom(stack);
            stack->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, stack);
        }
    }
    return QObject::eventFilter(watched, event);
}
