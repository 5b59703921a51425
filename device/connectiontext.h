// SPDX-License-Identifier: MIT
// The notice that tells the user why the pedal unit is not connected and what to do.
#pragma once

#include <QString>
#include <QStringList>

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
// The parts of that notice that are paths and command lines, as they stand in it.
QStringList connectionNoticeCode(ConnectionState state, const QString &deviceNode,
                                 NoticePlatform platform = ThisPlatform);
// The commands the notice gives, one a line, ready to paste into a shell; empty if none.
QString connectionNoticeCommands(ConnectionState state, NoticePlatform platform = ThisPlatform);
