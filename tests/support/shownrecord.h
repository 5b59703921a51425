// SPDX-License-Identifier: MIT
// What the window shows of a record, read from its controls, for tests that
// compare it with what the simulated unit holds.
#pragma once

#include <QByteArray>

#include "tests/support/windowfixture.h"

// Empty when the window shows `c` in every control, else the first control that differs.
inline QByteArray shownDifference(const WindowFixture &f, const config_report_ &c)
{
    const char *axes[] = {"widget_axis_gas", "widget_axis_brake", "widget_axis_clutch"};
    const uint16_t lows[] = {c.gas_low, c.brake_low, c.clutch_low};
    const uint16_t highs[] = {c.gas_high, c.brake_high, c.clutch_high};
    const char *combos[] = {"comboBox_gas_profile", "comboBox_brake_profile", "comboBox_clutch_profile"};
    const uint8_t profiles[] = {c.gas_profile, c.brake_profile, c.clutch_profile};
    const uint8_t levels[] = {c.gas_smoothing, c.brake_smoothing, c.clutch_smoothing};
    for (int a = 0; a < 3; ++a) {
        if (f.axis(axes[a])->lowPin() != lows[a] || f.axis(axes[a])->highPin() != highs[a])
            return axes[a];
        if (f.combo(combos[a])->currentIndex() != profiles[a])
            return combos[a];
        for (int level = 0; level < 3; ++level)
            if (f.button(smoothingButtons[3 * a + level])->isChecked() != (levels[a] == level))
                return smoothingButtons[3 * a + level];
    }
    const char *previews[] = {"widget_ro_1", "widget_ro_2", "widget_ro_3"};
    for (uint8_t p = 0; p < 3; ++p)
        if (knotsOf(f.curve(previews[p])) != knotsOf(profileCurve(c, p)))
            return previews[p];
    if (f.clutchBox()->isChecked() != (c.clutch_enabled == 1))
        return "checkBox_clutch";
    if (!samePayload(f.config(), c))
        return "the window's record";
    return {};
}

inline bool editable(const WindowFixture &f) { return f.button("pushButton_save")->isEnabled(); }

// The window's controls are all off and it holds the empty record.
inline QByteArray notEditableDifference(const WindowFixture &f)
{
    for (const char *name : editingControls)
        if (f.child(name)->isEnabled())
            return name;
    if (!sameBytes(f.config(), emptyRecordLike(f.config())))
        return "the window's record is not the empty one";
    return {};
}
