// SPDX-License-Identifier: MIT
// A switched-off clutch's column dimmed.
#include "ui/clutchdimming.h"

#include <QGraphicsOpacityEffect>

#include "device/pedal.h"
#include "ui/unitrecord.h"

ClutchDimming::ClutchDimming(UnitRecord &record, std::vector<QWidget *> widgets, QObject *parent)
    : QObject(parent), record(record)
{
    for (QWidget *w : widgets)
        column.emplace_back(w);
    connect(&record, &UnitRecord::changed, this, [this](UnitRecord::Fields fields) {
        if (fields & UnitRecord::Clutch)
            update();
    });
    connect(&record, &UnitRecord::stateChanged, this, &ClutchDimming::update);
    update();
}

void ClutchDimming::update()
{
    // Only the unit's own record says the clutch is off; without it every
    // control is disabled anyway.
    const bool dim = record.editingAllowed() && !pedalInUse(record.edited(), Clutch);
    if (dim == isDimmed)
        return;
    isDimmed = dim;
    for (QWidget *w : column) {
        if (!w)
            continue;
        if (dim) {
            // The effect costs a buffer per repaint: only while dimmed.
            auto *effect = new QGraphicsOpacityEffect(w);
            effect->setOpacity(DimmedOpacity);
            w->setGraphicsEffect(effect);
        } else {
            w->setGraphicsEffect(nullptr);
        }
    }
}
