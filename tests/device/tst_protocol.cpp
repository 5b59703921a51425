// SPDX-License-Identifier: MIT
// The record, protocol and live report case tables as Qt Test rows, and the meta-type
// registration that queued delivery of the device's values depends on.

#include <QtTest>

#include "device/metatypes.h"
#include "tests/device/livereport_cases.h"
#include "tests/device/protocol_cases.h"
#include "tests/device/rows.h"

namespace {

// The type id registered under a name, as queued connections look it up.
int typeIdOf(const char *name)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // An unregistered name gives an invalid QMetaType whose id is 0, the value of
    // QMetaType::UnknownType. The Qt 5 call below returns the same 0, so callers can compare with
    // UnknownType on either version.
    return QMetaType::fromName(name).id();
#else
    return QMetaType::type(name);
#endif
}

} // namespace

// Turns shared case lists into Qt Test rows and runs each case's check. A table test is a pair of
// slots: Qt Test calls the one ending in _data first to make the rows, then the slot of the plain
// name once per row. Both halves must name the same case list, since rows::check is handed the
// list again with the check function. Slots without a _data partner run once, and tests that need
// a link state build their own, so nothing is shared between slots.
class TestProtocol : public QObject {
    Q_OBJECT
private slots:
    void record()
    {
        QCOMPARE(sizeof(config_report_), size_t(192));
        rows::verify(cases::checkEmptyConfig());
    }

    void crc_data() { rows::add(cases::crcCases()); }
    void crc() { rows::check(cases::crcCases(), cases::checkCrc); }

    void staging_data() { rows::add(cases::stagingCases()); }
    void staging() { rows::check(cases::stagingCases(), cases::checkStaging); }

    void restaging() { rows::verify(cases::checkRestaging()); }

    void writeConnection_data() { rows::add(cases::connectionCases()); }
    void writeConnection() { rows::check(cases::connectionCases(), cases::checkConnection); }
    void connectionWrap() { rows::verify(cases::checkConnectionWrap()); }

    void receivedReport_data() { rows::add(cases::receivedCases()); }
    void receivedReport() { rows::check(cases::receivedCases(), cases::checkReceived); }

    void passSends_data() { rows::add(cases::passCases()); }
    void passSends() { rows::check(cases::passCases(), cases::checkPass); }

    void readBack_data() { rows::add(cases::readBackCases()); }
    void readBack() { rows::check(cases::readBackCases(), cases::checkReadBack); }

    void writeProgress_data() { rows::add(cases::writeCases()); }
    void writeProgress() { rows::check(cases::writeCases(), cases::checkWrite); }

    void heartbeatWrapAndDfuOnce() { rows::verify(cases::checkHeartbeatWrapAndDfuOnce()); }

    // Asked again after a whole read-back, the unit is sent the request on
    // every pass until its next block 1 comes.
    void readBackAskedAgain()
    {
        // Runs one pass and counts the read requests among its sends; byte 1 of a report holds its
        // code.
        auto asks = [](LinkState &state) {
            int n = 0;
            // The leading :: is needed: inside this class the plain name finds the passSends()
            // test slot, not the free function.
            for (const Report &r : ::passSends(state, 1))
                n += r[1] == HOST_READ_CONFIG;
            return n;
        };
        LinkState state;
        // Blocks 1, 2 and 3 in order make the whole read-back, so the pass after them must ask for
        // nothing.
        for (int k = 1; k <= 3; ++k) {
            const Report b = cases::deviceBlock(k, uint8_t(0x10 * k));
            handleReport(state, b.data(), b.size());
        }
        QCOMPARE(asks(state), 0);
        requestReadBack(state);
        // Two passes with no answer between them: sending the request must not clear it.
        QCOMPARE(asks(state), 1);
        QCOMPARE(asks(state), 1);
        // Block 1 alone ends the asking; blocks 2 and 3 are not awaited.
        const Report b1 = cases::deviceBlock(1, 0x44);
        handleReport(state, b1.data(), b1.size());
        QCOMPARE(asks(state), 0);
    }

    void randomAndTruncatedReports_data()
    {
        // The u suffixes match the uint column: a plain 1 would be an int, which Qt Test rejects
        // when the row is filled.
        QTest::addColumn<uint>("seed");
        QTest::newRow("seed 1") << 1u;
        QTest::newRow("seed 2") << 0x2545F491u;
        QTest::newRow("seed 3") << 0xDEADBEEFu;
    }
    void randomAndTruncatedReports()
    {
        QFETCH(uint, seed);
        rows::verify(cases::checkRandomReports(20000, seed));
    }

    void liveReportDecoding_data() { rows::add(cases::decodeCases()); }
    void liveReportDecoding() { rows::check(cases::decodeCases(), cases::checkDecode); }

    void liveValues_data() { rows::add(cases::liveCases()); }
    void liveValues() { rows::check(cases::liveCases(), cases::checkLive); }

    void metaTypes()
    {
        // Must come before the lookups by name, which find only registered types.
        registerDeviceMetaTypes();
        QCOMPARE(QMetaObject::normalizedType("struct config_report_"), QByteArray("config_report_"));
        const int id = qMetaTypeId<config_report_>();
        // The spelling with the struct keyword and the one without must lead to one id.
        QCOMPARE(typeIdOf("struct config_report_"), id);
        QCOMPARE(typeIdOf("config_report_"), id);
        QCOMPARE(QMetaType(id).sizeOf(), 192);
        QVERIFY(typeIdOf("GamepadPacket") != QMetaType::UnknownType);
        QVERIFY(typeIdOf("SensorPacket") != QMetaType::UnknownType);
        QVERIFY(typeIdOf("SensorSamples") != QMetaType::UnknownType);
        QCOMPARE(typeIdOf("SensorSamples"), qMetaTypeId<SensorSamples>());

        // A record survives a copy through the meta-type system byte for byte.
        const config_report_ original = cases::distinctRecord();
        const QVariant v = QVariant::fromValue(original);
        QVERIFY(cases::sameBytes(v.value<config_report_>(), original));
        // The samples of a pass too, every value in order.
        const SensorSamples samples{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}};
        QCOMPARE(QVariant::fromValue(samples).value<SensorSamples>().raw, samples.raw);
    }
};

QTEST_GUILESS_MAIN(TestProtocol)
#include "tst_protocol.moc"
