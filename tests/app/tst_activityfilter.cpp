// SPDX-License-Identifier: MIT
// The inactivity rule: which events count, when a new interval applies, and
// the window closing after a spell without input while the pedals stream.

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

#include "app/activityfilter.h"
#include "app/inactivity.h"
#include "device/metatypes.h"
#include "device/simulatedunit.h"
#include "tests/support/eventcounter.h"
#include "tests/support/mouse.h"
#include "ui/mainthread.h"
#include "widgets/axiscalibrationwidget.h"

namespace {
// Takes the first QTimer child of the filter as its countdown and gives null if there is none,
// which is why startsWithTenMinutes checks the pointer before using it. Going through the object
// tree lets the tests read the running interval, which can differ from the `interval` property
// until the next counted event.
QTimer *timerOf(activityFilter &filter) { return filter.findChild<QTimer *>(); }
}

class ActivityFilterTest : public QObject {
    Q_OBJECT

private slots:
    void countsByEventType_data();
    void countsByEventType();
    void startsWithTenMinutes();
    void newIntervalAppliesAtTheNextQualifyingEvent();
    void neverConsumesAnEvent();
    void timeoutReportsInactivity();
    void warningComesOneLeadBeforeTheClose_data();
    void warningComesOneLeadBeforeTheClose();
    void onlyQualifyingEventsEndTheWarning();
    void noteActivityRestartsTheCount();
    void windowClosesWhilePedalsJitter();
    void userInputPushesTheCloseBack();
};

void ActivityFilterTest::countsByEventType_data()
{
    // The type travels as a plain int, which a test column takes as it is; countsByEventType casts
    // it back to QEvent::Type.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("counts");
    // The first four rows are events Qt raises without a user: timers, repaints and queued calls.
    // If one of them counted, a window fed with live values would never be seen as idle. The rows
    // marked true show that the rest need not come from mouse or keyboard: a resize or a language
    // change counts as well.
    QTest::newRow("Timer") << int(QEvent::Timer) << false;
    QTest::newRow("Paint") << int(QEvent::Paint) << false;
    QTest::newRow("MetaCall") << int(QEvent::MetaCall) << false;
    QTest::newRow("UpdateRequest") << int(QEvent::UpdateRequest) << false;
    QTest::newRow("MouseMove") << int(QEvent::MouseMove) << true;
    QTest::newRow("KeyPress") << int(QEvent::KeyPress) << true;
    QTest::newRow("WindowActivate") << int(QEvent::WindowActivate) << true;
    QTest::newRow("Resize") << int(QEvent::Resize) << true;
    QTest::newRow("LayoutRequest") << int(QEvent::LayoutRequest) << true;
    QTest::newRow("LanguageChange") << int(QEvent::LanguageChange) << true;
    QTest::newRow("DeferredDelete") << int(QEvent::DeferredDelete) << true;
    QTest::newRow("User") << int(QEvent::User) << true;
}

void ActivityFilterTest::countsByEventType()
{
    QFETCH(int, type);
    QFETCH(bool, counts);
    QCOMPARE(activityFilter::countsAsActivity(type), counts);

    // The same through the filter: a counted event restarts the timer with
    // the current interval, an excluded one leaves it running as it was.
    activityFilter filter(nullptr);
    // setInterval leaves the running timer at its start-up 600000 ms, so afterwards 1234 can only
    // mean that the event restarted it, and 600000 that it was passed over.
    filter.setInterval(1234);
    QObject target;
    // A bare QEvent that carries nothing but its type, even for keys and mouse moves. The filter
    // has to judge by type(); a cast to QKeyEvent in eventFilter would read an object that is not
    // one.
    QEvent event(static_cast<QEvent::Type>(type));
    filter.eventFilter(&target, &event);
    QCOMPARE(timerOf(filter)->interval(), counts ? 1234 : 600000);
    QVERIFY(timerOf(filter)->isActive());
}

void ActivityFilterTest::startsWithTenMinutes()
{
    QObject owner;
    auto *filter = new activityFilter(&owner);
    QCOMPARE(filter->parent(), &owner);
    QCOMPARE(filter->property("interval").toInt(), 600000);
    QTimer *timer = timerOf(*filter);
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 600000);
    // The timer repeats, so an ignored time-out is followed by another one a full interval later.
    QVERIFY(!timer->isSingleShot());
    QCOMPARE(filter->metaObject()->className(), "activityFilter");
}

