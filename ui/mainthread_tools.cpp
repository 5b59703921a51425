// SPDX-License-Identifier: MIT
// Guided calibration, undo and redo of what was sent to the unit, and the factory reset.
#include "ui/mainthread.h"

#include <QAction>
#include <QKeySequence>
#include <QMessageBox>
#include <QMouseEvent>
#include <QUndoStack>

#include "ui/calibrationdialog.h"
#include "ui/recordcommand.h"
#include "widgets/arrowicon.h"
#include "ui_mainthread.h"

void MainThread::setUpTools()
{
    calibrationCaptureMs = CalibrationDialog::DefaultCaptureMs;
    undoStack = new QUndoStack(this);
    connect(undoStack, &QUndoStack::indexChanged, this, &MainThread::updateUndoEnabled);

    // Window-wide, so the keys work whichever control has the focus.
    auto *undoAction = new QAction(this);
    undoAction->setObjectName(QStringLiteral("actionUndo"));
    undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    auto *redoAction = new QAction(this);
    redoAction->setObjectName(QStringLiteral("actionRedo"));
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    addAction(undoAction);
    addAction(redoAction);
    // Arrows, not words: the top bar has room for them in every language.
    ui->pushButton_undo->setIcon(arrowIcon(false));
    ui->pushButton_redo->setIcon(arrowIcon(true));
    // The buttons are enabled exactly when a step may be taken, so both paths ask them.
    connect(undoAction, &QAction::triggered, ui->pushButton_undo, &QPushButton::click);
    connect(redoAction, &QAction::triggered, ui->pushButton_redo, &QPushButton::click);
    connect(ui->pushButton_undo, &QPushButton::clicked, undoStack, &QUndoStack::undo);
    connect(ui->pushButton_redo, &QPushButton::clicked, undoStack, &QUndoStack::redo);

    connect(ui->pushButton_reset, &QPushButton::clicked, this, &MainThread::confirmFactoryReset);
    for (size_t i = 0; i < axes.size(); ++i) {
        const Axis axis = static_cast<Axis>(i);
        connect(axes[i].calibrateButton, &QPushButton::clicked, this, [this, axis] { calibrate(axis); });
    }

    // A drag sends on every mouse move; the sends between press and release
    // are one change for undo.
    for (const AxisControls &a : axes)
        a.axis->installEventFilter(this);
    ui->widget_shape->installEventFilter(this);
}

void MainThread::setCalibrationCaptureTime(int milliseconds)
{
    calibrationCaptureMs = milliseconds;
}

bool MainThread::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        gesture = ++gestureCount;
    else if (event->type() == QEvent::MouseButtonRelease
             && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        gesture = 0;
    return QMainWindow::eventFilter(watched, event);
}

bool MainThread::editingEnabled() const
{
    return device_connected && config_arrived;
}

void MainThread::sendRecord()
{
    const config_report_ before = unit_config;
    emitRecord();
    // A send that changes nothing (a click beside the pins) is no step to undo.
    if (equalButSequenceAndCrc(before, unit_config))
        return;
    undoStack->push(new RecordCommand(before, unit_config, gesture,
                                      [this](const config_report_ &record) { showAndSend(record); }));
}

void MainThread::showAndSend(const config_report_ &record)
{
    ui_config = record;
    refreshAllConfigs();
    emitRecord();
}

void MainThread::emitRecord()
{
    emit putConfigPacket(ui_config);
    unit_config = ui_config;
    // A new change: the notice was about the one before.
    if (unit_notice == UnitNotice::ChangeNotConfirmed) {
        unit_notice = UnitNotice::None;
        showStatusText();
    }
}

void MainThread::forgetHistory()
{
    undoStack->clear();
    updateUndoEnabled();
}

void MainThread::updateUndoEnabled()
{
    const bool enabled = editingEnabled();
    ui->pushButton_undo->setEnabled(enabled && undoStack->canUndo());
    ui->pushButton_redo->setEnabled(enabled && undoStack->canRedo());
}

void MainThread::showPins(const AxisControls &a, quint16 low, quint16 high)
{
    a.axis->setLowPin(low);
    a.axis->setHighPin(high);
    // A low pin at or above the old high pin was held below that old pin;
    // now that the high pin stands where it belongs, place the low pin again.
    a.axis->setLowPin(low);
}

void MainThread::calibrate(Axis axis)
{
    if (!editingEnabled() || calibration)
        return;
    const AxisControls &a = axes[axis];
    const quint16 oldLow = a.axis->lowPin();
    const quint16 oldHigh = a.axis->highPin();

    auto *dialog = new CalibrationDialog(pedalName(axis), calibrationCaptureMs, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    calibration = dialog;
    calibratedAxis = axis;
    // The pins follow the capture, so the bars behind the dialog show what it would set.
    connect(dialog, &CalibrationDialog::pinsProposed, this,
            [this, axis](quint16 low, quint16 high) { showPins(axes[axis], low, high); });
    connect(dialog, &QDialog::rejected, this,
            [this, axis, oldLow, oldHigh] { showPins(axes[axis], oldLow, oldHigh); });
    connect(dialog, &QDialog::accepted, this, [this, axis, dialog, oldLow, oldHigh] {
        const CalibratedPins pins = dialog->result();
        if (!pins.accepted) {
            showPins(axes[axis], oldLow, oldHigh);
            return;
        }
        showPins(axes[axis], pins.low, pins.high);
        configChanged();
    });
    dialog->open();
}

void MainThread::closeCalibration()
{
    // What the capture was for is gone: the pins go back and nothing is sent.
    if (calibration)
        calibration->reject();
}

void MainThread::confirmFactoryReset()
{
    if (!editingEnabled())
        return;
    auto *box = new QMessageBox(QMessageBox::Question, tr("Заводские настройки"),
                                tr("Вернуть педали к заводским настройкам? Пределы, кривые, сглаживание и "
                                   "профили педалей будут заменены. Это действие можно отменить."),
                                QMessageBox::NoButton, this);
    box->setObjectName(QStringLiteral("factoryResetQuestion"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *reset = box->addButton(tr("Сбросить"), QMessageBox::AcceptRole);
    reset->setObjectName(QStringLiteral("pushButton_reset_confirm"));
    QPushButton *keep = box->addButton(tr("Отмена"), QMessageBox::RejectRole);
    keep->setObjectName(QStringLiteral("pushButton_reset_cancel"));
    box->setDefaultButton(keep);
    box->setEscapeButton(keep);
    connect(box, &QMessageBox::buttonClicked, this, [this, reset](QAbstractButton *clicked) {
        if (clicked == reset)
            factoryReset();
    });
    box->open();
}

void MainThread::factoryReset()
{
    // The unit may have gone while the question was open.
    if (!editingEnabled())
        return;
    fillFactoryConfig(ui_config);
    refreshAllConfigs();
    sendRecord();
}
