// SPDX-License-Identifier: MIT
// The real window and worker, each on its own thread, against the simulated
// pedal unit: what the unit holds shows up, a pin dragged with the mouse ends
// up in the unit, and plugging the unit out and in again is followed.

#include <QTabWidget>
#include <QWindow>

#include "tests/support/windowfixture.h"

namespace {
// The sample record with the simulated unit's firmware number, so the status
// text can name it.
config_report_ storedInUnit()
{
    config_report_ c = unitRecord();
    c.fw_minor = SimulatedPedalUnit::FirmwareMinor;
    c.gas_smoothing = 2;   // pushButton_gs_hs checked
    return c;
}
}

class EndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void unitAndWindowStayInStep();
};

void EndToEndTest::unitAndWindowStayInStep()
{
    registerDeviceMetaTypes();
    auto unit = std::make_shared<SimulatedPedalUnit>();
    unit->setConfig(storedInUnit());
    unit->setPedals(1000, 2000, 3000);

    MainThread window(makeSimulatedLink(unit));
    QMetaObject::invokeMethod(&window, "loadLanguage", Qt::DirectConnection, Q_ARG(QString, "en"));
    window.resize(951, 742);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 20000));
    auto child = [&window](const char *name) { return window.findChild<QWidget *>(QLatin1String(name)); };
    auto *save = qobject_cast<QPushButton *>(child("pushButton_save"));
    auto *brake = window.findChild<AxisCalibrationWidget *>(QStringLiteral("widget_axis_brake"));
    auto *brakeProfile = window.findChild<QComboBox *>(QStringLiteral("comboBox_brake_profile"));
    auto *preview3 = window.findChild<CurveEditor *>(QStringLiteral("widget_ro_3"));

    // Plugged in from the start: the unit's record fills the window.
    QTRY_VERIFY_WITH_TIMEOUT(save->isEnabled(), 20000);
    const config_report_ inUnit = storedInUnit();
    QCOMPARE(brake->lowPin(), inUnit.brake_low);
    QCOMPARE(brake->highPin(), inUnit.brake_high);
    QCOMPARE(brakeProfile->currentIndex(), int(inUnit.brake_profile));
    QCOMPARE(knotsOf(preview3), knotsOf(inUnit.curve_3));
    QVERIFY(window.findChild<QPushButton *>(QStringLiteral("pushButton_gs_hs"))->isChecked());
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("App version: 1.2  <-->  FW version: 1.%1").arg(SimulatedPedalUnit::FirmwareMinor));

    // The brake's high pin dragged down with the mouse, as a person would.
    QWindow *handle = window.windowHandle();
    const QPoint grab(brake->width() / 6, pinRow(brake, brake->highPin()));
    const QPoint drop = grab + QPoint(0, brake->height() / 5);
    const uint32_t writesBefore = unit->writesTaken();
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, brake->mapTo(&window, grab));
    QTest::mouseMove(handle, brake->mapTo(&window, grab + (drop - grab) / 2));
    QTest::mouseMove(handle, brake->mapTo(&window, drop));
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, brake->mapTo(&window, drop));
    const quint16 dragged = brake->highPin();
    QVERIFY(dragged < inUnit.brake_high);
    QVERIFY(dragged > inUnit.brake_low);
    QTRY_VERIFY_WITH_TIMEOUT(unit->writesTaken() > writesBefore && unit->config().brake_high == dragged, 20000);
    const config_report_ written = unit->config();
    QCOMPARE(written.brake_low, inUnit.brake_low);
    QCOMPARE(written.gas_high, inUnit.gas_high);
    QCOMPARE(knotsOf(written.curve_3), knotsOf(inUnit.curve_3));

    // Unplugged: the window holds the empty record and nothing can be edited.
    unit->unplug();
    QTRY_VERIFY_WITH_TIMEOUT(!save->isEnabled(), 20000);
    QVERIFY(sameBytes(window.config(), emptyRecordLike(window.config())));
    QCOMPARE(brake->highPin(), quint16(4095));
    QCOMPARE(knotsOf(preview3), QVector<quint16>(16, 0));
    for (const char *name : editingControls)
        QVERIFY2(!child(name)->isEnabled(), name);
    for (const char *name : languageButtons)
        QVERIFY2(child(name)->isEnabled(), name);
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("App version: 1.2"));

    // Plugged in again: the record is read anew, with the dragged pin in it.
    unit->replug();
    QTRY_VERIFY_WITH_TIMEOUT(save->isEnabled(), 20000);
    QCOMPARE(brake->highPin(), dragged);
    QCOMPARE(brakeProfile->currentIndex(), int(inUnit.brake_profile));
    QCOMPARE(knotsOf(preview3), knotsOf(inUnit.curve_3));
    QVERIFY(window.statusBar()->currentMessage().endsWith(QStringLiteral("FW version: 1.%1").arg(SimulatedPedalUnit::FirmwareMinor)));
}

QTEST_MAIN(EndToEndTest)
#include "tst_endtoend.moc"
