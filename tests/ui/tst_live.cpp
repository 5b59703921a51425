// SPDX-License-Identifier: MIT
// Live values, connection state and the status text of the main window.

#include <QLabel>

#include "tests/support/patience.h"
#include "tests/support/windowfixture.h"

namespace {
const QString disconnectedText = QStringLiteral("App version: 1.2");
QString connectedText(int minor) { return QStringLiteral("App version: 1.2  <-->  FW version: 1.%1").arg(minor); }

// Changes whenever the window hands the label a new picture.
qint64 shownPicture(const WindowFixture &f)
{
    return f.child<QLabel>("label")->pixmap(Qt::ReturnByValue).cacheKey();
}

bool allEnabled(const WindowFixture &f, bool enabled, QByteArray *wrong)
{
    for (const char *name : editingControls) {
        if (f.child(name)->isEnabled() != enabled) {
            *wrong = name;
            return false;
        }
    }
    return true;
}
}

class LiveTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void packetsOfAnotherKindChangeNothing_data();
    void packetsOfAnotherKindChangeNothing();
    void outputsAboveFullScaleShowFullScale();
    void controlsFollowConnectionAndRecord();
    void languageButtonsStayEnabled();
    void statusTextFollowsConnectionAndFirmware();
    void secondFalseReportKeepsPictureAndRecord();
    void trueReportWhileConnectedKeepsTheRecord();
    void losingTheUnitWhileAProfileIsEdited_data();
    void losingTheUnitWhileAProfileIsEdited();

private:
    std::unique_ptr<WindowFixture> f;
};

void LiveTest::init()
{
    f = std::make_unique<WindowFixture>();
    QVERIFY(f->start());
}

void LiveTest::cleanup() { f.reset(); }

void LiveTest::packetsOfAnotherKindChangeNothing_data()
{
    QTest::addColumn<bool>("gamepad");
    QTest::addColumn<GamepadPacket>("pad");
    QTest::addColumn<SensorPacket>("sensor");
    QTest::addColumn<bool>("changes");
    const SensorPacket none;
    const GamepadPacket noPad;
    QTest::newRow("gamepad id 1") << true << gamepadPacket(1000, 2000, 3000) << none << true;
    QTest::newRow("gamepad id 3") << true << gamepadPacket(1000, 2000, 3000, 3) << none << false;
    QTest::newRow("gamepad id 0") << true << gamepadPacket(1000, 2000, 3000, 0) << none << false;
    QTest::newRow("sensor 3/200") << false << noPad << sensorPacket(1000, 2000, 3000) << true;
    QTest::newRow("sensor code 201") << false << noPad << sensorPacket(1000, 2000, 3000, 3, 201) << false;
    QTest::newRow("sensor code 10") << false << noPad << sensorPacket(1000, 2000, 3000, 3, 10) << false;
    QTest::newRow("sensor id 1") << false << noPad << sensorPacket(1000, 2000, 3000, 1, 200) << false;
}

void LiveTest::packetsOfAnotherKindChangeNothing()
{
    QFETCH(bool, gamepad);
    QFETCH(GamepadPacket, pad);
    QFETCH(SensorPacket, sensor);
    QFETCH(bool, changes);
    const QVector<QImage> before = f->axisLooks();
    QSignalSpy sent(f->window.get(), &MainThread::putConfigPacket);
    if (gamepad)
        f->gamepad(pad);
    else
        f->sensors(sensor);
    QCOMPARE(f->axisLooks() != before, changes);
    QCOMPARE(sent.count(), 0);
}

void LiveTest::outputsAboveFullScaleShowFullScale()
{
    f->gamepad(gamepadPacket(4095, 4095, 4095));
    const QVector<QImage> full = f->axisLooks();
    f->gamepad(gamepadPacket(5000, 65535, 4096));
    QCOMPARE(f->axisLooks(), full);
    for (const char *name : {"widget_axis_gas", "widget_axis_brake", "widget_axis_clutch"}) {
        QCOMPARE(AxisCalibrationWidgetTest::output(*f->axis(name)), quint16(4095));
        QCOMPARE(AxisCalibrationWidgetTest::percent(*f->axis(name)), 100);
    }
    f->gamepad(gamepadPacket(4094, 4094, 4094));
    QVERIFY(f->axisLooks() != full);

    f->sensors(sensorPacket(4095, 4095, 4095));
    const QVector<QImage> fullSensors = f->axisLooks();
    f->sensors(sensorPacket(9000, 4096, 65535));
    QCOMPARE(f->axisLooks(), fullSensors);
}

