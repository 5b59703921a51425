// SPDX-License-Identifier: MIT
// The inactivity rule: the program closes after a spell without user input.
#include "app/activityfilter.h"

#include <QEvent>
#include <QTimer>

#include <algorithm>

// Keeps two timers in step: one runs for the whole interval and ends in userInactive(), the other
// is single-shot and fires earlier by the warning lead. Qualifying events and noteActivity() both
// reach restart(), which rearms the pair and takes back a warning already given. The constructor
// starts the first count, so time runs before any event arrives.
activityFilter::activityFilter(QObject *parent, int interval)
    : QObject(parent), timer(new QTimer(this)), interval(interval), warningTimer(new QTimer(this))
{
    warningTimer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the warning is promised a lead.
    warningTimer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, &activityFilter::timeout);
    connect(warningTimer, &QTimer::timeout, this, &activityFilter::warn);
    restart();
}

activityFilter::~activityFilter() = default;

bool activityFilter::countsAsActivity(int eventType)
{
    switch (eventType) {
    case QEvent::Timer:
    case QEvent::Paint:
    case QEvent::MetaCall:
    case QEvent::UpdateRequest:
        return false;
    default:
        return true;
    }
}

bool activityFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (countsAsActivity(event->type()))
        restart();
    return QObject::eventFilter(watched, event);
}

void activityFilter::noteActivity()
{
    restart();
}

void activityFilter::restart()
{
    timer->start(interval);
    // With an interval of 20000 and a lead of 30000 the lead becomes 10000; a negative lead
    // becomes 0, which means no warning.
    pendingLead = std::clamp(warningLead, 0, interval / 2);
    if (pendingLead > 0)
        warningTimer->start(interval - pendingLead);
    else
        warningTimer->stop();
    if (warned) {
        warned = false;
        emit activityResumed();
    }
}

void activityFilter::warn()
{
    warned = true;
    emit inactivityWarning(pendingLead);
}

void activityFilter::timeout()
{
    emit userInactive();
}
