// The shared core case tables as Qt Test rows, and the meta-type registration
// that queued delivery of the device's values depends on.

#include <QtTest>

#include "device/metatypes.h"
#include "tests/device/cases.h"

namespace {

template <typename Rows>
void addRows(const Rows &rows)
{
    QTest::addColumn<int>("row");
    int i = 0;
    for (const auto &r : rows)
        QTest::newRow(r.name) << i++;
}

} // namespace

class TestProtocol : public QObject {
    Q_OBJECT
private slots:
    void record()
    {
        QCOMPARE(sizeof(config_report_), size_t(192));
        QVERIFY2(cases::checkEmptyConfig().empty(), cases::checkEmptyConfig().c_str());
    }

    void crc_data() { addRows(cases::crcCases()); }
    void crc()
    {
        QFETCH(int, row);
        const std::string fail = cases::checkCrc(cases::crcCases()[size_t(row)]);
        QVERIFY2(fail.empty(), fail.c_str());
    }

    void staging_data() { addRows(cases::stagingCases()); }
    void staging()
    {
        QFETCH(int, row);
        const std::string fail = cases::checkStaging(cases::stagingCases()[size_t(row)]);
        QVERIFY2(fail.empty(), fail.c_str());
    }

    void restaging()
    {
        const std::string fail = cases::checkRestaging();
        QVERIFY2(fail.empty(), fail.c_str());
    }

    void receivedReport_data() { addRows(cases::receivedCases()); }
    void receivedReport()
    {
        QFETCH(int, row);
        const std::string fail = cases::checkReceived(cases::receivedCases()[size_t(row)]);
        QVERIFY2(fail.empty(), fail.c_str());
    }

    void passSends_data() { addRows(cases::passCases()); }
    void passSends()
    {
        QFETCH(int, row);
        const std::string fail = cases::checkPass(cases::passCases()[size_t(row)]);
        QVERIFY2(fail.empty(), fail.c_str());
    }

    void heartbeatWrapAndDfuOnce()
    {
        const std::string fail = cases::checkHeartbeatWrapAndDfuOnce();
        QVERIFY2(fail.empty(), fail.c_str());
    }

    void randomAndTruncatedReports_data()
    {
        QTest::addColumn<uint>("seed");
        QTest::newRow("seed 1") << 1u;
        QTest::newRow("seed 2") << 0x2545F491u;
        QTest::newRow("seed 3") << 0xDEADBEEFu;
    }
    void randomAndTruncatedReports()
    {
        QFETCH(uint, seed);
        const std::string fail = cases::checkRandomReports(20000, seed);
        QVERIFY2(fail.empty(), fail.c_str());
    }

    void unitPins_data() { addRows(cases::pinCases()); }
    void unitPins()
    {
        QFETCH(int, row);
        const std::string fail = cases::checkPins(cases::pinCases()[size_t(row)]);
        QVERIFY2(fail.empty(), fail.c_str());
    }

    void unitCurve_data() { addRows(cases::curveCases()); }
    void unitCurve()
    {
        QFETCH(int, row);
        const std::string fail = cases::checkCurve(cases::curveCases()[size_t(row)]);
        QVERIFY2(fail.empty(), fail.c_str());
    }

    void unitTransfers()
    {
        for (const std::string &fail : {cases::checkFactoryConfig(), cases::checkScript(), cases::checkFullTransfer(),
                                       cases::checkUnitFaults()})
            QVERIFY2(fail.empty(), fail.c_str());
    }

    void metaTypes()
    {
        registerDeviceMetaTypes();
        QCOMPARE(QMetaObject::normalizedType("struct config_report_"), QByteArray("config_report_"));
        const int id = qMetaTypeId<config_report_>();
        QCOMPARE(QMetaType::type("struct config_report_"), id);
        QCOMPARE(QMetaType::type("config_report_"), id);
        QCOMPARE(QMetaType::sizeOf(id), 192);
        QVERIFY(QMetaType::type("GamepadPacket") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("SensorPacket") != QMetaType::UnknownType);

        // A record survives a copy through the meta-type system byte for byte.
        const config_report_ original = cases::distinctRecord();
        const QVariant v = QVariant::fromValue(original);
        QVERIFY(cases::sameBytes(v.value<config_report_>(), original));
    }
};

QTEST_GUILESS_MAIN(TestProtocol)
#include "tst_protocol.moc"
