// SPDX-License-Identifier: MIT
// The live display: output and sensor values, the connection state, the status line.
#include "ui/mainthread.h"

#include <QStatusBar>

#include "device/protocol.h"
#include "ui/calibrationdialog.h"
#include "ui_mainthread.h"

namespace {
const int AppVersionMajor = 1;
const int AppVersionMinor = 2;

// Both live packets carry three 16-bit values, gas first, from these bytes on.
constexpr int GamepadValuesAt = 1;
constexpr int SensorValuesAt = 2;
}

void MainThread::getGamepadPacket(GamepadPacket buff)
{
    const uint8_t *b = buff.bytes.data();
    if (b[0] != REPORT_GAMEPAD)
        return;
    bool changed = false;
    for (size_t i = 0; i < axes.size(); ++i) {
        const uint16_t value = le16(b + GamepadValuesAt + 2 * i);
        axes[i].axis->setOutputValue(value);
        changed |= value != live_output[i];
        live_output[i] = value;
    }
    if (changed)
        noteLiveChange();
}

void MainThread::setSensorsValue(SensorPacket buff)
{
    const uint8_t *b = buff.bytes.data();
    if (b[0] != REPORT_DEVICE || b[1] != DEV_SENSORS)
        return;
    bool changed = false;
    std::array<uint16_t, AxisCount> sensors;
    for (size_t i = 0; i < axes.size(); ++i) {
        sensors[i] = le16(b + SensorValuesAt + 2 * i);
        axes[i].axis->setSensorValue(sensors[i]);
        if (calibration && calibratedAxis == i)
            calibration->addSample(sensors[i]);
        changed |= sensors[i] != live_sensor[i];
    }
    live_sensor = sensors;
    if (changed)
        noteLiveChange();
    notePresence(sensors);
}

void MainThread::showConnectDeviceInfo(bool connected)
{
    // Every open may have found another unit (a second set still plugged in),
    // so nothing is edited until this connection's own record has arrived.
    if (connected)
        config_arrived = false;
    if (connected != device_connected) {
        device_connected = connected;
        config_arrived = false;
        unit_notice = UnitNotice::None;
        presence_reference_set = false;
        closeCalibration();
        forgetHistory();
        if (!connected) {
            empty_config();
            refreshAllConfigs();
        }
        showStatePicture();
        updateCurveUsers();
    }

    updateControlsEnabled();

    // A caller that reports only yes or no (or a worker that skipped the
    // state) still gets a notice that matches.
    if (connected)
        connection_state = ConnectionState::Connected;
    else if (connection_state == ConnectionState::Connected)
        connection_state = ConnectionState::Absent;
    showConnectionNotice();

    if (connected && ui_config.clutch_enabled != 0)
        ui->checkBox_clutch->setCheckState(Qt::Checked);
    showStatusText();
}

void MainThread::showStatusText()
{
    QString text = tr("App version: ") + QString::number(AppVersionMajor) + QStringLiteral(".")
                   + QString::number(AppVersionMinor);
    if (device_connected)
        text += tr("  <-->  FW version: 1.") + QString::number(ui_config.fw_minor);
    if (device_connected && unit_notice == UnitNotice::ConfigUnreadable)
        text += QStringLiteral("  <-->  ") + tr("Не удалось прочитать конфигурацию педалей: переподключите их");
    if (device_connected && unit_notice == UnitNotice::ChangeNotConfirmed)
        text += QStringLiteral("  <-->  ") + tr("Педали не подтвердили изменение");
    ui->statusBar->showMessage(text, 0);
}

void MainThread::showConfigUnreadable()
{
    // Nothing the window holds is known to be the unit's record now.
    config_arrived = false;
    empty_config();
    refreshAllConfigs();
    updateControlsEnabled();
    unit_notice = UnitNotice::ConfigUnreadable;
    showStatusText();
}

void MainThread::showChangeNotConfirmed()
{
    // The unit's record follows through gotConfig.
    unit_notice = UnitNotice::ChangeNotConfirmed;
    showStatusText();
}

void MainThread::updateControlsEnabled()
{
    // Until the unit's record is in, the window holds the empty record: an
    // edit (or a save) then would write all-zero curves over the unit's own.
    const bool enabled = device_connected && config_arrived;
    QWidget *const controls[] = {
        ui->widget_shape,      ui->comboBox_CurrProfile, ui->checkBox_clutch,
        ui->pushButton_exp1,   ui->pushButton_exp2,      ui->pushButton_arctg,
        ui->pushButton_tg,     ui->pushButton_Linear,    ui->pushButton_inverse,
        ui->pushButton_save,   ui->pushButton_load,      ui->pushButton_reset,
    };
    for (QWidget *control : controls)
        control->setEnabled(enabled);
    for (CurveEditor *preview : previews)
        preview->setEnabled(enabled);
    for (const AxisControls &a : axes) {
        a.axis->setEnabled(enabled);
        a.profileBox->setEnabled(enabled);
        for (QPushButton *button : a.smoothingButtons)
            button->setEnabled(enabled);
        a.calibrateButton->setEnabled(enabled);
    }
    updateUndoEnabled();
}
