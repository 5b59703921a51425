// SPDX-License-Identifier: MIT
// A widget's accessible interface whose children are the parts it draws (pins, knots, values).
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRect>
#include <QString>
#include <QVariant>

#include <vector>

class AccessibleParts : public QAccessibleWidget {
public:
    AccessibleParts(QWidget *widget, QAccessible::Role role, int partCount);
    ~AccessibleParts() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    // What each part is; the children ask.
    virtual QAccessible::Role partRole(int part) const = 0;
    virtual QString partText(int part, QAccessible::Text t) const = 0;
    // In the widget's coordinates.
    virtual QRect partRect(int part) const = 0;
    // A part with a value the user sets (a slider); the others only show one.
    virtual bool partIsSlider(int part) const = 0;
    virtual int partValue(int part) const = 0;
    // An assistive tool sets a slider's value: the widget moves it as the keys
    // would, within the same limits.
    virtual void setPartValue(int part, int value) = 0;
    // The part the keys move, or -1.
    virtual int selectedPart() const = 0;

    // What the widget tells assistive tools: a part's new value, the part the
    // keys now move.
    static void announceValue(QObject *widget, int part, const QVariant &value);
    static void announceFocus(QObject *widget, int part);

private:
    int parts;
    mutable std::vector<QAccessible::Id> ids; // 0: not made yet
};
