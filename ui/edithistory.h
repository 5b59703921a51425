// SPDX-License-Identifier: MIT
#pragma once
// The changes sent to the unit, each kept as the records before and after it,
// so that undo and redo can send either again. Plain C++.

#include <vector>

#include "device/config_report.h"

class EditHistory {
public:
    // A change that has gone to the unit. gesture: the drag it belongs to, or 0
    // for a change of its own; the changes of one drag are one step, and a drag
    // that ends where it began leaves none. Steps undone before are dropped.
    void addStep(const config_report_ &before, const config_report_ &after, int gesture);

    bool canUndo() const { return index > 0; }
    bool canRedo() const { return index < steps.size(); }
    // The record to send for the step undone or redone; only when canUndo / canRedo.
    const config_report_ &undo();
    const config_report_ &redo();
    void forget();
    // The last step done was not taken by the unit: it counts as undone, so
    // that redo sends it again.
    void stepBack()
    {
        if (index > 0)
            --index;
    }

private:
    struct Step {
        config_report_ before;
        config_report_ after;
        int gesture;
    };
    std::vector<Step> steps;
    size_t index = 0; // steps before it are done, from it on undone
};
