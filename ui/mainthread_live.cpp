#include "ui/mainthread.h"

#include <QStatusBar>

#include "device/protocol.h"
#include "ui_mainthread.h"

namespace {
const int AppVersionMajor = 1;
const int AppVersionMinor = 2;
}

void MainThread::getGamepadPacket(GamepadPacket buff)
{
    const uint8_t *b = buff.bytes.data();
    if (b[0] != REPORT_GAMEPAD)
        return;
    ui->widget_axis_gas->setOutputValue(le16(b + 1));
    ui->widget_axis_brake->setOutputValue(le16(b + 3));
    ui->widget_axis_clutch->setOutputValue(le16(b + 5));
}

void MainThread::setSensorsValue(SensorPacket buff)
{
    const uint8_t *b = buff.bytes.data();
    if (b[0] != REPORT_DEVICE || b[1] != DEV_SENSORS)
        return;
    ui->widget_axis_gas->setSensorValue(le16(b + 2));
    ui->widget_axis_brake->setSensorValue(le16(b + 4));
    ui->widget_axis_clutch->setSensorValue(le16(b + 6));
}

void MainThread::showConnectDeviceInfo(bool connected)
{
    if (connected != device_connected) {
        device_connected = connected;
        // Whatever the window holds now is not this connection's record.
        config_arrived = false;
        if (!connected) {
            empty_config();
            refreshAllConfigs();
        }
        showStatePicture();
    }

    updateControlsEnabled();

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
    ui->statusBar->showMessage(text, 0);
}

void MainThread::updateControlsEnabled()
{
    // Until the unit's record is in, the window holds the empty record: an
    // edit (or a save) then would write all-zero curves over the unit's own.
    const bool enabled = device_connected && config_arrived;
    QWidget *const controls[] = {
        ui->widget_ro_1,           ui->widget_ro_2,           ui->widget_ro_3,
        ui->widget_shape,          ui->widget_axis_gas,       ui->widget_axis_brake,
        ui->widget_axis_clutch,    ui->comboBox_gas_profile,  ui->comboBox_brake_profile,
        ui->comboBox_clutch_profile, ui->comboBox_CurrProfile, ui->checkBox_clutch,
        ui->pushButton_exp1,       ui->pushButton_exp2,       ui->pushButton_arctg,
        ui->pushButton_tg,         ui->pushButton_Linear,     ui->pushButton_inverse,
        ui->pushButton_cl_hs,      ui->pushButton_cl_ns,      ui->pushButton_cl_ls,
        ui->pushButton_br_hs,      ui->pushButton_br_ns,      ui->pushButton_br_ls,
        ui->pushButton_gs_hs,      ui->pushButton_gs_ns,      ui->pushButton_gs_ls,
        ui->pushButton_save,       ui->pushButton_load,
    };
    for (QWidget *control : controls)
        control->setEnabled(enabled);
}
