// SPDX-License-Identifier: MIT
// The choice of pedal set when several are plugged in: the window against a bus of simulated units.

#include <QComboBox>

#include "device/simulatedbus.h"
#include "tests/support/patience.h"
#include "tests/support/windowfixture.h"

namespace {
// A record to tell each unit by.
config_report_ recordOf(uint16_t gasLow)
{
    config_report_ c = SimulatedPedalUnit::factoryConfig();
    c.gas_low = gasLow;
    return c;
}
}

class UnitChooserTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void oneUnitNeedsNoChoice();
    void choosingOpensThatUnit();
    void unpluggedChoiceIsWaitedFor();
    void aThirdUnitJoinsTheChoice();
    void unitNamedAtStartIsTheOnlyOneOpened_data();
    void unitNamedAtStartIsTheOnlyOneOpened();

private:
    QComboBox *box() const { return f->combo("comboBox_unit"); }
    bool shows(uint16_t gasLow) const
    {
        return f->button("pushButton_save")->isEnabled() && f->config().gas_low == gasLow
               && f->axis("widget_axis_gas")->lowPin() == gasLow;
    }
    std::unique_ptr<WindowFixture> f;
    std::shared_ptr<SimulatedBus> bus;
};

void UnitChooserTest::init()
{
    bus = std::make_shared<SimulatedBus>();
    bus->add("/dev/hidraw4", "KV-0001")->setConfig(recordOf(111));
    f = std::make_unique<WindowFixture>();
}

void UnitChooserTest::cleanup()
{
    f.reset();
    bus.reset();
}

void UnitChooserTest::oneUnitNeedsNoChoice()
{
    f->constructWithLink(makeSimulatedBusLink(bus));
    QVERIFY(f->waitUntilEditable());
    QVERIFY(shows(111));
    QVERIFY(box()->isHidden());
    QVERIFY(!f->status().contains("KV-0001"));
}

void UnitChooserTest::choosingOpensThatUnit()
{
    bus->add("/dev/hidraw5", "")->setConfig(recordOf(222));
    f->constructWithLink(makeSimulatedBusLink(bus));
    // The first unit that opens is the chosen one; the other is offered by its node.
    QVERIFY(QTest::qWaitFor([&] { return shows(111) && !box()->isHidden(); }, Patience));
    QCOMPARE(box()->count(), 2);
    QCOMPARE(box()->itemText(0), QStringLiteral("KV-0001"));
    QCOMPARE(box()->itemText(1), QStringLiteral("/dev/hidraw5"));
    QCOMPARE(box()->currentIndex(), 0);
    QVERIFY(f->status().contains("KV-0001"));

    QSignalSpy sent(f->window.get(), &MainThread::putConfigPacket);
    box()->setCurrentIndex(1);
    emit box()->activated(1);
    QVERIFY(QTest::qWaitFor([&] { return shows(222); }, Patience));
    QVERIFY(f->status().contains("/dev/hidraw5"));
    // A change now goes to the chosen unit only.
    QTest::mouseClick(f->button("pushButton_gs_hs"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return bus->unitAt("/dev/hidraw5")->config().gas_smoothing == 2; }, Patience));
    QCOMPARE(bus->unitAt("/dev/hidraw4")->config().gas_smoothing, recordOf(111).gas_smoothing);
}

void UnitChooserTest::unpluggedChoiceIsWaitedFor()
{
    bus->add("/dev/hidraw5", "KV-0002")->setConfig(recordOf(222));
    f->constructWithLink(makeSimulatedBusLink(bus));
    QVERIFY(QTest::qWaitFor([&] { return shows(111) && !box()->isHidden(); }, Patience));
    bus->setPresent("/dev/hidraw4", false);
    // Not connected, and still the worker's choice: it waits for that unit
    // rather than taking the other by itself.
    QVERIFY(QTest::qWaitFor([&] { return !f->button("pushButton_save")->isEnabled(); }, Patience));
    QVERIFY(QTest::qWaitFor([&] { return box()->count() == 2 && box()->currentText().contains("/dev/hidraw4"); },
                            Patience));
    QVERIFY(!shows(222));
    // Back again: the chosen unit is opened again.
    bus->setPresent("/dev/hidraw4", true);
    QVERIFY(QTest::qWaitFor([&] { return shows(111); }, Patience));
}

void UnitChooserTest::aThirdUnitJoinsTheChoice()
{
    bus->add("/dev/hidraw5", "KV-0002");
    f->constructWithLink(makeSimulatedBusLink(bus));
    QVERIFY(QTest::qWaitFor([&] { return box()->count() == 2; }, Patience));
    bus->add("/dev/hidraw6", "KV-0003")->setConfig(recordOf(333));
    QVERIFY(QTest::qWaitFor([&] { return box()->count() == 3; }, Patience));
    QCOMPARE(box()->itemText(2), QStringLiteral("KV-0003"));
    // Still on the first.
    QVERIFY(shows(111));
}

// --serial or --device: from the first open on, only the named unit; one not
// plugged in is waited for and shown as the choice.
void UnitChooserTest::unitNamedAtStartIsTheOnlyOneOpened_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("pluggedIn");
    QTest::newRow("by serial") << "KV-0002" << "" << true;
    QTest::newRow("by node") << "" << "/dev/hidraw5" << true;
    QTest::newRow("by serial, plugged in later") << "KV-0002" << "" << false;
    QTest::newRow("by node, plugged in later") << "" << "/dev/hidraw5" << false;
}

void UnitChooserTest::unitNamedAtStartIsTheOnlyOneOpened()
{
    QFETCH(QString, serial);
    QFETCH(QString, device);
    QFETCH(bool, pluggedIn);
    const std::shared_ptr<SimulatedPedalUnit> first = bus->unitAt("/dev/hidraw4");
    if (pluggedIn)
        bus->add("/dev/hidraw5", "KV-0002")->setConfig(recordOf(222));
    f->constructWithLink(makeSimulatedBusLink(bus), UnitWanted{serial.toStdString(), device.toStdString()});
    if (!pluggedIn) {
        const QString named = serial.isEmpty() ? device : serial;
        QVERIFY(QTest::qWaitFor([&] { return !box()->isHidden() && box()->currentText().contains(named); },
                                Patience));
        QVERIFY(!f->button("pushButton_save")->isEnabled());
        bus->add("/dev/hidraw5", "KV-0002")->setConfig(recordOf(222));
    }
    QVERIFY(QTest::qWaitFor([&] { return shows(222); }, Patience));
    QCOMPARE(first->openCount(), 0u);
    QCOMPARE(box()->currentText(), QStringLiteral("KV-0002"));
}

QTEST_MAIN(UnitChooserTest)
#include "tst_unitchooser.moc"
