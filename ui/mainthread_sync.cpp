#include "ui/mainthread.h"

#include <array>

#include "ui_mainthread.h"

namespace {
constexpr quint8 KnotCount = CURVE_KNOTS;

// The last checked button of the three wins; none checked keeps the level.
void gatherSmoothing(uint8_t &level, const QPushButton *none, const QPushButton *light, const QPushButton *strong)
{
    if (none->isChecked())
        level = 0;
    if (light->isChecked())
        level = 1;
    if (strong->isChecked())
        level = 2;
}

void showSmoothing(uint8_t level, QPushButton *none, QPushButton *light, QPushButton *strong)
{
    // A level the unit does not know checks nothing.
    QPushButton *const buttons[] = {none, light, strong};
    if (level < 3)
        buttons[level]->setChecked(true);
}
}

void MainThread::gatherAllConfig()
{
    ui_config.report_id = 3;
    ui_config.block_no = 1;
    ui_config.report_id_2 = 3;
    ui_config.block_no_2 = 2;
    ui_config.report_id_3 = 3;
    ui_config.block_no_3 = 3;

    ui_config.gas_low = ui->widget_axis_gas->lowPin();
    ui_config.brake_low = ui->widget_axis_brake->lowPin();
    ui_config.clutch_low = ui->widget_axis_clutch->lowPin();
    ui_config.gas_high = ui->widget_axis_gas->highPin();
    ui_config.brake_high = ui->widget_axis_brake->highPin();
    ui_config.clutch_high = ui->widget_axis_clutch->highPin();

    // The previews, not the editor, hold the curves on the way out.
    ui->widget_ro_1->getKnobs(ui_config.curve_1, KnotCount);
    ui->widget_ro_2->getKnobs(ui_config.curve_2, KnotCount);
    ui->widget_ro_3->getKnobs(ui_config.curve_3, KnotCount);

    ui_config.gas_profile = static_cast<uint8_t>(ui->comboBox_gas_profile->currentIndex());
    ui_config.brake_profile = static_cast<uint8_t>(ui->comboBox_brake_profile->currentIndex());
    ui_config.clutch_profile = static_cast<uint8_t>(ui->comboBox_clutch_profile->currentIndex());

    gatherSmoothing(ui_config.gas_smoothing, ui->pushButton_gs_ns, ui->pushButton_gs_ls, ui->pushButton_gs_hs);
    gatherSmoothing(ui_config.brake_smoothing, ui->pushButton_br_ns, ui->pushButton_br_ls, ui->pushButton_br_hs);
    gatherSmoothing(ui_config.clutch_smoothing, ui->pushButton_cl_ns, ui->pushButton_cl_ls, ui->pushButton_cl_hs);

    ui_config.clutch_enabled = ui->checkBox_clutch->checkState() == Qt::Checked ? 1 : 0;
}

void MainThread::configChanged()
{
    gatherAllConfig();
    emit putConfigPacket(ui_config);
}

void MainThread::refreshAllConfigs()
{
    // Blocked so that showing the record never comes back as an edit.
    QObject *const blocked[] = {
        ui->widget_axis_gas,   ui->widget_axis_brake, ui->widget_axis_clutch,   ui->widget_ro_1,
        ui->widget_ro_2,       ui->widget_ro_3,       ui->widget_shape,         ui->comboBox_gas_profile,
        ui->comboBox_brake_profile, ui->comboBox_clutch_profile, ui->checkBox_clutch, ui->pushButton_gs_ns,
        ui->pushButton_gs_ls,  ui->pushButton_gs_hs,  ui->pushButton_br_ns,     ui->pushButton_br_ls,
        ui->pushButton_br_hs,  ui->pushButton_cl_ns,  ui->pushButton_cl_ls,     ui->pushButton_cl_hs,
    };
    constexpr size_t count = sizeof blocked / sizeof blocked[0];
    std::array<bool, count> wasBlocked{};
    for (size_t i = 0; i < count; ++i) {
        if (blocked[i])
            wasBlocked[i] = blocked[i]->blockSignals(true);
    }

    ui->widget_axis_gas->setLowPin(ui_config.gas_low);
    ui->widget_axis_brake->setLowPin(ui_config.brake_low);
    ui->widget_axis_clutch->setLowPin(ui_config.clutch_low);
    ui->widget_axis_gas->setHighPin(ui_config.gas_high);
    ui->widget_axis_brake->setHighPin(ui_config.brake_high);
    ui->widget_axis_clutch->setHighPin(ui_config.clutch_high);
    // A low pin at or above the old high pin was held below that old pin; now
    // that the high pins stand where they belong, place the low pins again.
    ui->widget_axis_gas->setLowPin(ui_config.gas_low);
    ui->widget_axis_brake->setLowPin(ui_config.brake_low);
    ui->widget_axis_clutch->setLowPin(ui_config.clutch_low);

    ui->widget_ro_1->setKnobs(ui_config.curve_1, KnotCount);
    ui->widget_ro_2->setKnobs(ui_config.curve_2, KnotCount);
    ui->widget_ro_3->setKnobs(ui_config.curve_3, KnotCount);
    // The editor shows the profile being edited: the next knob drag is stored
    // into current_profile's curve, so it must start from that curve.
    const uint16_t *edited = profileCurve(ui_config, current_profile);
    if (!edited)
        edited = ui_config.curve_1;
    ui->widget_shape->setKnobs(edited, KnotCount);

    ui->comboBox_gas_profile->setCurrentIndex(ui_config.gas_profile);
    ui->comboBox_brake_profile->setCurrentIndex(ui_config.brake_profile);
    ui->comboBox_clutch_profile->setCurrentIndex(ui_config.clutch_profile);

    QPushButton *const smoothing[] = {
        ui->pushButton_gs_ns, ui->pushButton_gs_ls, ui->pushButton_gs_hs,
        ui->pushButton_br_ns, ui->pushButton_br_ls, ui->pushButton_br_hs,
        ui->pushButton_cl_ns, ui->pushButton_cl_ls, ui->pushButton_cl_hs,
    };
    for (QPushButton *button : smoothing)
        button->setChecked(false);
    showSmoothing(ui_config.gas_smoothing, ui->pushButton_gs_ns, ui->pushButton_gs_ls, ui->pushButton_gs_hs);
    showSmoothing(ui_config.brake_smoothing, ui->pushButton_br_ns, ui->pushButton_br_ls, ui->pushButton_br_hs);
    showSmoothing(ui_config.clutch_smoothing, ui->pushButton_cl_ns, ui->pushButton_cl_ls, ui->pushButton_cl_hs);

    ui->checkBox_clutch->setCheckState(ui_config.clutch_enabled == 1 ? Qt::Checked : Qt::Unchecked);

    for (size_t i = count; i-- > 0;) {
        if (blocked[i])
            blocked[i]->blockSignals(wasBlocked[i]);
    }
}

void MainThread::SetNewConfig(config_report_ config_buff)
{
    ui_config = config_buff;
    refreshAllConfigs();
    config_arrived = true;
    updateControlsEnabled();
    // The status text was composed at connection time from the empty record.
    if (device_connected)
        showStatusText();
}

void MainThread::empty_config()
{
    fillEmptyConfig(ui_config);
}
