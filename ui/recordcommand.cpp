// SPDX-License-Identifier: MIT
// One change sent to the unit, kept as the records before and after it, for the undo stack.
#include "ui/recordcommand.h"

namespace {
// All gesture commands share one id; mergeWith tells their gestures apart.
constexpr int GestureCommandId = 1;
}

RecordCommand::RecordCommand(const config_report_ &before, const config_report_ &after, int gesture, Apply apply)
    : previous(before), next(after), gesture(gesture), apply(std::move(apply))
{
}

void RecordCommand::undo()
{
    apply(previous);
}

void RecordCommand::redo()
{
    if (!pushed) {
        pushed = true;
        return;
    }
    apply(next);
}

int RecordCommand::id() const
{
    return gesture != 0 ? GestureCommandId : -1;
}

bool RecordCommand::mergeWith(const QUndoCommand *other)
{
    const auto *later = static_cast<const RecordCommand *>(other);
    if (later->gesture != gesture)
        return false;
    next = later->next;
    // A drag that ends where it began leaves nothing to undo.
    setObsolete(equalButSequenceAndCrc(previous, next));
    return true;
}
