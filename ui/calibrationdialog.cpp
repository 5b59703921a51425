// SPDX-License-Identifier: MIT
// Guided calibration of one pedal: captures its raw travel and proposes pins just inside it.
#include "ui/calibrationdialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "device/scale.h"
#include "ui/windowtext.h"
#include "widgets/capturebar.h"

namespace {
// Only how often the display is refreshed; captureTimer alone ends the capture by time.
constexpr int CountdownStepMs = 100;
}

// Moves both ends of the travel inwards by the margin. With 1000 and 11000 the span is 10000 and
// the margin 200, which gives the pins 1200 and 10800.
CalibratedPins calibratedPins(quint16 lowest, quint16 highest)
{
    // A reversed or empty range counts as no travel.
    const int span = highest > lowest ? highest - lowest : 0;
    // Multiplied out instead of divided, so nothing is rounded away: a span of exactly the minimum
    // percentage passes. A refusal returns the raw ends, so callers must check accepted before
    // using the pins.
    if (span * 100 < CalibrationDialog::MinimumSpanPercent * FULL_SCALE)
        return {false, lowest, highest};
    // Rounded down, and taken off each end, so the pins cannot cross and stay within the captured
    // values.
    const int margin = span * CalibrationDialog::MarginPercent / 100;
    return {true, static_cast<quint16>(lowest + margin), static_cast<quint16>(highest - margin)};
}

