// SPDX-License-Identifier: MIT
// Pedal motion as presence.
#include "ui/presence.h"

#include <cstdlib>

#include "device/pedal.h"
#include "device/scale.h"

namespace {
// A pedal counts as moved when a raw value leaves the one at the last counted
// motion by more than 1 % of the scale; sensor noise stays below that.
bool movedBeyondPresence(uint16_t value, uint16_t reference)
{
    return std::abs(int(value) - int(reference)) * 100 > int(FULL_SCALE);
}
}

void Presence::takeRawValues(const PedalTriple &raw, bool connected, bool clutchInUse)
{
    // The zeros of a unit that went away, or its first values after a
    // reconnect, are no one's foot.
    if (!connected) {
        referenceSet = false;
        return;
    }
    if (!referenceSet) {
        reference = raw;
        referenceSet = true;
        return;
    }
    for (size_t a = 0; a < raw.size(); ++a) {
        if (a == Clutch && !clutchInUse)
            continue;
        if (movedBeyondPresence(raw[a], reference[a])) {
            reference = raw;
            emit pedalMoved();
            return;
        }
    }
}