void LiveTest::controlsFollowConnectionAndRecord()
{
    QByteArray wrong;
    // Connected, but the unit's record is not in yet: the window holds the
    // empty record, which an edit would send.
    QVERIFY2(allEnabled(*f, false, &wrong), wrong);
    f->deliver(unitRecord());
    QVERIFY2(allEnabled(*f, true, &wrong), wrong);
    f->connected(false);
    QVERIFY2(allEnabled(*f, false, &wrong), wrong);
    // A record arriving while no unit is connected enables nothing.
    f->deliver(unitRecord());
    f->connected(true);
    QVERIFY2(allEnabled(*f, false, &wrong), wrong);
    f->deliver(unitRecord());
    QVERIFY2(allEnabled(*f, true, &wrong), wrong);
    // A reopen without a failed attempt may have found another unit: the
    // record stays shown, but editing waits for this unit's own read-back.
    f->connected(true);
    QVERIFY2(allEnabled(*f, false, &wrong), wrong);
    QVERIFY(sameBytes(f->config(), unitRecord()));
    f->deliver(unitRecord());
    QVERIFY2(allEnabled(*f, true, &wrong), wrong);
}

void LiveTest::languageButtonsStayEnabled()
{
    for (bool on : {false, true, false}) {
        f->connected(on);
        for (const char *name : languageButtons)
            QVERIFY2(f->child(name)->isEnabled(), name);
    }
}

void LiveTest::statusTextFollowsConnectionAndFirmware()
{
    // No firmware is named before the unit's record is in...
    QCOMPARE(f->status(), disconnectedText);
    // ...and then the one that record brings.
    config_report_ c = unitRecord();
    c.fw_minor = 4;
    f->deliver(c);
    QCOMPARE(f->status(), connectedText(4));
    c.fw_minor = 255;
    f->deliver(c);
    QCOMPARE(f->status(), connectedText(255));
    f->connected(false);
    QCOMPARE(f->status(), disconnectedText);
    f->deliver(c);
    QCOMPARE(f->status(), disconnectedText);
}

void LiveTest::secondFalseReportKeepsPictureAndRecord()
{
    f->ready();
    f->connected(false);
    const config_report_ emptied = f->config();
    QVERIFY(sameBytes(emptied, emptyRecordLike(unitRecord())));
    const qint64 picture = shownPicture(*f);

    // Someone enables a control in between; the next report disables it again.
    f->button("pushButton_save")->setEnabled(true);
    f->window->statusBar()->showMessage(QStringLiteral("something else"));
    f->connected(false);
    QVERIFY(sameBytes(f->config(), emptied));
    QCOMPARE(shownPicture(*f), picture);
    QVERIFY(!f->button("pushButton_save")->isEnabled());
    QCOMPARE(f->status(), disconnectedText);
    // A change of state does hand over a new picture (the connected one once decoded).
    f->connected(true);
    QTRY_VERIFY_WITH_TIMEOUT(shownPicture(*f) != picture, Patience);
}

void LiveTest::trueReportWhileConnectedKeepsTheRecord()
{
    config_report_ c = unitRecord();
    c.clutch_enabled = 2;
    f->ready(c);
    QCOMPARE(f->clutchBox()->checkState(), Qt::PartiallyChecked);
    const qint64 picture = shownPicture(*f);
    QSignalSpy sent(f->window.get(), &MainThread::putConfigPacket);

    f->window->statusBar()->showMessage(QString());
    f->connected(true);
    QVERIFY(sameBytes(f->config(), c));
    QCOMPARE(shownPicture(*f), picture);
    // Another open may be another unit: its firmware is named once its record is in.
    QCOMPARE(f->status(), disconnectedText);
    // A flag the window cannot show stays unknown, and nothing is sent.
    QCOMPARE(f->clutchBox()->checkState(), Qt::PartiallyChecked);
    QCOMPARE(sent.count(), 0);
    f->deliver(c);
    QCOMPARE(f->status(), connectedText(9));
}

void LiveTest::losingTheUnitWhileAProfileIsEdited_data()
{
    QTest::addColumn<int>("profile");
    QTest::newRow("profile 2") << 1;
    QTest::newRow("profile 3") << 2;
}

void LiveTest::losingTheUnitWhileAProfileIsEdited()
{
    QFETCH(int, profile);
    f->ready();
    f->combo("comboBox_CurrProfile")->setCurrentIndex(profile);
    QSignalSpy sent(f->window.get(), &MainThread::putConfigPacket);

    f->connected(false);
    const QVector<quint16> zero(16, 0);
    for (const char *name : {"widget_ro_1", "widget_ro_2", "widget_ro_3", "widget_shape"})
        QCOMPARE(knotsOf(f->curve(name)), zero);
    for (const char *name : {"widget_axis_gas", "widget_axis_brake", "widget_axis_clutch"}) {
        QCOMPARE(f->axis(name)->lowPin(), quint16(0));
        QCOMPARE(f->axis(name)->highPin(), quint16(4095));
    }
    for (const char *name : {"comboBox_gas_profile", "comboBox_brake_profile", "comboBox_clutch_profile"})
        QCOMPARE(f->combo(name)->currentIndex(), 0);
    for (const char *name : smoothingButtons)
        QCOMPARE(f->button(name)->isChecked(), QByteArray(name).endsWith("_ns"));
    QCOMPARE(f->clutchBox()->checkState(), Qt::Unchecked);
    // The profile being edited stays selected; emptying is not sent.
    QCOMPARE(f->combo("comboBox_CurrProfile")->currentIndex(), profile);
    QCOMPARE(sent.count(), 0);
}

QTEST_MAIN(LiveTest)
#include "tst_live.moc"
