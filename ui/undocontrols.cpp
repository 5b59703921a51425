// SPDX-License-Identifier: MIT
// Undo and redo of what was sent to the unit.
#include "ui/undocontrols.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPushButton>

#include "ui/unitrecord.h"
#include "widgets/arrowicon.h"
#include "widgets/keysteps.h"

UndoControls::UndoControls(UnitRecord &record, QPushButton *undo, QPushButton *redo, QWidget *window)
    : QObject(window), record(record), undoButton(undo), redoButton(redo)
{
    auto *undoAction = new QAction(window);
    undoAction->setObjectName(QStringLiteral("actionUndo"));
    undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    auto *redoAction = new QAction(window);
    redoAction->setObjectName(QStringLiteral("actionRedo"));
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    window->addAction(undoAction);
    window->addAction(redoAction);
    // Arrows, not words: the top bar has room for them in every language.
    undoButton->setIcon(arrowIcon(false));
    redoButton->setIcon(arrowIcon(true));
    // The buttons are enabled exactly when a step may be taken, so both paths ask them.
    connect(undoAction, &QAction::triggered, undoButton, &QPushButton::click);
    connect(redoAction, &QAction::triggered, redoButton, &QPushButton::click);
    connect(undoButton, &QPushButton::clicked, &record, &UnitRecord::undo);
    connect(redoButton, &QPushButton::clicked, &record, &UnitRecord::redo);
    connect(&record, &UnitRecord::stateChanged, this, &UndoControls::updateEnabled);
    updateEnabled();
}

void UndoControls::watchDrags(QWidget *editingWidget)
{
    editingWidget->installEventFilter(this);
}

bool UndoControls::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            break;
        endKeyRun();
        dragging = event->type() == QEvent::MouseButtonPress;
        if (dragging)
            record.beginGesture();
        else
            record.endGesture();
        break;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: {
        // Every key press is first offered as a shortcut; a step key is no
        // shortcut and comes on as the press that moves.
        const bool step = bool(KeySteps::moveOf(static_cast<QKeyEvent *>(event)));
        if (!step)
            endKeyRun();
        else if (event->type() == QEvent::KeyPress && keyRun != watched && !dragging) {
            endKeyRun();
            record.beginGesture();
            keyRun = watched;
        }
        break;
    }
    case QEvent::FocusOut:
        endKeyRun();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void UndoControls::endKeyRun()
{
    if (!keyRun)
        return;
    keyRun = nullptr;
    record.endGesture();
}

void UndoControls::updateEnabled()
{
    undoButton->setEnabled(record.canUndo());
    redoButton->setEnabled(record.canRedo());
}
