// SPDX-License-Identifier: MIT
#pragma once
// One pedal's live sensor value as a bar across, with the lowest and highest
// value a capture saw marked on it.

#include <QWidget>

class CaptureBar : public QWidget {
    Q_OBJECT

public:
    explicit CaptureBar(QWidget *parent = nullptr);

    void setValue(quint16 raw);
    // What the capture saw so far; nothing marked without a value.
    void setCaptured(bool any, quint16 lowest, quint16 highest);

    quint16 value() const { return raw; }
    bool hasCaptured() const { return captured; }
    quint16 lowest() const { return low; }
    quint16 highest() const { return high; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    quint16 raw = 0;
    bool captured = false;
    quint16 low = 0;
    quint16 high = 0;
};
