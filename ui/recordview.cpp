// SPDX-License-Identifier: MIT
// The editing controls and the record.
#include "ui/recordview.h"

#include <QSignalBlocker>

#include <vector>

#include "ui/curvepresets.h"
#include "ui_mainthread.h"

namespace {
using SmoothingButtons = std::array<QPushButton *, SMOOTHING_LEVELS>;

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
    // A level the unit does not know checks nothing.
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setChecked(i == level);
}

// A flag the unit does not know shows as neither on nor off, and stays the
// unit's until the box is clicked.
void showClutchFlag(QCheckBox *box, uint8_t flag)
{
    const bool known = flag <= 1;
    box->setTristate(!known);
    box->setCheckState(!known ? Qt::PartiallyChecked : flag == 1 ? Qt::Checked : Qt::Unchecked);
}

void showKnots(CurveEditor *editor, const uint16_t *curve)
{
    uint16_t shown[CURVE_KNOTS];
    editor->getKnobs(shown, CURVE_KNOTS);
    if (!std::equal(shown, shown + CURVE_KNOTS, curve))
        editor->setKnobs(curve, CURVE_KNOTS);
}
}

RecordView::RecordView(Ui::MainThread &form, UnitRecord &record, QObject *parent)
    : QObject(parent), ui(form), record(record)
{
    axes = {{
        {ui.widget_axis_gas, {ui.pushButton_gs_ns, ui.pushButton_gs_ls, ui.pushButton_gs_hs},
         ui.comboBox_gas_profile, ui.pushButton_gs_calibrate},
        {ui.widget_axis_brake, {ui.pushButton_br_ns, ui.pushButton_br_ls, ui.pushButton_br_hs},
         ui.comboBox_brake_profile, ui.pushButton_br_calibrate},
        {ui.widget_axis_clutch, {ui.pushButton_cl_ns, ui.pushButton_cl_ls, ui.pushButton_cl_hs},
         ui.comboBox_clutch_profile, ui.pushButton_cl_calibrate},
    }};
    previewWidgets = {ui.widget_ro_1, ui.widget_ro_2, ui.widget_ro_3};

    for (size_t i = 0; i < axes.size(); ++i) {
        const Pedal pedal = static_cast<Pedal>(i);
        AxisCalibrationWidget *axis = axes[i].axis;
        connect(axis, &AxisCalibrationWidget::PinMoved, this,
                [this, pedal, axis] { this->record.setPins(pedal, axis->lowPin(), axis->highPin()); });
        connect(axes[i].profileBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, pedal](int index) { this->record.setProfile(pedal, static_cast<uint8_t>(index)); });
    }
    connect(ui.checkBox_clutch, &QCheckBox::clicked, this, [this] {
        // From "unknown" a click gives "on"; from then on the box has two states.
        ui.checkBox_clutch->setTristate(false);
        this->record.setClutchEnabled(ui.checkBox_clutch->checkState() == Qt::Checked);
    });
    connect(ui.widget_shape, &CurveEditor::knob_moved, this, &RecordView::editorMoved);
}

void RecordView::showFields(const config_report_ &c, UnitRecord::Fields fields, uint8_t editedProfile)
{
    std::vector<QSignalBlocker> blockers;
    blockers.reserve(2 + previewWidgets.size() + axes.size() * 5);
    blockers.emplace_back(ui.widget_shape);
    blockers.emplace_back(ui.checkBox_clutch);
    for (CurveEditor *preview : previewWidgets)
        blockers.emplace_back(preview);
    for (const AxisControls &a : axes) {
        blockers.emplace_back(a.axis);
        blockers.emplace_back(a.profileBox);
        for (QPushButton *button : a.smoothingButtons)
            blockers.emplace_back(button);
    }

    for (size_t i = 0; i < axes.size(); ++i) {
        const PedalFields &f = fieldsOf(i);
        // Pins already where they belong are left alone: one may be under the mouse.
        if (fields & UnitRecord::Pins
            && (axes[i].axis->lowPin() != c.*f.low || axes[i].axis->highPin() != c.*f.high))
            showPins(i, c.*f.low, c.*f.high);
        if (fields & UnitRecord::Profiles)
            axes[i].profileBox->setCurrentIndex(c.*f.profile);
        if (fields & UnitRecord::Smoothing)
            showSmoothing(c.*f.smoothing, axes[i].smoothingButtons);
    }
    if (fields & UnitRecord::Curves) {
        for (uint8_t p = 0; p < previewWidgets.size(); ++p)
            showKnots(previewWidgets[p], profileCurve(c, p));
        // The next knob drag is stored into the edited profile's curve, so
        // the editor must start from that curve.
        const uint16_t *edited = profileCurve(c, editedProfile);
        showKnots(ui.widget_shape, edited ? edited : c.curve_1);
    }
    if (fields & UnitRecord::Clutch)
        showClutchFlag(ui.checkBox_clutch, c.clutch_enabled);
}