// Builds the widgets and timers but starts no capture; showEvent does that.
CalibrationDialog::CalibrationDialog(size_t pedal, int captureMs, QWidget *parent)
    : QDialog(parent), pedal(pedal), captureMs(captureMs)
{
    setObjectName(QStringLiteral("calibrationDialog"));

    instruction = new QLabel(this);
    instruction->setObjectName(QStringLiteral("label_calibration_instruction"));
    instruction->setWordWrap(true);
    // The pedal's live value, with the travel captured so far marked.
    bar = new CaptureBar(this);
    bar->setObjectName(QStringLiteral("calibration_capture_bar"));
    countdown = new QProgressBar(this);
    countdown->setObjectName(QStringLiteral("calibration_countdown"));
    // Whole seconds, as the text beside it counts them.
    countdown->setRange(0, captureSeconds());
    countdown->setTextVisible(false);
    remaining = new QLabel(this);
    range = new QLabel(this);
    outcome = new QLabel(this);
    outcome->setWordWrap(true);

    doneButton = new QPushButton(this);
    doneButton->setObjectName(QStringLiteral("pushButton_calibration_done"));
    againButton = new QPushButton(this);
    againButton->setObjectName(QStringLiteral("pushButton_calibration_again"));
    applyButton = new QPushButton(this);
    applyButton->setObjectName(QStringLiteral("pushButton_calibration_apply"));
    cancelButton = new QPushButton(this);
    cancelButton->setObjectName(QStringLiteral("pushButton_calibration_cancel"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(doneButton);
    buttons->addWidget(againButton);
    buttons->addStretch();
    buttons->addWidget(applyButton);
    buttons->addWidget(cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(instruction);
    layout->addWidget(bar);
    layout->addWidget(countdown);
    layout->addWidget(remaining);
    layout->addWidget(range);
    layout->addWidget(outcome);
    layout->addStretch();
    layout->addLayout(buttons);
    // Narrow enough to lie over the picture of a small window; the texts wrap.
    setMinimumWidth(320);
    resize(440, sizeHint().height());

    // Each capture starts this timer again with the interval set here.
    captureTimer.setSingleShot(true);
    // A coarse timer may end the capture up to 5 % early.
    captureTimer.setTimerType(Qt::PreciseTimer);
    captureTimer.setInterval(captureMs);
    countdownTimer.setInterval(CountdownStepMs);
    // The timeout and the Stop button share one slot, which ignores whichever comes second.
    connect(&captureTimer, &QTimer::timeout, this, &CalibrationDialog::finishCapture);
    connect(&countdownTimer, &QTimer::timeout, this, &CalibrationDialog::showCountdown);
    connect(doneButton, &QPushButton::clicked, this, &CalibrationDialog::finishCapture);
    connect(againButton, &QPushButton::clicked, this, &CalibrationDialog::startCapture);
    // Accepts without a check of its own: showState keeps the button disabled until there are
    // accepted pins.
    connect(applyButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // Last, because it writes to all the labels and buttons made above.
    retranslate();
}

// Only the first show starts a capture. A dialog that is hidden and shown again keeps its state
// and its result.
void CalibrationDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (state == Idle)
        startCapture();
}

void CalibrationDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Runs for the first show and for each repeat. The extremes are reset so that an earlier travel
// cannot widen the new one, and elapsed must run before showState reads the time left.
void CalibrationDialog::startCapture()
{
    state = Capturing;
    sampled = false;
    lowest = highest = 0;
    bar->setCaptured(false, 0, 0);
    elapsed.start();
    captureTimer.start();
    countdownTimer.start();
    showState();
}

void CalibrationDialog::finishCapture()
{
    // Also keeps a call before the first capture from finishing it.
    if (state != Capturing)
        return;
    state = Finished;
    captureTimer.stop();
    countdownTimer.stop();
    showState();
}

void CalibrationDialog::addSample(quint16 raw)
{
    // The bar follows the pedal in every state, also after the capture has ended.
    bar->setValue(raw);
    if (state != Capturing)
        return;
    // Taken before the extremes change, to tell below whether the proposal moved.
    const CalibratedPins before = result();
    // The first sample sets both ends; starting from the reset 0 would leave lowest stuck there.
    if (!sampled) {
        lowest = highest = raw;
        sampled = true;
    } else if (raw < lowest) {
        lowest = raw;
    } else if (raw > highest) {
        highest = raw;
    } else {
        // A value within the known travel changes neither the texts nor the pins.
        return;
    }
    bar->setCaptured(true, lowest, highest);
    showState();
    const CalibratedPins now = result();
    // Both pins are compared because one new extreme can move both. From 1000 and 11000, a peak of
    // 11050 raises the margin from 200 to 201, and the pins go from 1200 and 10800 to 1201 and
    // 10849.
    if (now.accepted && (!before.accepted || now.low != before.low || now.high != before.high))
        emit pinsProposed(now.low, now.high);
}

CalibratedPins CalibrationDialog::result() const
{
    // Worked out anew from the extremes whatever the state, so it can be accepted while the
    // capture still runs; addSample relies on that for its proposals. Without samples both ends
    // are 0 and the span is empty.
    return calibratedPins(lowest, highest);
}

int CalibrationDialog::captureSeconds() const
{
    // Rounded up as in showCountdown, so the bar starts full: 10000 ms gives 10, 2500 ms gives 3.
    return (captureMs + 999) / 1000;
}

void CalibrationDialog::showCountdown()
{
    // Held at 0 when a tick comes late, and 0 outside a capture.
    const qint64 left = state == Capturing ? qMax<qint64>(0, captureMs - elapsed.elapsed()) : 0;
    // Whole seconds, rounded up: the last second shows as 1, not 0.
    const int seconds = static_cast<int>((left + 999) / 1000);
    countdown->setValue(seconds);
    remaining->setText(tr("Осталось %1 с").arg(seconds));
}

// Derives all texts and buttons from the state and the extremes, so every change of either must be
// followed by a call. Idle looks the same as Capturing.
void CalibrationDialog::showState()
{
    const bool finished = state == Finished;
    const CalibratedPins pins = result();
    // What to do now, for this pedal.
    if (!finished)
        instruction->setText(tr("%1: отпустите педаль, нажмите её до упора и снова отпустите").arg(pedalName()));
    else if (pins.accepted)
        instruction->setText(tr("%1: ход записан. Примените новые пределы или повторите калибровку.").arg(pedalName()));
    else
        instruction->setText(tr("%1: ход не записан").arg(pedalName()));
    // A dash until the first sample, since the reset 0 was not measured.
    const QString none = QStringLiteral("–");
    range->setText(tr("Наименьшее значение датчика: %1").arg(sampled ? QString::number(lowest) : none)
                   + QLatin1Char('\n')
                   + tr("Наибольшее значение датчика: %1").arg(sampled ? QString::number(highest) : none));
    // Cleared so that the last outcome does not stand beside a repeated capture.
    if (!finished)
        outcome->clear();
    else if (pins.accepted)
        outcome->setText(tr("Новые пределы: от %1 до %2").arg(pins.low).arg(pins.high));
    else
        outcome->setText(tr("Педаль не двигалась: её ход меньше %1% диапазона датчика. Повторите калибровку.")
                             .arg(MinimumSpanPercent));
    // Called directly so that the time is right at once, not at the next tick.
    showCountdown();

    // The countdown is over once the capture is; what counts then is the outcome.
    countdown->setVisible(!finished);
    remaining->setVisible(!finished);
    doneButton->setVisible(!finished);
    againButton->setVisible(finished);
    // Accepted pins are not enough while the capture runs, because the travel may still grow.
    applyButton->setEnabled(finished && pins.accepted);
    // Enter follows the likely next step: stop, then apply, or repeat after a refused travel.
    QPushButton *byDefault = !finished ? doneButton : pins.accepted ? applyButton : againButton;
    byDefault->setDefault(true);
}

QString CalibrationDialog::pedalName() const
{
    return WindowText::pedalName(pedal);
}

void CalibrationDialog::retranslate()
{
    setWindowTitle(tr("Калибровка: %1").arg(pedalName()));
    countdown->setAccessibleName(tr("Оставшееся время"));
    // The place for the number is filled with "%v", which the progress bar replaces with its own
    // value, so the label's translation serves here too.
    countdown->setFormat(tr("Осталось %1 с").arg(QStringLiteral("%v")));
    // Ends the capture early: the pedal went through its travel already.
    doneButton->setText(tr("Остановить"));
    againButton->setText(tr("Повторить"));
    applyButton->setText(tr("Применить"));
    cancelButton->setText(tr("Отмена"));
    // Renews the texts that depend on the state; a running capture goes on undisturbed.
    showState();
}
