// SPDX-License-Identifier: MIT
#pragma once
// The window's texts are translated in the context "MainThread", whichever of
// its parts shows them; this gives those parts the window's tr().

#include <QCoreApplication>
#include <QString>

#include <cstddef>

struct WindowText {
    Q_DECLARE_TR_FUNCTIONS(MainThread)
public:
    // Throttle, brake, clutch, as the window names them.
    static QString pedalName(size_t pedal);
};