void ActivityFilterTest::newIntervalAppliesAtTheNextQualifyingEvent()
{
    activityFilter filter(nullptr);
    // On the application object the filter sees what is sent to any object of this thread. No
    // event loop runs between here and the removal, so the two events sent below are the ones that
    // can move the timer.
    qApp->installEventFilter(&filter);
    QObject target;

    // setProperty returns true only for a property the class declares and lets be written; for an
    // unknown name it would add a dynamic property and return false.
    QVERIFY(filter.setProperty("interval", 1000));
    QCOMPARE(filter.property("interval").toInt(), 1000);
    QCOMPARE(timerOf(filter)->interval(), 600000);

    QEvent paint(QEvent::Paint);
    QCoreApplication::sendEvent(&target, &paint);
    QCOMPARE(timerOf(filter)->interval(), 600000);

    QEvent user(QEvent::User);
    QCoreApplication::sendEvent(&target, &user);
    QCOMPARE(timerOf(filter)->interval(), 1000);
    qApp->removeEventFilter(&filter);
}

void ActivityFilterTest::neverConsumesAnEvent()
{
    activityFilter filter(nullptr);
    QObject target;
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::KeyPress, QEvent::Paint, QEvent::Close,
                              QEvent::MetaCall, QEvent::Quit}) {
        QEvent event(type);
        QVERIFY(!filter.eventFilter(&target, &event));
    }

    // Installed on the application, widgets still get their input.
    qApp->installEventFilter(&filter);
    QWidget widget;
    QSignalSpy none(&filter, &activityFilter::userInactive);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // Events are built as accepted. The flag is cleared first, so that finding it set after
    // delivery would mean somebody on the way had taken the key.
    key.ignore();
    QApplication::sendEvent(&widget, &key);
    // QWidget::event accepts nothing it does not handle; the filter did not
    // swallow it on the way.
    QVERIFY(!key.isAccepted());
    qApp->removeEventFilter(&filter);
    QCOMPARE(none.count(), 0);
}

void ActivityFilterTest::timeoutReportsInactivity()
{
    activityFilter filter(nullptr);
    QSignalSpy inactive(&filter, &activityFilter::userInactive);
    // Called directly instead of waiting for the timer. The count is read straight afterwards, so
    // the signal has to leave from within timeout().
    filter.timeout();
    QCOMPARE(inactive.count(), 1);
}

void ActivityFilterTest::warningComesOneLeadBeforeTheClose_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("lead");
    QTest::addColumn<int>("expectedLead");
    // With 1200 and 400 the warning is due 800 ms after the last activity. With 1000 and 30000 the
    // lead is cut to half the interval, so it is due at 500 ms and announces 500, not 30000. With
    // lead 0 the close comes unannounced.
    QTest::newRow("lead as set") << 1200 << 400 << 400;
    QTest::newRow("at most half the interval") << 1000 << 30000 << 500;
    QTest::newRow("no lead, no warning") << 800 << 0 << 0;
}

void ActivityFilterTest::warningComesOneLeadBeforeTheClose()
{
    QFETCH(int, interval);
    QFETCH(int, lead);
    QFETCH(int, expectedLead);
    activityFilter filter(nullptr);
    QCOMPARE(filter.property("warningLead").toInt(), 30000);
    QVERIFY(filter.setProperty("warningLead", lead));
    filter.setInterval(interval);
    QSignalSpy warning(&filter, &activityFilter::inactivityWarning);
    QSignalSpy inactive(&filter, &activityFilter::userInactive);
    QElapsedTimer clock;
    qint64 warnedAt = -1;
    // The time is taken inside the slot, at the moment of the signal. Reading the clock after the
    // wait below would give the time of the close instead.
    connect(&filter, &activityFilter::inactivityWarning, this, [&] { warnedAt = clock.elapsed(); });
    clock.start();
    // setInterval alone would leave the ten-minute count running; noteActivity puts the short
    // interval into force and marks the zero point that `clock` measures from.
    filter.noteActivity();
    QTRY_VERIFY_WITH_TIMEOUT(inactive.count() == 1, 20000);
    if (expectedLead == 0) {
        QCOMPARE(warning.count(), 0);
        return;
    }
    QCOMPARE(warning.count(), 1);
    QCOMPARE(warning.at(0).at(0).toInt(), expectedLead);
    // Only the lower bound is checked, for example 1200 - 400 = 800 ms. A busy machine may deliver
    // the warning late, and that must not fail the test.
    QVERIFY(warnedAt >= interval - expectedLead);
}

