// SPDX-License-Identifier: MIT
// Guided calibration of one pedal: captures its raw travel and proposes pins just inside it.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <cstddef>

class CaptureBar;
class QLabel;
class QProgressBar;
class QPushButton;

// Pins a margin inside the captured travel, so that 0 % and 100 % are reached
// reliably; a travel too short to be a pressed pedal is refused.
struct CalibratedPins {
    bool accepted;
    quint16 low;
    quint16 high;
};
CalibratedPins calibratedPins(quint16 lowest, quint16 highest);

class CalibrationDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int DefaultCaptureMs = 10000;
    static constexpr int MarginPercent = 2;
    static constexpr int MinimumSpanPercent = 5;

    // The capture starts when the dialog is shown and ends after captureMs,
    // or earlier when the user says the pedal went through its travel.
    CalibrationDialog(size_t pedal, int captureMs, QWidget *parent = nullptr);

    // One live raw sensor value of the pedal: the bar shows it, and while
    // the capture runs it counts towards the travel.
    void addSample(quint16 raw);
    bool capturing() const { return state == Capturing; }
    // The travel captured so far.
    bool hasSamples() const { return sampled; }
    quint16 lowestRaw() const { return lowest; }
    quint16 highestRaw() const { return highest; }
    // Valid once the capture ended with a long enough travel.
    CalibratedPins result() const;
    // Ends the capture now, as the Stop button does.
    void finishCapture();

signals:
    // The pins the travel so far would give; the window shows them while the dialog is open.
    void pinsProposed(quint16 low, quint16 high);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    enum State { Idle, Capturing, Finished };

    void startCapture();
    void showCountdown();
    void showState();
    int captureSeconds() const;
    void retranslate();

    // Named anew on each language switch.
    QString pedalName() const;

    const size_t pedal;
    const int captureMs;
    State state = Idle;
    bool sampled = false;
    quint16 lowest = 0;
    quint16 highest = 0;
    QElapsedTimer elapsed;
    QTimer captureTimer;
    QTimer countdownTimer;

    QLabel *instruction;
    CaptureBar *bar;
    QProgressBar *countdown;
    QLabel *remaining;
    QLabel *range;
    QLabel *outcome;
    QPushButton *doneButton;
    QPushButton *againButton;
    QPushButton *applyButton;
    QPushButton *cancelButton;
};
