// SPDX-License-Identifier: MIT
// One change sent to the unit, kept as the records before and after it, for the undo stack.
#pragma once

#include <QUndoCommand>

#include <functional>

#include "device/config_report.h"

class RecordCommand : public QUndoCommand {
public:
    // Shows a record and sends it to the unit.
    using Apply = std::function<void(const config_report_ &)>;

    // gesture: the mouse drag the change belongs to, or 0 for a change of its own.
    // The change has already gone to the unit, so the push's redo sends nothing.
    RecordCommand(const config_report_ &before, const config_report_ &after, int gesture, Apply apply);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

    const config_report_ &before() const { return previous; }
    const config_report_ &after() const { return next; }

private:
    config_report_ previous;
    config_report_ next;
    int gesture;
    Apply apply;
    bool pushed = false;
};
