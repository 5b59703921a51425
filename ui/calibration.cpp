// SPDX-License-Identifier: MIT
// A guided calibration of one pedal.
#include "ui/calibration.h"

#include "ui/calibrationdialog.h"
#include "ui/recordview.h"
#include "ui/unitrecord.h"
#include "ui/windowtext.h"
#include "widgets/axiscalibrationwidget.h"

Calibration::Calibration(RecordView &view, UnitRecord &record, QWidget *dialogParent)
    : QObject(dialogParent), view(view), record(record), dialogParent(dialogParent),
      captureMs(CalibrationDialog::DefaultCaptureMs)
{
    // The record the pins were proposed for may be gone.
    connect(&record, &UnitRecord::stateChanged, this, [this] {
        if (!this->record.editingAllowed())
            abandon();
    });
}

void Calibration::openFor(Pedal which)
{
    if (!record.editingAllowed() || dialog)
        return;
    pedal = which;
    const AxisCalibrationWidget *axis = view.controls(pedal).axis;
    const quint16 oldLow = axis->lowPin();
    const quint16 oldHigh = axis->highPin();

    auto *d = new CalibrationDialog(WindowText::pedalName(pedal), captureMs, dialogParent);
    d->setAttribute(Qt::WA_DeleteOnClose);
    dialog = d;
    // The pins follow the capture, so the bars behind the dialog show what it would set.
    connect(d, &CalibrationDialog::pinsProposed, this,
            [this, which](quint16 low, quint16 high) { view.showPins(which, low, high); });
    connect(d, &QDialog::rejected, this, [this, which, oldLow, oldHigh] { view.showPins(which, oldLow, oldHigh); });
    connect(d, &QDialog::accepted, this, [this, which, d, oldLow, oldHigh] {
        const CalibratedPins pins = d->result();
        if (!pins.accepted) {
            view.showPins(which, oldLow, oldHigh);
            return;
        }
        record.setPins(which, pins.low, pins.high);
        // Not taken when the unit went meanwhile: the axis shows the record either way.
        const PedalFields &f = fieldsOf(which);
        view.showPins(which, record.edited().*f.low, record.edited().*f.high);
    });
    d->open();
}

void Calibration::takeRawValues(const PedalTriple &raw)
{
    if (dialog)
        dialog->addSample(raw[pedal]);
}

void Calibration::takeSamples(const SensorSamples &samples)
{
    if (!dialog)
        return;
    for (const PedalTriple &raw : samples.raw)
        dialog->addSample(raw[pedal]);
}

void Calibration::abandon()
{
    if (dialog)
        dialog->reject();
}
