// SPDX-License-Identifier: MIT
// Defines the device layer's logging category.
#include "device/devicelog.h"

// Only qCInfo and qCDebug are used, so a threshold of warnings keeps it quiet
// until QT_LOGGING_RULES or setFilterRules asks for it.
Q_LOGGING_CATEGORY(lcDevice, "korvanta.device", QtWarningMsg)
