// SPDX-License-Identifier: MIT
// A widget's accessible interface whose children are the parts it draws.
#include "widgets/accessibleparts.h"

#include <QWidget>

#include "widgets/accessiblepart.h"

// Gives a widget accessible children for things it only paints. A subclass says what each part is;
// this class numbers the parts from 0, makes the child for a number when it is first asked for,
// and keeps the id Qt registers it under. The announce methods are static, so a widget can report
// a change by part number without having its interface at hand.
AccessibleParts::AccessibleParts(QWidget *widget, QAccessible::Role role, int partCount)
    : QAccessibleWidget(widget, role), parts(partCount), ids(size_t(partCount), 0)
{
}

AccessibleParts::~AccessibleParts()
{
    // The children have no QObject whose end would remove them, so they are deleted by id; a 0 is
    // a part nobody asked for.
    for (QAccessible::Id id : ids)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

int AccessibleParts::childCount() const
{
    return parts;
}

QAccessibleInterface *AccessibleParts::child(int index) const
{
    if (index < 0 || index >= parts)
        return nullptr;
    // Made once and kept: assistive tools hold on to the children they saw.
    QAccessible::Id &id = ids[size_t(index)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new AccessiblePart(const_cast<AccessibleParts *>(this), index));
    return QAccessible::accessibleInterface(id);
}

int AccessibleParts::indexOfChild(const QAccessibleInterface *child) const
{
    // Only children already made are compared, since one not made yet cannot be the one passed in.
    for (int i = 0; i < parts; ++i)
        if (ids[size_t(i)] && QAccessible::accessibleInterface(ids[size_t(i)]) == child)
            return i;
    return -1;
}

QAccessibleInterface *AccessibleParts::childAt(int x, int y) const
{
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
    // Where parts overlap, the lowest index wins.
    for (int i = 0; i < parts; ++i)
        if (partRect(i).contains(at))
            return child(i);
    return nullptr;
}

QAccessibleInterface *AccessibleParts::focusChild() const
{
    return widget()->hasFocus() && selectedPart() >= 0 ? child(selectedPart()) : nullptr;
}

void AccessibleParts::announceValue(QObject *widget, int part, const QVariant &value)
{
    QAccessibleValueChangeEvent event(widget, value);
    event.setChild(part);
    QAccessible::updateAccessibility(&event);
}

void AccessibleParts::announceFocus(QObject *widget, int part)
{
    QAccessibleEvent event(widget, QAccessible::Focus);
    event.setChild(part);
    QAccessible::updateAccessibility(&event);
}
