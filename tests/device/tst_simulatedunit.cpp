// SPDX-License-Identifier: MIT
// The simulated pedal unit's case tables as Qt Test rows.

#include <QtTest>

#include "tests/device/rows.h"
#include "tests/device/simulatedunit_cases.h"

// Runs the pin and curve tables row by row, and the factory record, script, transfer and fault
// checks once each. Each slot passes a check from the cases namespace to the rows helpers.
class TestSimulatedUnit : public QObject {
    Q_OBJECT
private slots:
    void pins_data() { rows::add(cases::pinCases()); }
    void pins() { rows::check(cases::pinCases(), cases::checkPins); }

    void curve_data() { rows::add(cases::curveCases()); }
    void curve() { rows::check(cases::curveCases(), cases::checkCurve); }

    void factoryConfig() { rows::verify(cases::checkFactoryConfig()); }
    void script() { rows::verify(cases::checkScript()); }
    void fullTransfer() { rows::verify(cases::checkFullTransfer()); }
    void faults() { rows::verify(cases::checkUnitFaults()); }
    void reconnectFaults() { rows::verify(cases::checkReconnectFaults()); }
};

// Runs under a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestSimulatedUnit)
#include "tst_simulatedunit.moc"
