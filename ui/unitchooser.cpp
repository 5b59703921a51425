// SPDX-License-Identifier: MIT
// The choice of pedal set when more than one is plugged in.
#include "ui/unitchooser.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QSignalBlocker>

#include "ui/windowtext.h"

namespace {
QString nameOf(const UnitListing &unit)
{
    return QString::fromStdString(unit.serial.empty() ? unit.path : unit.serial);
}
}

UnitChooser::UnitChooser(QWidget *parent, QBoxLayout *topBar, int index)
    : QObject(parent), box(new QComboBox(parent))
{
    box->setObjectName(QStringLiteral("comboBox_unit"));
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->hide();
    topBar->insertWidget(index, box);
    connect(box, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        // Entry i stands for shown.units[i]. The extra entry for an unplugged choice comes after
        // them, so with two units it has index 2 and picking it emits nothing.
        if (i >= 0 && i < int(shown.units.size()))
            emit unitChosen(QString::fromStdString(shown.units[size_t(i)].path));
    });
    retranslate();
}

void UnitChooser::showChoice(const UnitChoice &choice)
{
    // Kept because the activated handler and chosenName() look units up here later. From
    // retranslate() the argument is this very member, so it must not be cleared before it is read.
    shown = choice;
    const QSignalBlocker blocker(box);
    box->clear();
    int current = -1;
    for (size_t i = 0; i < choice.units.size(); ++i) {
        const UnitListing &unit = choice.units[i];
        box->addItem(nameOf(unit), QString::fromStdString(unit.path));
        if (unit.path == choice.chosen)
            current = int(i);
    }
    // A chosen unit that was unplugged is still the choice: shown, not replaced.
    const bool chosenGone = current < 0 && !choice.chosen.empty();
    if (chosenGone) {
        box->addItem(WindowText::tr("%1 (не подключены)").arg(QString::fromStdString(choice.chosen)),
                     QString::fromStdString(choice.chosen));
        current = box->count() - 1;
    }
    // Adding to an empty box selects its first entry; with nothing chosen, -1 clears that, so no
    // unit looks picked.
    box->setCurrentIndex(current);
    // One unit alone needs no choice, unless it is not the chosen one.
    box->setVisible(choice.units.size() > 1 || (chosenGone && !choice.units.empty()));
}

QString UnitChooser::chosenName() const
{
    // isHidden() tells whether the box itself was hidden, so the name is there even before the
    // window is shown.
    if (box->isHidden())
        return QString();
    for (const UnitListing &unit : shown.units)
        if (unit.path == shown.chosen)
            return nameOf(unit);
    return QString::fromStdString(shown.chosen);
}

void UnitChooser::retranslate()
{
    box->setToolTip(WindowText::tr("Какой комплект педалей настраивать"));
    box->setAccessibleName(WindowText::tr("Комплект педалей"));
    // The entry for an unplugged unit holds translated text, so the list is built again.
    showChoice(shown);
}
