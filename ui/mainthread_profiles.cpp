// SPDX-License-Identifier: MIT
// Profiles, smoothing and presets: the edited profile, its preview, the smoothing and preset buttons.
#include "ui/mainthread.h"

#include "ui_mainthread.h"

// Moves curves between the editor, the previews and the record for the profile being edited.
// Choosing a profile loads its stored curve into the editor, while a preset goes into the editor
// first and update_ro_shapes() carries the knots on into the record and the matching preview.
// Smoothing and preset clicks both end in configChanged(), which gathers the widgets and sends the
// record.
void MainThread::update_ro_shapes()
{
    uint16_t *curve = profileCurve(ui_config, current_profile);
    // An index of -1 is held as 255 in the uint8_t, and the bound stops it before previews is
    // indexed.
    if (!curve || current_profile >= previews.size())
        return;
    ui->widget_shape->getKnobs(curve, CURVE_KNOTS);
    previews[current_profile]->setKnobs(curve, CURVE_KNOTS);
}

void MainThread::current_profile_changed(int current_profile)
{
    this->current_profile = static_cast<uint8_t>(current_profile);
    if (const uint16_t *curve = profileCurve(ui_config, this->current_profile))
        ui->widget_shape->setKnobs(curve, CURVE_KNOTS);
    // The editor's markers depend on which profile is being edited.
    updateCurveUsers();
}

void MainThread::selectProfile(uint8_t profile)
{
    // setCurrentIndex() signals only when the index differs, so this direct call reloads the
    // editor even if the box already shows the profile.
    current_profile_changed(profile);
    ui->comboBox_CurrProfile->setCurrentIndex(current_profile);
}

void MainThread::widget_ro_1_clicked() { selectProfile(0); }
void MainThread::widget_ro_2_clicked() { selectProfile(1); }
void MainThread::widget_ro_3_clicked() { selectProfile(2); }

void MainThread::smoothingClicked(Axis axis, uint8_t level)
{
    // The buttons are checkable but not exclusive: the clicked one has already
    // toggled itself, so only its two neighbours are cleared.
    const auto &buttons = axes[axis].smoothingButtons;
    // For level 1 this clears 0 and 2; setChecked() emits no clicked(), so the slots are not
    // re-entered.
    for (size_t other = 0; other < buttons.size(); ++other) {
        if (other != level)
            buttons[other]->setChecked(false);
    }
    configChanged();
}

void MainThread::on_pushButton_cl_ns_clicked() { smoothingClicked(Clutch, 0); }
void MainThread::on_pushButton_cl_ls_clicked() { smoothingClicked(Clutch, 1); }
void MainThread::on_pushButton_cl_hs_clicked() { smoothingClicked(Clutch, 2); }
void MainThread::on_pushButton_br_ns_clicked() { smoothingClicked(Brake, 0); }
void MainThread::on_pushButton_br_ls_clicked() { smoothingClicked(Brake, 1); }
void MainThread::on_pushButton_br_hs_clicked() { smoothingClicked(Brake, 2); }
void MainThread::on_pushButton_gs_ns_clicked() { smoothingClicked(Gas, 0); }
void MainThread::on_pushButton_gs_ls_clicked() { smoothingClicked(Gas, 1); }
void MainThread::on_pushButton_gs_hs_clicked() { smoothingClicked(Gas, 2); }

void MainThread::applyPreset(CurvePreset preset)
{
    ui->widget_shape->setKnobs(curve_presets[preset], CURVE_KNOTS);
    // setKnobs emits no knob_moved(), so the preview and the record are
    // brought along by hand.
    update_ro_shapes();
    // Has to follow update_ro_shapes(): gatherAllConfig() reads the curves from the previews and
    // would otherwise send the old one.
    configChanged();
}

void MainThread::on_pushButton_Linear_clicked() { applyPreset(PresetLinear); }
void MainThread::on_pushButton_exp1_clicked() { applyPreset(PresetExp1); }
void MainThread::on_pushButton_exp2_clicked() { applyPreset(PresetExp2); }
void MainThread::on_pushButton_arctg_clicked() { applyPreset(PresetArctg); }
void MainThread::on_pushButton_tg_clicked() { applyPreset(PresetTg); }
void MainThread::on_pushButton_inverse_clicked() { applyPreset(PresetInverse); }
