// SPDX-License-Identifier: MIT
#pragma once
// The editing controls and the record: shows the record's fields in them and
// writes each user change, one field, through the record model.

#include <QObject>

#include <array>

#include "device/pedal.h"
#include "ui/unitrecord.h"

class AxisCalibrationWidget;
class CurveEditor;
class QComboBox;
class QPushButton;
class QWidget;
namespace Ui {
class MainThread;
}

// One pedal's controls.
struct AxisControls {
    AxisCalibrationWidget *axis;
    std::array<QPushButton *, SMOOTHING_LEVELS> smoothingButtons; // the index is the level
    QComboBox *profileBox;
    QPushButton *calibrateButton;
};

class RecordView : public QObject {
    Q_OBJECT
public:
    RecordView(Ui::MainThread &form, UnitRecord &record, QObject *parent = nullptr);

    const AxisControls &controls(size_t pedal) const { return axes[pedal]; }
    const std::array<CurveEditor *, PROFILE_COUNT> &previews() const { return previewWidgets; }

    // Shows these fields of the record, with the controls' signals blocked so
    // that showing never comes back as an edit. The editor shows the curve of
    // `editedProfile` (the first curve for an index the record has not).
    void showFields(const config_report_ &record, UnitRecord::Fields fields, uint8_t editedProfile);
    // The record as the controls show it: `base` with every shown field read
    // back from its control.
    config_report_ gather(const config_report_ &base) const;
    // The editor's knobs.
    void editorKnots(uint16_t (&knots)[CURVE_KNOTS]) const;
    // Pins shown without an edit (a calibration under way).
    void showPins(size_t pedal, uint16_t low, uint16_t high);
    // A smoothing button was clicked: the level goes to the unit, and the
    // buttons show the level the record holds afterwards.
    void smoothingClicked(Pedal pedal, uint8_t level);
    // Every control that edits, saves or loads the record.
    void setEditable(bool editable);

signals:
    // The user dragged a knob of the editor.
    void editorMoved();

private:
    Ui::MainThread &ui;
    UnitRecord &record;
    std::array<AxisControls, PedalCount> axes{};
    std::array<CurveEditor *, PROFILE_COUNT> previewWidgets{};
};
