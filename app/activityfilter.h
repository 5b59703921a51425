// SPDX-License-Identifier: MIT
// The inactivity rule: the program closes after a spell without user input.
#pragma once

// Installed on the application, the filter sees every event of the GUI thread;
// the types the running display produces by itself (timer ticks, queued
// deliveries from the device thread, repaints) never count as activity. The
// window adds a pedal moving by hand (noteActivity), and is told shortly
// before the close so that it can warn.

#include <QObject>

class QTimer;

class activityFilter : public QObject {
    Q_OBJECT
    Q_PROPERTY(int interval READ getInterval WRITE setInterval)
    Q_PROPERTY(int warningLead READ getWarningLead WRITE setWarningLead)

public:
    static constexpr int DefaultInterval = 600000;
    static constexpr int DefaultWarningLead = 30000;

    // The count starts here, with `interval` milliseconds.
    explicit activityFilter(QObject *parent = nullptr, int interval = DefaultInterval);
    ~activityFilter() override;

    int getInterval() const { return interval; }
    // Takes effect at the next restart, i.e. the next qualifying event.
    void setInterval(int milliseconds) { interval = milliseconds; }

    // How long before the close the warning comes; at most half the interval,
    // and 0 for none.
    // Like the interval, it takes effect at the next restart.
    int getWarningLead() const { return warningLead; }
    void setWarningLead(int milliseconds) { warningLead = milliseconds; }

    // Whether an event of this type restarts the count.
    static bool countsAsActivity(int eventType);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void userInactive();
    // The close is `millisecondsLeft` away unless some activity comes first.
    void inactivityWarning(int millisecondsLeft);
    // Activity after a warning: the close is off again.
    void activityResumed();

public slots:
    void timeout();
    // Activity the filter cannot see as an event; restarts the count like one.
    void noteActivity();

private:
    void restart();
    void warn();

    QTimer *timer;
    int interval;
    QTimer *warningTimer;
    int warningLead = DefaultWarningLead;
    int pendingLead = 0; // of the count running now
    bool warned = false;
};