config_report_ RecordView::gather(const config_report_ &base) const
{
    config_report_ c = base;
    frameAsReadBack(c);
    for (size_t i = 0; i < axes.size(); ++i) {
        const PedalFields &f = fieldsOf(i);
        c.*f.low = axes[i].axis->lowPin();
        c.*f.high = axes[i].axis->highPin();
        // A profile the box cannot show (it shows none) stays the record's.
        if (axes[i].profileBox->currentIndex() >= 0)
            c.*f.profile = static_cast<uint8_t>(axes[i].profileBox->currentIndex());
        gatherSmoothing(c.*f.smoothing, axes[i].smoothingButtons);
    }
    // The previews, not the editor, hold the curves on the way out.
    for (uint8_t p = 0; p < previewWidgets.size(); ++p)
        previewWidgets[p]->getKnobs(profileCurve(c, p), CURVE_KNOTS);
    if (ui.checkBox_clutch->checkState() != Qt::PartiallyChecked)
        c.clutch_enabled = ui.checkBox_clutch->checkState() == Qt::Checked ? 1 : 0;
    return c;
}

void RecordView::editorKnots(uint16_t (&knots)[CURVE_KNOTS]) const
{
    ui.widget_shape->getKnobs(knots, CURVE_KNOTS);
}

void RecordView::showPins(size_t pedal, uint16_t low, uint16_t high)
{
    AxisCalibrationWidget *axis = axes[pedal].axis;
    axis->setLowPin(low);
    axis->setHighPin(high);
    // A low pin at or above the old high pin was held below that old pin;
    // now that the high pin stands where it belongs, place the low pin again.
    axis->setLowPin(low);
}

void RecordView::smoothingClicked(Pedal pedal, uint8_t level)
{
    record.setSmoothing(pedal, level);
    // A click on the checked button has unchecked it, and a refused edit
    // changed nothing: either way the buttons show the record again.
    const QSignalBlocker blockers[] = {QSignalBlocker(axes[pedal].smoothingButtons[0]),
                                       QSignalBlocker(axes[pedal].smoothingButtons[1]),
                                       QSignalBlocker(axes[pedal].smoothingButtons[2])};
    showSmoothing(record.edited().*fieldsOf(pedal).smoothing, axes[pedal].smoothingButtons);
}

void RecordView::setEditable(bool enabled)
{
    // Until the unit's record is in, the window holds the empty record: an
    // edit (or a save) then would write all-zero curves over the unit's own.
    for (QWidget *control : {static_cast<QWidget *>(ui.widget_shape), static_cast<QWidget *>(ui.comboBox_CurrProfile),
                             static_cast<QWidget *>(ui.checkBox_clutch), static_cast<QWidget *>(ui.pushButton_save),
                             static_cast<QWidget *>(ui.pushButton_load), static_cast<QWidget *>(ui.pushButton_reset)})
        control->setEnabled(enabled);
    for (const CurvePresetRow &row : CURVE_PRESET_TABLE)
        if (auto *button = ui.centralWidget->findChild<QPushButton *>(QLatin1String(row.button)))
            button->setEnabled(enabled);
    for (CurveEditor *preview : previewWidgets)
        preview->setEnabled(enabled);
    for (const AxisControls &a : axes) {
        a.axis->setEnabled(enabled);
        a.profileBox->setEnabled(enabled);
        for (QPushButton *button : a.smoothingButtons)
            button->setEnabled(enabled);
        a.calibrateButton->setEnabled(enabled);
    }
}
