// SPDX-License-Identifier: MIT
// A guided calibration of one pedal.
#include "ui/calibration.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "ui/calibrationdialog.h"
#include "ui/dialogplacement.h"
#include "ui/recordview.h"
#include "ui/unitrecord.h"
#include "ui/windowtext.h"
#include "widgets/axiscalibrationwidget.h"

namespace {
constexpr int DialogGap = 8;
}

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

    auto *d = new CalibrationDialog(pedal, captureMs, dialogParent);
    d->setAttribute(Qt::WA_DeleteOnClose);
    dialog = d;
    // The pins follow the capture, so the bars behind the dialog show what it would set.
    connect(d, &CalibrationDialog::pinsProposed, this,
            [this, which](quint16 low, quint16 high) { view.showPins(which, low, high); });
    // Ended is ended: the samples that come before the dialog is deleted
    // must not propose pins any more (emitted before accepted and rejected).
    connect(d, &QDialog::finished, this, [this] { dialog = nullptr; });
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
    place(d, axis);
    d->open();
}

void Calibration::place(CalibrationDialog *d, const QWidget *axis) const
{
    // The dialog watches the pedal the axis shows: it must leave the axis in view.
    d->adjustSize();
    d->resize(qMax(d->width(), 440), d->height());
    const QRect picture = over ? QRect(over->mapToGlobal(QPoint()), over->size()) : QRect();
    // Narrowed to the picture where that is all that keeps it off the picture.
    if (picture.isValid() && picture.width() < d->width() && picture.width() >= d->minimumSizeHint().width()) {
        const int width = qMax(picture.width(), d->minimumWidth());
        d->resize(width, d->hasHeightForWidth() ? d->heightForWidth(width) : d->height());
    }
    QSize frame = d->size();
    // Before it is shown the window manager's frame is a guess: a title bar.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        frame += QSize(0, d->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const QRect keepClear(axis->mapToGlobal(QPoint()), axis->size());
    const QRect window = dialogParent->window()->frameGeometry();
    const QScreen *screen = dialogParent->screen() ? dialogParent->screen() : QGuiApplication::primaryScreen();
    // The offscreen platform's 800x600 screen is a stand-in nobody looks at.
    const bool realScreen = screen && QGuiApplication::platformName() != QLatin1String("offscreen");
    // A gap, so that the dialog's shadow or a rounding does not touch the axis.
    const QRect clear = keepClear.adjusted(-DialogGap, -DialogGap, DialogGap, DialogGap);
    const QPoint at = placeClearOf(frame, clear, picture, window, realScreen ? screen->availableGeometry() : QRect());
    d->move(at);
    // The frame may come out elsewhere than asked (its margins): put it where it was meant to go.
    QTimer::singleShot(0, d, [d, at] {
        const QPoint off = d->frameGeometry().topLeft() - at;
        if (!off.isNull())
            d->move(d->pos() - off);
    });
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
