// SPDX-License-Identifier: MIT
#pragma once
// Undo and redo of what was sent to the unit: the arrow buttons, their keys,
// and the mouse drags and key runs that make one step each.

#include <QObject>

class QPushButton;
class QWidget;
class UnitRecord;

class UndoControls : public QObject {
    Q_OBJECT
public:
    // The keys work window-wide, whichever control has the focus.
    UndoControls(UnitRecord &record, QPushButton *undo, QPushButton *redo, QWidget *window);
    // The sends between a press and a release over this widget are one step,
    // and so are those of a run of its step keys (arrows, Page Up/Down,
    // Home/End) with nothing else in between: another key, a click or the
    // focus leaving ends the run.
    void watchDrags(QWidget *editingWidget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateEnabled();
    void endKeyRun();

    UnitRecord &record;
    QPushButton *undoButton;
    QPushButton *redoButton;
    QObject *keyRun = nullptr; // the widget whose step keys make the step under way
    bool dragging = false;
};