void ActivityFilterTest::onlyQualifyingEventsEndTheWarning()
{
    activityFilter filter(nullptr);
    filter.setInterval(600);
    filter.setWarningLead(300);
    filter.noteActivity();
    QSignalSpy warning(&filter, &activityFilter::inactivityWarning);
    QSignalSpy resumed(&filter, &activityFilter::activityResumed);
    QObject target;
    // No warning, nothing to end.
    QEvent user(QEvent::User);
    filter.eventFilter(&target, &user);
    QCOMPARE(resumed.count(), 0);

    QTRY_COMPARE_WITH_TIMEOUT(warning.count(), 1, 20000);
    // These arrive while the warning stands. A repaint of the warning itself would otherwise
    // withdraw it at once.
    for (QEvent::Type type : {QEvent::Paint, QEvent::Timer, QEvent::MetaCall, QEvent::UpdateRequest}) {
        QEvent event(type);
        filter.eventFilter(&target, &event);
    }
    QCOMPARE(resumed.count(), 0);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    filter.eventFilter(&target, &key);
    QCOMPARE(resumed.count(), 1);
    // The second key finds no warning standing, so it restarts the count but reports no
    // resumption; activityResumed pairs with a warning, not with each event.
    filter.eventFilter(&target, &key);
    QCOMPARE(resumed.count(), 1);
}

void ActivityFilterTest::noteActivityRestartsTheCount()
{
    activityFilter filter(nullptr);
    filter.setInterval(1234);
    filter.noteActivity();
    QCOMPARE(timerOf(filter)->interval(), 1234);
    QVERIFY(timerOf(filter)->isActive());
}

// The program's own start-up sequence with a short interval: the event loop
// ends with 0 once the window has closed itself, although the unit kept
// sending values and the window kept repainting. The pedals wobble by less
// than the 1 % that counts as someone moving them.
void ActivityFilterTest::windowClosesWhilePedalsJitter()
{
    registerDeviceMetaTypes();
    auto unit = std::make_shared<SimulatedPedalUnit>();
    unit->setPedals(1500, 1500, 1500);
    MainThread window(makeSimulatedLink(unit));
    activityFilter *filter = closeWhenInactive(*qApp, window);
    // The interval waits for the next counted event, so noteActivity follows to bring the 3
    // seconds into force before the loop starts.
    filter->setInterval(3000);
    filter->noteActivity();
    EventCounter painted(QEvent::Paint);
    window.findChild<AxisCalibrationWidget *>(QStringLiteral("widget_axis_brake"))->installEventFilter(&painted);
    QTimer jitter;
    bool up = false;
    QObject::connect(&jitter, &QTimer::timeout, &window, [&] {
        up = !up;
        // The step is 30 counts; on a scale of roughly 4000 counts, 1 % would be about 40. At one
        // step every 40 ms the unit changes some 75 times within the 3 second interval.
        const uint16_t v = up ? 1530 : 1500;
        unit->setPedals(v, v, v);
    });
    jitter.start(40);
    window.show();

    // Should the window never close, this ends the loop with another code.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { qApp->exit(99); });
    watchdog.start(60000);

    // The last window closing quits the application with 0, while the watchdog leaves with 99, so
    // the code tells the two endings apart.
    const int result = qApp->exec();
    delete filter;
    QCOMPARE(result, 0);
    QVERIFY(!window.isVisible());
    // These two keep the test from passing on an idle program: the brake's widget was repainted
    // more than once and the unit did hand out values while the count ran down.
    QVERIFY(painted.count > 1);
    QVERIFY(unit->newestTickHandedOut() > 0);
}

void ActivityFilterTest::userInputPushesTheCloseBack()
{
    registerDeviceMetaTypes();
    auto unit = std::make_shared<SimulatedPedalUnit>();
    unit->useScript();
    MainThread window(makeSimulatedLink(unit));
    activityFilter filter(nullptr);
    qApp->installEventFilter(&filter);
    // Wired by hand here instead of through closeWhenInactive, so this test covers the filter's
    // count and the window's close without the program's own set-up.
    QObject::connect(&filter, &activityFilter::userInactive, &window, &QWidget::close);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 20000));
    // However long the window took to come up, the short count starts with
    // the first move below.
    filter.setInterval(2000);

    // A mouse move every 100 ms for two and a half intervals keeps the window open.
    QTimer mouse;
    QObject::connect(&mouse, &QTimer::timeout, &window,
                     [&window] { TestMouse::move(&window, QPoint(10, 10), Qt::NoButton); });
    mouse.start(100);
    // 5000 ms is two and a half times the 2000 ms interval. Had the moves not restarted the count,
    // the window would be gone after about two seconds.
    QTest::qWait(5000);
    QVERIFY(window.isVisible());

    mouse.stop();
    // With the moves stopped the window must still close, which shows that the count was pushed
    // back and not switched off.
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 30000);
    qApp->removeEventFilter(&filter);
}

// This main creates a QApplication, which the widgets in these tests need.
QTEST_MAIN(ActivityFilterTest)
#include "tst_activityfilter.moc"
