// SPDX-License-Identifier: MIT
// The window's names of the pedals.
#include "ui/windowtext.h"

#include "device/pedal.h"

QString WindowText::pedalName(size_t pedal)
{
    switch (pedal) {
    case Gas:
        return tr("Акселератор");
    case Brake:
        return tr("Тормоз");
    default:
        return tr("Сцепление");
    }
}
