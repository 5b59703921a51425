#include "app/activityfilter.h"

#include <QEvent>
#include <QTimer>

activityFilter::activityFilter(QObject *parent, int interval)
    : QObject(parent), timer(new QTimer(this)), interval(interval)
{
    timer->start(this->interval);
    connect(timer, &QTimer::timeout, this, &activityFilter::timeout);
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
        timer->start(interval);
    return QObject::eventFilter(watched, event);
}

void activityFilter::timeout()
{
    emit userInactive();
}
