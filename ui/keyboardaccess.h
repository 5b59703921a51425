// SPDX-License-Identifier: MIT
// The window from the keyboard: Ctrl+S and Ctrl+O, the tab order, and no stops on what shows nothing.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

class QMainWindow;
namespace Ui {
class MainThread;
}

class KeyboardAccess : public QObject {
    Q_OBJECT
public:
    // The save and load keys press their buttons, so they work exactly when
    // the buttons are enabled. Tab follows the screen: the top bar, the tabs,
    // then the page shown (on the calibration page one pedal column after
    // another, left to right; on the shaping page top to bottom; on the trace
    // page the switch and Pause, then the pedals' rows).
    KeyboardAccess(Ui::MainThread &form, QMainWindow *window);

    // A page built outside the form: its stops, in reading order, after the
    // pages before it.
    void addPage(const std::vector<QWidget *> &stops);

public slots:
    // Again, once widgets were moved into other parents (scroll areas): a
    // move puts them at the end of the chain.
    void applyTabOrder();

private:
    std::vector<QPointer<QWidget>> order;
};
