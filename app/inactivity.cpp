// SPDX-License-Identifier: MIT
// Closing the window after a spell without input, pedal motion included, with a warning shortly before.
#include "app/inactivity.h"

#include <QApplication>

#include "app/activityfilter.h"
#include "ui/mainthread.h"

activityFilter *closeWhenInactive(QApplication &app, MainThread &window)
{
    auto *filter = new activityFilter(&app);
    app.installEventFilter(filter);
    QObject::connect(filter, &activityFilter::userInactive, &window, &QWidget::close);
    // Someone trying the pedals with their feet is using the tool.
    QObject::connect(&window, &MainThread::pedalMoved, filter, &activityFilter::noteActivity);
    QObject::connect(filter, &activityFilter::inactivityWarning, &window, &MainThread::showInactivityWarning);
    QObject::connect(filter, &activityFilter::activityResumed, &window, &MainThread::hideInactivityWarning);
    return filter;
}
