// SPDX-License-Identifier: MIT
#pragma once
// The lines that name a file's values the unit does not accept, as Load's
// question and the offered file's refusal both list them.

#include <QString>
#include <QStringList>

#include <vector>

#include "device/configfile.h"

// One line per value: the field, its value and the most it may be, with
// profiles numbered as the window numbers them (1 to 3).
QStringList outOfRangeLines(const std::vector<ConfigValueOutOfRange> &found);
