// SPDX-License-Identifier: MIT
#pragma once
// A guided calibration of one pedal: the dialog, the pins it proposes shown on
// the pedal's axis, and the pins it settles on written through the record.

#include <QObject>
#include <QPointer>

#include "device/livereport.h"
#include "device/pedal.h"

class CalibrationDialog;
class RecordView;
class UnitRecord;
class QWidget;

class Calibration : public QObject {
    Q_OBJECT
public:
    Calibration(RecordView &view, UnitRecord &record, QWidget *dialogParent);

    // Opens the dialog for the pedal, unless one is open or nothing may be edited.
    void openFor(Pedal pedal);
    // The raw values of a live report, for the pedal being calibrated.
    void takeRawValues(const PedalTriple &raw);
    // Every report's raw values of a pass, so that a quick press's peak counts.
    void takeSamples(const SensorSamples &samples);
    // What the capture was for is gone: the pins go back and nothing is sent.
    void abandon();
    // The dialog goes over this widget (the picture) where it fits there, so
    // that it never covers the pedal's axis.
    void placeDialogsOver(QWidget *widget) { over = widget; }
    // How long a capture watches the pedal (tests shorten it).
    void setCaptureTime(int milliseconds) { captureMs = milliseconds; }

private:
    void place(CalibrationDialog *d, const QWidget *axis) const;

    RecordView &view;
    UnitRecord &record;
    QWidget *dialogParent;
    QPointer<QWidget> over;
    QPointer<CalibrationDialog> dialog;
    Pedal pedal = Gas;
    int captureMs;
};
