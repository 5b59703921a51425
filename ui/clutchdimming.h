// SPDX-License-Identifier: MIT
#pragma once
// A switched-off clutch's column dimmed: its axis, smoothing and Calibrate
// buttons stay usable but read as not in use.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

class UnitRecord;

class ClutchDimming : public QObject {
    Q_OBJECT
public:
    static constexpr qreal DimmedOpacity = 0.4;

    ClutchDimming(UnitRecord &record, std::vector<QWidget *> column, QObject *parent = nullptr);

    bool dimmed() const { return isDimmed; }

private:
    void update();

    UnitRecord &record;
    std::vector<QPointer<QWidget>> column;
    bool isDimmed = false;
};
