// SPDX-License-Identifier: MIT
// The keys that move a pin or a knot and how far, for the widgets and the undo steps alike.
#pragma once

#include <QKeyEvent>
#include <QtGlobal>

#include <optional>

#include "device/scale.h"

namespace KeySteps {

// Page Up / Page Down: about 1 % of the 12-bit scale.
constexpr int PageStep = 41;

struct Move {
    enum Kind { By, ToMinimum, ToMaximum };
    Kind kind = By;
    int delta = 0; // for By
    // +1 up the scale, -1 down it.
    int direction() const { return kind == ToMaximum ? 1 : kind == ToMinimum ? -1 : (delta > 0) - (delta < 0); }
};

// Up/Down one step, Page Up/Down a page, Home/End the ends; none for any
// other key, or with Ctrl, Alt or Meta held (those belong to shortcuts).
inline std::optional<Move> moveOf(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    switch (key) {
    case Qt::Key_Up:
        return Move{Move::By, 1};
    case Qt::Key_Down:
        return Move{Move::By, -1};
    case Qt::Key_PageUp:
        return Move{Move::By, PageStep};
    case Qt::Key_PageDown:
        return Move{Move::By, -PageStep};
    case Qt::Key_Home:
        return Move{Move::ToMinimum, 0};
    case Qt::Key_End:
        return Move{Move::ToMaximum, 0};
    default:
        return std::nullopt;
    }
}

inline std::optional<Move> moveOf(const QKeyEvent *event)
{
    return moveOf(event->key(), event->modifiers());
}

// Where the move takes `value` within minimum..maximum. A value already
// beyond the range is brought into it only by a move toward it.
inline int movedValue(int value, const Move &move, int minimum, int maximum)
{
    if (minimum > maximum)
        return value;
    int target = move.kind == Move::ToMinimum ? minimum : move.kind == Move::ToMaximum ? maximum : value + move.delta;
    target = qBound(minimum, target, maximum);
    const int direction = move.direction();
    if ((direction > 0 && target < value) || (direction < 0 && target > value))
        return value;
    return target;
}

} // namespace KeySteps
