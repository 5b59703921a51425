// SPDX-License-Identifier: MIT
// One drawn part of a widget (a pin, a knot, a shown value) as an accessible child.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>

class AccessibleParts;

// Everything it says it asks its parent, so it never holds a stale value.
class AccessiblePart : public QAccessibleInterface, public QAccessibleValueInterface {
public:
    AccessiblePart(AccessibleParts *parent, int index);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    AccessibleParts *owner;
    int index;
};
