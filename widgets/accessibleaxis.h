// SPDX-License-Identifier: MIT
// The axis widget for assistive tools: named by its pedal, its two pins as sliders, its two live values.
#pragma once

#include "widgets/accessibleparts.h"

class AxisCalibrationWidget;

class AccessibleAxis : public AccessibleParts {
public:
    enum Part { LowPinPart, HighPinPart, SensorPart, OutputPart, PartCount };

    explicit AccessibleAxis(AxisCalibrationWidget *axis);

    // Installs the factory that gives every axis widget this interface (once).
    static void install();

    QString text(QAccessible::Text t) const override;

    QAccessible::Role partRole(int part) const override;
    QString partText(int part, QAccessible::Text t) const override;
    QRect partRect(int part) const override;
    bool partIsSlider(int part) const override;
    int partValue(int part) const override;
    void setPartValue(int part, int value) override;
    int selectedPart() const override;

private:
    AxisCalibrationWidget *axis() const;
};
