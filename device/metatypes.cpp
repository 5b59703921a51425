// SPDX-License-Identifier: MIT
#include "device/metatypes.h"

void registerDeviceMetaTypes()
{
    // Qt normalises "struct config_report_" to the name Q_DECLARE_METATYPE
    // uses, so both refer to the one type id queued connections look up.
    qRegisterMetaType<config_report_>("struct config_report_");
    qRegisterMetaType<config_report_>("config_report_");
    qRegisterMetaType<GamepadPacket>("GamepadPacket");
    qRegisterMetaType<SensorPacket>("SensorPacket");
    qRegisterMetaType<ConnectionState>("ConnectionState");
    qRegisterMetaType<SensorSamples>("SensorSamples");
    qRegisterMetaType<OutputSamples>("OutputSamples");
    qRegisterMetaType<UnitChoice>("UnitChoice");
}
