// SPDX-License-Identifier: MIT
// One drawn part of a widget as an accessible child.
#include "widgets/accessiblepart.h"

#include <QWidget>

#include "device/scale.h"
#include "widgets/accessibleparts.h"

// Stands for one drawn part that has no widget of its own, and holds just its owner and its index
// there. Text, role, rectangle and value are asked of the owner each time, while the enabled,
// visible and focus states start from the owner's widget. A value set by a tool goes back through
// the owner's setPartValue. The owner makes these objects on demand and has them deleted in its
// destructor.
AccessiblePart::AccessiblePart(AccessibleParts *parent, int index) : owner(parent), index(index) {}

bool AccessiblePart::isValid() const
{
    return owner->isValid();
}

QObject *AccessiblePart::object() const
{
    return nullptr;
}

QWindow *AccessiblePart::window() const
{
    return owner->window();
}

QAccessibleInterface *AccessiblePart::parent() const
{
    return owner;
}

QAccessibleInterface *AccessiblePart::child(int) const
{
    return nullptr;
}

int AccessiblePart::childCount() const
{
    return 0;
}

int AccessiblePart::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessibleInterface *AccessiblePart::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface *AccessiblePart::focusChild() const
{
    return nullptr;
}

QString AccessiblePart::text(QAccessible::Text t) const
{
    return owner->partText(index, t);
}

void AccessiblePart::setText(QAccessible::Text, const QString &) {}

QRect AccessiblePart::rect() const
{
    const QWidget *w = static_cast<QWidget *>(owner->object());
    const QRect r = owner->partRect(index);
    // Tools work in screen coordinates, so the corner is mapped and the size kept: a part at (10,
    // 20) in a widget at (100, 200) is reported at (110, 220).
    return QRect(w->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::Role AccessiblePart::role() const
{
    return owner->partRole(index);
}

QAccessible::State AccessiblePart::state() const
{
    const QWidget *w = static_cast<QWidget *>(owner->object());
    QAccessible::State s;
    s.disabled = !w->isEnabled();
    s.invisible = !w->isVisible();
    s.focusable = owner->partIsSlider(index) && (w->focusPolicy() & Qt::TabFocus);
    s.focused = s.focusable && w->hasFocus() && owner->selectedPart() == index;
    s.readOnly = !owner->partIsSlider(index);
    return s;
}

void *AccessiblePart::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters: the value interface is the second base, at another address than the first,
    // and a void pointer has no type to correct it by.
    if (type == QAccessible::ValueInterface && owner->partIsSlider(index))
        return static_cast<QAccessibleValueInterface *>(this);
    return nullptr;
}

QVariant AccessiblePart::currentValue() const
{
    return owner->partValue(index);
}

void AccessiblePart::setCurrentValue(const QVariant &value)
{
    // A tool may keep the value interface while the widget is disabled or stops being editable, so
    // both are checked at each call.
    if (owner->partIsSlider(index) && static_cast<QWidget *>(owner->object())->isEnabled())
        owner->setPartValue(index, value.toInt());
}

QVariant AccessiblePart::maximumValue() const
{
    return int(FULL_SCALE);
}

QVariant AccessiblePart::minimumValue() const
{
    return 0;
}

QVariant AccessiblePart::minimumStepSize() const
{
    return 1;
}
