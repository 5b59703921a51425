// SPDX-License-Identifier: MIT
// The changes sent to the unit, for undo and redo.
#include "ui/edithistory.h"

// Keeps one list of steps split at index, done below it and undone from it on. Adding a step cuts
// off the undone tail, and a drag's later changes replace only the step's after record, keeping
// its first before.
void EditHistory::addStep(const config_report_ &before, const config_report_ &after, int gesture)
{
    steps.resize(index);
    if (gesture != 0 && !steps.empty() && steps.back().gesture == gesture) {
        steps.back().after = after;
        if (equalButSequenceAndCrc(steps.back().before, after))
            steps.pop_back();
    } else {
        steps.push_back({before, after, gesture});
    }
    index = steps.size();
}

const config_report_ &EditHistory::undo()
{
    return steps[--index].before;
}

const config_report_ &EditHistory::redo()
{
    return steps[index++].after;
}

void EditHistory::forget()
{
    steps.clear();
    index = 0;
}
