// SPDX-License-Identifier: MIT
#pragma once
// Qt meta-type declarations for the values that cross from the device thread
// to the window through queued connections.

#include <QMetaType>

#include "device/config_report.h"
#include "device/hidlink.h"
#include "device/connectionstate.h"
#include "device/livereport.h"
#include "device/packets.h"

Q_DECLARE_METATYPE(config_report_)
Q_DECLARE_METATYPE(GamepadPacket)
Q_DECLARE_METATYPE(SensorPacket)
Q_DECLARE_METATYPE(ConnectionState)
Q_DECLARE_METATYPE(SensorSamples)
Q_DECLARE_METATYPE(OutputSamples)
Q_DECLARE_METATYPE(UnitChoice)

// Registers the seven types (config_report_ under "struct config_report_").
// Must run before the worker thread starts.
void registerDeviceMetaTypes();
