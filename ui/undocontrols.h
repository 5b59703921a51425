// SPDX-License-Identifier: MIT
#pragma once
// Undo and redo of what was sent to the unit: the arrow buttons, their keys,
// and the mouse drags that make one step each.

#include <QObject>

class QPushButton;
class QWidget;
class UnitRecord;

class UndoControls : public QObject {
    Q_OBJECT
public:
    // The keys work window-wide, whichever control has the focus.
    UndoControls(UnitRecord &record, QPushButton *undo, QPushButton *redo, QWidget *window);
    // The sends between a press and a release over this widget are one step.
    void watchDrags(QWidget *editingWidget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateEnabled();

    UnitRecord &record;
    QPushButton *undoButton;
    QPushButton *redoButton;
};
