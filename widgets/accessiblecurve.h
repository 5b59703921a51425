// SPDX-License-Identifier: MIT
// The curve editor for assistive tools: its 16 knots as sliders (in a preview, as shown values).
#pragma once

#include "widgets/accessibleparts.h"

class CurveEditor;

class AccessibleCurve : public AccessibleParts {
public:
    explicit AccessibleCurve(CurveEditor *editor);

    // Installs the factory that gives every curve editor this interface (once).
    static void install();

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;

    QAccessible::Role partRole(int part) const override;
    QString partText(int part, QAccessible::Text t) const override;
    QRect partRect(int part) const override;
    bool partIsSlider(int part) const override;
    int partValue(int part) const override;
    void setPartValue(int part, int value) override;
    int selectedPart() const override;

private:
    CurveEditor *editor() const;
};
