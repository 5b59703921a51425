#pragma once
// Closes the program after a spell without user input. Installed on the
// application, it sees every event of the GUI thread; the types the running
// display produces by itself (timer ticks, queued deliveries from the device
// thread, repaints) never count as activity.

#include <QObject>

class QTimer;

class activityFilter : public QObject {
    Q_OBJECT
    Q_PROPERTY(int interval READ getInterval WRITE setInterval)

public:
    static constexpr int DefaultInterval = 600000;

    // The count starts here, with `interval` milliseconds.
    explicit activityFilter(QObject *parent = nullptr, int interval = DefaultInterval);
    ~activityFilter() override;

    int getInterval() const { return interval; }
    // Takes effect at the next restart, i.e. the next qualifying event.
    void setInterval(int milliseconds) { interval = milliseconds; }

    // Whether an event of this type restarts the count.
    static bool countsAsActivity(int eventType);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void userInactive();

public slots:
    void timeout();

private:
    QTimer *timer;
    int interval;
};
