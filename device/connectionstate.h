// SPDX-License-Identifier: MIT
// What the worker tells the window about the unit's connection, beyond yes or no.
#pragma once

enum class ConnectionState {
    Absent,      // no pedal unit attached
    NoAccess,    // attached, but it may not be opened
    Connected,
};
