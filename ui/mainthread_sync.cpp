// SPDX-License-Identifier: MIT
// Record and widgets: gathering the controls into the record, showing a record, adopting the unit's.
#include "ui/mainthread.h"

#include <QSignalBlocker>

#include <vector>

#include "ui_mainthread.h"

namespace {
using SmoothingButtons = std::array<QPushButton *, 3>;

// The last checked button of the three wins; none checked keeps the level.
void gatherSmoothing(uint8_t &level, const SmoothingButtons &buttons)
{
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->isChecked())
            level = static_cast<uint8_t>(i);
    }
}

void showSmoothing(uint8_t level, const SmoothingButtons &buttons)
{
    for (QPushButton *button : buttons)
        button->setChecked(false);
    // A level the unit does not know checks nothing.
    if (level < buttons.size())
        buttons[level]->setChecked(true);
}
}

void MainThread::gatherAllConfig()
{
    frameAsReadBack(ui_config);

    for (const AxisControls &a : axes) {
        ui_config.*a.low = a.axis->lowPin();
        ui_config.*a.high = a.axis->highPin();
        ui_config.*a.profile = static_cast<uint8_t>(a.profileBox->currentIndex());
        gatherSmoothing(ui_config.*a.smoothing, a.smoothingButtons);
    }

    // The previews, not the editor, hold the curves on the way out.
    for (uint8_t p = 0; p < previews.size(); ++p)
        previews[p]->getKnobs(profileCurve(ui_config, p), CURVE_KNOTS);

    ui_config.clutch_enabled = ui->checkBox_clutch->checkState() == Qt::Checked ? 1 : 0;
}

void MainThread::configChanged()
{
    gatherAllConfig();
    sendRecord();
    // A profile, the clutch switch or a pin may have changed.
    updateCurveUsers();
}

void MainThread::refreshAllConfigs()
{
    // Blocked so that showing the record never comes back as an edit.
    std::vector<QSignalBlocker> blockers;
    blockers.reserve(2 + previews.size() + axes.size() * 5);
    blockers.emplace_back(ui->widget_shape);
    blockers.emplace_back(ui->checkBox_clutch);
    for (CurveEditor *preview : previews)
        blockers.emplace_back(preview);
    for (const AxisControls &a : axes) {
        blockers.emplace_back(a.axis);
        blockers.emplace_back(a.profileBox);
        for (QPushButton *button : a.smoothingButtons)
            blockers.emplace_back(button);
    }

    for (const AxisControls &a : axes) {
        showPins(a, ui_config.*a.low, ui_config.*a.high);
        a.profileBox->setCurrentIndex(ui_config.*a.profile);
        showSmoothing(ui_config.*a.smoothing, a.smoothingButtons);
    }

    for (uint8_t p = 0; p < previews.size(); ++p)
        previews[p]->setKnobs(profileCurve(ui_config, p), CURVE_KNOTS);
    // The editor shows the profile being edited: the next knob drag is stored
    // into current_profile's curve, so it must start from that curve.
    const uint16_t *edited = profileCurve(ui_config, current_profile);
    if (!edited)
        edited = ui_config.curve_1;
    ui->widget_shape->setKnobs(edited, CURVE_KNOTS);

    ui->checkBox_clutch->setCheckState(ui_config.clutch_enabled == 1 ? Qt::Checked : Qt::Unchecked);
    updateCurveUsers();
}

void MainThread::SetNewConfig(config_report_ config_buff)
{
    closeCalibration();
    // A read-back of what the window sent keeps the history; anything else
    // is not the record the history leads to.
    if (!equalButSequenceAndCrc(config_buff, unit_config))
        forgetHistory();
    unit_config = config_buff;
    ui_config = config_buff;
    refreshAllConfigs();
    config_arrived = true;
    if (unit_notice == UnitNotice::ConfigUnreadable)
        unit_notice = UnitNotice::None;
    updateControlsEnabled();
    // The status text was composed at connection time from the empty record.
    if (device_connected)
        showStatusText();
}

void MainThread::empty_config()
{
    fillEmptyConfig(ui_config);
}
