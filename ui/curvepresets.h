// SPDX-License-Identifier: MIT
#pragma once
// The six preset response curves, knot 0 to knot 15, with their buttons,
// pictures, names and tool tips. The window applies them, the icon generator draws
// the pictures from them and the bundle names its files after them, so none
// of these can disagree. Plain C++: the generator builds without the library.

#include <cstdint>

#include "device/scale.h"

// lupdate reads the marks; a build without Qt keeps the bare text.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

enum CurvePreset { PresetLinear, PresetArctg, PresetExp1, PresetExp2, PresetTg, PresetInverse, PresetCount };

struct CurvePresetRow {
    CurvePreset preset;
    const char *button;   // the form's object name, e.g. "pushButton_Linear"
    const char *icon;     // file name under :/Images/, e.g. "linear.png"
    const char *name;     // the icon-only button's accessible name, translated in the context "MainThread"
    const char *toolTip;  // source text, translated in the context "MainThread"
    uint16_t knots[CURVE_KNOTS];
};

// Rows in enum order. The file names do not follow the buttons: each file
// shows its own row's curve.
inline constexpr CurvePresetRow CURVE_PRESET_TABLE[PresetCount] = {
    {PresetLinear, "pushButton_Linear", "linear.png",
     QT_TRANSLATE_NOOP("MainThread", "Линейная кривая"),
     QT_TRANSLATE_NOOP("MainThread", "Линейная кривая: выход растёт равномерно"),
     {0, 273, 546, 819, 1092, 1365, 1638, 1911, 2184, 2457, 2730, 3003, 3276, 3549, 3822, 4095}},
    {PresetArctg, "pushButton_arctg", "exp1.png",
     QT_TRANSLATE_NOOP("MainThread", "S-образная кривая"),
     QT_TRANSLATE_NOOP("MainThread", "S-образная кривая: плавно в начале и в конце, быстро в середине"),
     {0, 0, 0, 0, 120, 307, 642, 1378, 2743, 3385, 3773, 3961, 4095, 4095, 4095, 4095}},
    {PresetExp1, "pushButton_exp1", "exp2.png",
     QT_TRANSLATE_NOOP("MainThread", "Экспоненциальная кривая"),
     QT_TRANSLATE_NOOP("MainThread", "Экспоненциальная кривая: сначала медленно, к концу быстро"),
     {0, 0, 0, 0, 0, 0, 0, 0, 53, 147, 294, 548, 976, 1646, 2569, 4095}},
    {PresetExp2, "pushButton_exp2", "exp4.png",
     QT_TRANSLATE_NOOP("MainThread", "Логарифмическая кривая"),
     QT_TRANSLATE_NOOP("MainThread", "Логарифмическая кривая: сначала быстро, к концу плавно"),
     {0, 833, 1607, 2205, 2710, 3156, 3543, 3825, 3989, 4095, 4095, 4095, 4095, 4095, 4095, 4095}},
    // The dip at knots 6..7 is in the shipped table and stays.
    {PresetTg, "pushButton_tg", "exp3.png",
     QT_TRANSLATE_NOOP("MainThread", "Кривая тангенса"),
     QT_TRANSLATE_NOOP("MainThread", "Кривая тангенса: быстро в начале и в конце, плавно в середине"),
     {0, 762, 1243, 1548, 1724, 1842, 1865, 1853, 1877, 1936, 2076, 2217, 2440, 2862, 3308, 4095}},
    {PresetInverse, "pushButton_inverse", "inverse.png",
     QT_TRANSLATE_NOOP("MainThread", "Обратная кривая"),
     QT_TRANSLATE_NOOP("MainThread", "Обратная кривая: полностью нажатая педаль даёт ноль"),
     {4095, 3822, 3549, 3276, 3003, 2730, 2457, 2184, 1911, 1638, 1365, 1092, 819, 546, 273, 0}},
};

namespace curvepresets_detail {
constexpr bool rowsInEnumOrder()
{
    for (int i = 0; i < PresetCount; ++i)
        if (int(CURVE_PRESET_TABLE[i].preset) != i)
            return false;
    return true;
}

} // namespace curvepresets_detail

// The window indexes the table by preset.
static_assert(curvepresets_detail::rowsInEnumOrder(), "CURVE_PRESET_TABLE rows must follow CurvePreset");

