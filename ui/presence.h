// SPDX-License-Identifier: MIT
#pragma once
// Pedal motion as presence: a pedal moved by more than sensor noise means
// someone is at the pedals, which keeps the tool open like a key would.

#include <QObject>

#include "device/livereport.h"

class Presence : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The raw values of each sensor report; only a connected unit's pedals
    // in use count (a disabled clutch's input may float for ever).
    void takeRawValues(const PedalTriple &raw, bool connected, bool clutchInUse = true);

signals:
    void pedalMoved();

private:
    PedalTriple reference{}; // the values at the last motion counted
    bool referenceSet = false;
};
