// SPDX-License-Identifier: MIT
// The axis widget's test hook: the widget names this class as a friend, and tests read its state through it.
#pragma once

#include <QColor>
#include <QString>

#include "widgets/axiscalibrationwidget.h"

class AxisCalibrationWidgetTest {
public:
    static quint16 sensor(const AxisCalibrationWidget &w) { return w.sensorValue; }
    static quint16 output(const AxisCalibrationWidget &w) { return w.outputValue; }
    static int percent(const AxisCalibrationWidget &w) { return w.percent; }
    static quint16 lowPinPos(const AxisCalibrationWidget &w) { return w.lowPinPos; }
    static quint16 highPinPos(const AxisCalibrationWidget &w) { return w.highPinPos; }
    static quint16 highPinValue(const AxisCalibrationWidget &w) { return w.highPinValue; }
    static QColor lowPinColor(const AxisCalibrationWidget &w) { return w.lowPinColor; }
    static QColor highPinColor(const AxisCalibrationWidget &w) { return w.highPinColor; }
    static bool draggingLow(const AxisCalibrationWidget &w) { return w.draggingLow; }
    static bool draggingHigh(const AxisCalibrationWidget &w) { return w.draggingHigh; }
    static QString title(const AxisCalibrationWidget &w) { return w.title; }
    static QString sensorTitle(const AxisCalibrationWidget &w) { return w.sensorTitle; }
    // The pin the keys move, and the geometry the widget paints with.
    static char selectedPin(const AxisCalibrationWidget &w) { return w.selectedPin; }
    static AxisGeometry::PaintLayout layout(const AxisCalibrationWidget &w) { return w.paintLayout(); }

    // Puts the pins at these pixels, leaving their values as they were.
    static void placePins(AxisCalibrationWidget &w, quint16 lowPos, quint16 highPos)
    {
        w.lowPinPos = lowPos;
        w.highPinPos = highPos;
    }
    static int32_t map(AxisCalibrationWidget &w, int32_t x, int32_t inMin, int32_t inMax, int32_t outMin, int32_t outMax)
    {
        return w.map(x, inMin, inMax, outMin, outMax);
    }
};
