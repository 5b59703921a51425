// SPDX-License-Identifier: MIT
// Presence counts as use: pedal motion keeps the window open, small motion does not, and a warning comes before the close.

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "app/activityfilter.h"
#include "app/inactivity.h"
#include "tests/support/eventcounter.h"
#include "tests/support/windowfixture.h"
#include "widgets/warningbanner.h"

namespace {
const QString warningFor1s = QStringLiteral(
    "No input: the program closes in 1 s. Any key, mouse or pedal movement keeps it open.");
}

class PresenceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;
    activityFilter *filter = nullptr;

    // The program's own wiring with a short count, restarted now.
    void watch(int interval, int lead)
    {
        filter = closeWhenInactive(*qApp, *f->window);
        filter->setInterval(interval);
        filter->setWarningLead(lead);
        filter->noteActivity();
    }
    QString banner() const { return f->child<WarningBanner>("banner_inactivity")->text(); }

private slots:
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup()
    {
        delete filter;
        filter = nullptr;
        f.reset();
    }

    void motionCountsBeyondOnePercent_data();
    void motionCountsBeyondOnePercent();
    void noMotionWhileNotConnected();
    void pedalMotionPostponesTheClose();
    void smallMotionDoesNotPostponeIt();
    void warningComesBeforeTheCloseAndInputCancelsIt();
};

void PresenceTest::motionCountsBeyondOnePercent_data()
{
    QTest::addColumn<int>("pedal");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("counts");
    // 1 % of 4095 is 40.95: 40 stays below it, 41 is beyond.
    QTest::newRow("throttle up by 40") << 0 << 1000 << 1040 << false;
    QTest::newRow("throttle up by 41") << 0 << 1000 << 1041 << true;
    QTest::newRow("brake down by 40") << 1 << 2000 << 1960 << false;
    QTest::newRow("brake down by 41") << 1 << 2000 << 1959 << true;
    QTest::newRow("clutch from rest to full") << 2 << 0 << 4095 << true;
    QTest::newRow("still") << 2 << 3000 << 3000 << false;
}

void PresenceTest::motionCountsBeyondOnePercent()
{
    QFETCH(int, pedal);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, counts);
    QVERIFY(f->start());
    f->ready();
    QSignalSpy moved(f->window.get(), &MainThread::pedalMoved);
    auto packet = [&](int value) {
        uint16_t v[3] = {500, 500, 500};
        v[pedal] = uint16_t(value);
        f->sensors(sensorPacket(v[0], v[1], v[2]));
    };
    // The first values after the connection only set where the pedals are.
    packet(from);
    QCOMPARE(moved.count(), 0);
    packet(to);
    QCOMPARE(moved.count(), counts ? 1 : 0);

    // Measured from the values at the last counted motion, not the last
    // packet: creeping by 20 at a time counts once 1 % has built up.
    moved.clear();
    packet(2000);
    moved.clear();
    for (int step = 1; step <= 3; ++step)
        packet(2000 + 20 * step);
    QCOMPARE(moved.count(), 1);
}

void PresenceTest::noMotionWhileNotConnected()
{
    QVERIFY(f->start());
    f->ready();
    QSignalSpy moved(f->window.get(), &MainThread::pedalMoved);
    f->sensors(sensorPacket(3000, 3000, 3000));
    // The unit goes away: its zero packets are no one's foot, and neither is
    // the jump to where the pedals stand when it is back.
    f->connected(false);
    f->sensors(sensorPacket(0, 0, 0));
    f->sensors(sensorPacket(0, 0, 0));
    f->connected(true);
    f->sensors(sensorPacket(2500, 2500, 2500));
    QCOMPARE(moved.count(), 0);
    f->sensors(sensorPacket(2600, 2500, 2500));
    QCOMPARE(moved.count(), 1);
}

void PresenceTest::pedalMotionPostponesTheClose()
{
    QVERIFY(f->startWithUnit());
    f->unit->useScript();
    f->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f->window.get(), 20000));
    watch(1500, 500);

    // Pedals pressed in turn with no other input: more than twice the
    // interval, and the window is still there.
    QTest::qWait(4000);
    QVERIFY(f->window->isVisible());

    // Feet off: it closes.
    f->unit->setPedals(300, 300, 300);
    QTRY_VERIFY_WITH_TIMEOUT(!f->window->isVisible(), 30000);
}

void PresenceTest::smallMotionDoesNotPostponeIt()
{
    QVERIFY(f->startWithUnit());
    f->unit->setPedals(2000, 2000, 2000);
    f->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f->window.get(), 20000));
    // The jump from where the unit started to these values counts; it is over.
    QTRY_COMPARE_WITH_TIMEOUT(int(AxisCalibrationWidgetTest::sensor(*f->axis("widget_axis_brake"))), 2000, 20000);
    EventCounter painted(QEvent::Paint);
    f->axis("widget_axis_brake")->installEventFilter(&painted);

    // Sensor noise: the pedals wobble by just under 1 % all the time.
    QTimer jitter;
    bool up = false;
    connect(&jitter, &QTimer::timeout, this, [&] {
        up = !up;
        const uint16_t v = up ? 2040 : 2000;
        f->unit->setPedals(v, v, v);
    });
    jitter.start(30);
    QSignalSpy moved(f->window.get(), &MainThread::pedalMoved);
    QElapsedTimer clock;
    watch(2000, 500);
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(!f->window->isVisible(), 30000);
    // The close timer is a coarse one, which may fire up to 5 % early.
    QVERIFY(clock.elapsed() >= 2000 * 95 / 100);
    jitter.stop();
    QCOMPARE(moved.count(), 0);
    QVERIFY(painted.count > 1);
    f->axis("widget_axis_brake")->removeEventFilter(&painted);
}

void PresenceTest::warningComesBeforeTheCloseAndInputCancelsIt()
{
    QVERIFY(f->startWithUnit());
    f->unit->setPedals(1000, 1000, 1000);
    f->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f->window.get(), 20000));
    QTRY_COMPARE_WITH_TIMEOUT(int(AxisCalibrationWidgetTest::sensor(*f->axis("widget_axis_brake"))), 1000, 20000);
    QElapsedTimer clock;
    watch(2000, 1000);
    clock.start();
    QVERIFY(banner().isEmpty());

    // The warning comes one lead before the close, the window still open.
    QTRY_VERIFY_WITH_TIMEOUT(!banner().isEmpty(), 20000);
    QVERIFY(clock.elapsed() >= 1000);
    QVERIFY(f->window->isVisible());
    QCOMPARE(banner(), warningFor1s);

    // A key press cancels it and starts the count afresh.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QApplication::sendEvent(f->window.get(), &key);
    QVERIFY(banner().isEmpty());
    clock.restart();
    QTRY_VERIFY_WITH_TIMEOUT(!banner().isEmpty(), 20000);
    QVERIFY2(clock.elapsed() >= 1000, qPrintable(QString::number(clock.elapsed())));

    // So does a pedal.
    f->unit->setPedals(3000, 1000, 1000);
    QTRY_VERIFY_WITH_TIMEOUT(banner().isEmpty(), 20000);

    // Left alone, the warning does not count as input itself: the window closes.
    QTRY_VERIFY_WITH_TIMEOUT(!banner().isEmpty(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!f->window->isVisible(), 20000);
}

QTEST_MAIN(PresenceTest)
#include "tst_presence.moc"
