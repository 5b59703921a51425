// SPDX-License-Identifier: MIT
#pragma once
// Under the dark sheet, the window's background filled once: the widgets the
// sheet gives the window's own colour leave it to the window.

#include <QObject>

class QMainWindow;
class QStackedWidget;
class QWidget;

class WindowBackground : public QObject {
    Q_OBJECT
public:
    // The window fills with its palette only (the sheet's fill of the same
    // colour goes); `stack` fills only its rim round the page it shows.
    WindowBackground(QMainWindow *window, QStackedWidget *stack);

    // Takes the sheet's fill off a window (each polish puts it back).
    static void dropSheetFill(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStackedWidget *stack;
};
