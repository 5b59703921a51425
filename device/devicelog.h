// SPDX-License-Identifier: MIT
// The device layer's logging category, "korvanta.device": silent unless switched on.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDevice)
