// SPDX-License-Identifier: MIT
// The device core's tests with no Qt at all, so the same program also runs as
// a 32-bit Windows executable.

#include <cstdio>
#include <string>

#include "tests/device/livereport_cases.h"
#include "tests/device/protocol_cases.h"
#include "tests/device/recordtext_cases.h"
#include "tests/device/sensornoise_cases.h"
#include "tests/device/simulatedunit_cases.h"

namespace {

// Raised only in report and read by main at the end, for the summary line and the exit code.
int failures = 0;
int checks = 0;

// Takes one verdict, either from a single checker or from one table row, so the final count of
// checks is table rows plus direct calls. An empty string is a pass and prints nothing; any other
// text is printed after its group name.
void report(const std::string &group, const std::string &failure)
{
    ++checks;
    if (failure.empty())
        return;
    ++failures;
    std::printf("FAIL %s: %s\n", group.c_str(), failure.c_str());
}

// Every case of `table` through `check`.
template <typename Table, typename Check>
void runTable(const char *group, const Table &table, Check check)
{
    // Each row is reported on its own, so one failing row doesn't hide the rows after it.
    for (const auto &c : table)
        report(group, check(c));
}

} // namespace

int main()
{
    // 192 bytes is three reports of 64 bytes, which is how the block tests cut the record up. A
    // padded layout would move every offset they use.
    report("record", sizeof(config_report_) == 192 ? std::string() : "size " + std::to_string(sizeof(config_report_)));
    report("record", alignof(config_report_) == 1 ? std::string() : "record is not packed");
    report("empty record", cases::checkEmptyConfig());
    runTable("crc32Words", cases::crcCases(), cases::checkCrc);
    runTable("staging", cases::stagingCases(), cases::checkStaging);
    report("restaging", cases::checkRestaging());
    runTable("write connection", cases::connectionCases(), cases::checkConnection);
    report("connection wrap", cases::checkConnectionWrap());
    runTable("received report", cases::receivedCases(), cases::checkReceived);
    runTable("pass sends", cases::passCases(), cases::checkPass);
    runTable("read-back", cases::readBackCases(), cases::checkReadBack);
    runTable("write progress", cases::writeCases(), cases::checkWrite);
    report("heartbeat and DFU", cases::checkHeartbeatWrapAndDfuOnce());
    // The count and seed are fixed, so each run and each build sees the same reports and a failing
    // iteration number can be reproduced. The seed must not be zero, because the xorshift
    // generator behind it would then yield zeros for ever.
    report("random reports", cases::checkRandomReports(20000, 0x2545F491u));
    runTable("live report decoding", cases::decodeCases(), cases::checkDecode);
    runTable("live values", cases::liveCases(), cases::checkLive);
    runTable("unit pins", cases::pinCases(), cases::checkPins);
    runTable("unit curve", cases::curveCases(), cases::checkCurve);
    report("unit factory config", cases::checkFactoryConfig());
    report("unit script", cases::checkScript());
    report("unit full transfer", cases::checkFullTransfer());
    report("unit faults", cases::checkUnitFaults());
    runTable("noise at rest", cases::restCases(), cases::checkRest);
    runTable("unit noise", cases::unitNoiseCases(), cases::checkUnitNoise);
    report("unit reconnect faults", cases::checkReconnectFaults());


    runTable("record text faults", cases::textFaultCases(), cases::checkTextFault);
    runTable("record text read", cases::textReadCases(), cases::checkTextRead);
    runTable("record text round trip", cases::textRoundTripCases(), cases::checkTextRoundTrip);
    report("record text of the factory record", cases::checkFactoryTextIsTheHandWrittenOne());
    runTable("record text ranges", cases::textRangeCases(), cases::checkTextRange);
    runTable("record forms", cases::formCases(), cases::checkForm);
    report("record text takes the rest from the unit", cases::checkUnnamedBytesFromTheUnit());
    std::printf("%d checks, %d failed (%d-bit build)\n", checks, failures, static_cast<int>(sizeof(void *) * 8));
    // The exit code is 1 for any number of failures. Returning the count itself could wrap, with
    // 256 failures looking like 0 on systems that keep eight bits of it.
    return failures == 0 ? 0 : 1;
}
