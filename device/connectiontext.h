// SPDX-License-Identifier: MIT
// The notice that tells the user why the pedal unit is not connected and what to do.
#pragma once

#include <QString>

#include "device/connectionstate.h"

enum class NoticePlatform { Linux, Windows };

#ifdef Q_OS_WIN
constexpr NoticePlatform ThisPlatform = NoticePlatform::Windows;
#else
constexpr NoticePlatform ThisPlatform = NoticePlatform::Linux;
#endif

// Where the Debian package puts the udev rule that gives the user the unit.
extern const char *const UdevRuleFile;

// Translated in the window's context; empty when connected. `deviceNode` is
// the unit's node for NoAccess (may be empty).
QString connectionNotice(ConnectionState state, const QString &deviceNode,
                         NoticePlatform platform = ThisPlatform);
