// SPDX-License-Identifier: MIT
#pragma once
// The warning in the status bar that the tool is about to close for inactivity.

#include <QObject>

class QStatusBar;
class WarningBanner;

class InactivityBanner : public QObject {
    Q_OBJECT
public:
    explicit InactivityBanner(QStatusBar *statusBar);

    void warn(int millisecondsLeft);
    void clearWarning();
    void retranslate();

private:
    WarningBanner *banner;
    int left = 0; // ms, while the warning shows
};
