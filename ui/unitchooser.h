// SPDX-License-Identifier: MIT
#pragma once
// The choice of pedal set when more than one is plugged in: a box in the top
// bar listing them (serial number, or node without one), shown only then.

#include <QObject>
#include <QString>

#include "device/hidlink.h"

class QBoxLayout;
class QComboBox;
class QWidget;

class UnitChooser : public QObject {
    Q_OBJECT
public:
    // The box goes into the top bar at `index`.
    UnitChooser(QWidget *parent, QBoxLayout *topBar, int index);

    void showChoice(const UnitChoice &choice);
    // How the status line names the chosen unit: its serial, its node
    // without one, nothing while only one unit was ever seen.
    QString chosenName() const;
    void retranslate();

signals:
    // The user picked the unit at this node.
    void unitChosen(const QString &path);

private:
    QComboBox *box;
    UnitChoice shown;
};
