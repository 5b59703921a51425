// SPDX-License-Identifier: MIT
#pragma once
// What the window says about the unit: the status line (versions and the
// notices about its record) and, while it is not connected, why not.

#include <QObject>
#include <QString>

#include "device/connectionstate.h"
#include "ui/unitrecord.h"

class NoticeOverlay;
class QStatusBar;
class QWidget;

class UnitNotices : public QObject {
    Q_OBJECT
public:
    // The not-connected notice lies over the picture and over the curve editor.
    UnitNotices(UnitRecord &record, QStatusBar *statusBar, QWidget *picture, QWidget *curves);

    // What the worker says beyond yes or no; deviceNode names a node that may not be opened.
    void setConnectionState(ConnectionState state, const QString &deviceNode);
    // A caller that reports only yes or no (or a worker that skipped the
    // state) still gets a notice that matches.
    void setConnected(bool connected);
    void showStatus();
    // The chosen pedal set's name, when several are plugged in.
    void setUnitName(const QString &name);
    void retranslate();

private:
    void showConnectionNotice();
    QString recordNotice() const;

    UnitRecord &record;
    QStatusBar *statusBar;
    NoticeOverlay *overPicture;
    NoticeOverlay *overCurves;
    ConnectionState state = ConnectionState::Absent;
    QString deviceNode;
    QString unitName;
};
