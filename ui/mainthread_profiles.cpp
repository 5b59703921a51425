#include "ui/mainthread.h"

#include "ui_mainthread.h"

namespace {
constexpr quint8 KnotCount = CURVE_KNOTS;

CurveEditor *profilePreview(Ui::MainThread *ui, uint8_t profile)
{
    switch (profile) {
    case 0: return ui->widget_ro_1;
    case 1: return ui->widget_ro_2;
    case 2: return ui->widget_ro_3;
    default: return nullptr;
    }
}
}

void MainThread::update_ro_shapes()
{
    uint16_t *curve = profileCurve(ui_config, current_profile);
    CurveEditor *preview = profilePreview(ui, current_profile);
    if (!curve || !preview)
        return;
    ui->widget_shape->getKnobs(curve, KnotCount);
    preview->setKnobs(curve, KnotCount);
}

void MainThread::current_profile_changed(int current_profile)
{
    this->current_profile = static_cast<uint8_t>(current_profile);
    if (const uint16_t *curve = profileCurve(ui_config, this->current_profile))
        ui->widget_shape->setKnobs(curve, KnotCount);
}

void MainThread::widget_ro_1_clicked()
{
    current_profile_changed(0);
    ui->comboBox_CurrProfile->setCurrentIndex(current_profile);
}

void MainThread::widget_ro_2_clicked()
{
    current_profile_changed(1);
    ui->comboBox_CurrProfile->setCurrentIndex(current_profile);
}

void MainThread::widget_ro_3_clicked()
{
    current_profile_changed(2);
    ui->comboBox_CurrProfile->setCurrentIndex(current_profile);
}

// The buttons are checkable but not exclusive: the clicked one has already
// toggled itself, so each slot only clears its two neighbours.

void MainThread::on_pushButton_cl_ns_clicked()
{
    ui->pushButton_cl_ls->setChecked(false);
    ui->pushButton_cl_hs->setChecked(false);
    configChanged();
}

void MainThread::on_pushButton_cl_ls_clicked()
{
    ui->pushButton_cl_ns->setChecked(false);
    ui->pushButton_cl_hs->setChecked(false);
    configChanged();
}

void MainThread::on_pushButton_cl_hs_clicked()
{
    ui->pushButton_cl_ls->setChecked(false);
    ui->pushButton_cl_ns->setChecked(false);
    configChanged();
}

void MainThread::on_pushButton_br_ns_clicked()
{
    ui->pushButton_br_ls->setChecked(false);
    ui->pushButton_br_hs->setChecked(false);
    configChanged();
}

void MainThread::on_pushButton_br_ls_clicked()
{
    ui->pushButton_br_hs->setChecked(false);
    ui->pushButton_br_ns->setChecked(false);
    configChanged();
}

void MainThread::on_pushButton_br_hs_clicked()
{
    ui->pushButton_br_ls->setChecked(false);
    ui->pushButton_br_ns->setChecked(false);
    configChanged();
}

void MainThread::on_pushButton_gs_ns_clicked()
{
    ui->pushButton_gs_ls->setChecked(false);
    ui->pushButton_gs_hs->setChecked(false);
    configChanged();
}

void MainThread::on_pushButton_gs_ls_clicked()
{
    ui->pushButton_gs_ns->setChecked(false);
    ui->pushButton_gs_hs->setChecked(false);
    configChanged();
}

void MainThread::on_pushButton_gs_hs_clicked()
{
    ui->pushButton_gs_ls->setChecked(false);
    ui->pushButton_gs_ns->setChecked(false);
    configChanged();
}

// setKnobs emits no knob_moved(), so the preview and the record are brought
// along by hand.

void MainThread::on_pushButton_Linear_clicked()
{
    ui->widget_shape->setKnobs(curve_presets[PresetLinear], KnotCount);
    update_ro_shapes();
    configChanged();
}

void MainThread::on_pushButton_exp1_clicked()
{
    ui->widget_shape->setKnobs(curve_presets[PresetExp1], KnotCount);
    update_ro_shapes();
    configChanged();
}

void MainThread::on_pushButton_exp2_clicked()
{
    ui->widget_shape->setKnobs(curve_presets[PresetExp2], KnotCount);
    update_ro_shapes();
    configChanged();
}

void MainThread::on_pushButton_arctg_clicked()
{
    ui->widget_shape->setKnobs(curve_presets[PresetArctg], KnotCount);
    update_ro_shapes();
    configChanged();
}

void MainThread::on_pushButton_tg_clicked()
{
    ui->widget_shape->setKnobs(curve_presets[PresetTg], KnotCount);
    update_ro_shapes();
    configChanged();
}

void MainThread::on_pushButton_inverse_clicked()
{
    ui->widget_shape->setKnobs(curve_presets[PresetInverse], KnotCount);
    update_ro_shapes();
    configChanged();
}
