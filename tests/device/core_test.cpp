// The device core's tests with no Qt at all, so the same program also runs as
// a 32-bit Windows executable.

#include <cstdio>
#include <string>

#include "tests/device/cases.h"

namespace {

int failures = 0;
int checks = 0;

void report(const std::string &group, const std::string &failure)
{
    ++checks;
    if (failure.empty())
        return;
    ++failures;
    std::printf("FAIL %s: %s\n", group.c_str(), failure.c_str());
}

template <typename Rows, typename Check>
void table(const char *group, const Rows &rows, Check check)
{
    for (const auto &row : rows)
        report(group, check(row));
}

} // namespace

int main()
{
    report("record", sizeof(config_report_) == 192 ? std::string() : "size " + std::to_string(sizeof(config_report_)));
    report("record", alignof(config_report_) == 1 ? std::string() : "record is not packed");
    report("empty record", cases::checkEmptyConfig());
    table("crc32Words", cases::crcCases(), cases::checkCrc);
    table("staging", cases::stagingCases(), cases::checkStaging);
    report("restaging", cases::checkRestaging());
    table("received report", cases::receivedCases(), cases::checkReceived);
    table("pass sends", cases::passCases(), cases::checkPass);
    report("heartbeat and DFU", cases::checkHeartbeatWrapAndDfuOnce());
    report("random reports", cases::checkRandomReports(20000, 0x2545F491u));
    table("unit pins", cases::pinCases(), cases::checkPins);
    table("unit curve", cases::curveCases(), cases::checkCurve);
    report("unit factory config", cases::checkFactoryConfig());
    report("unit script", cases::checkScript());
    report("unit full transfer", cases::checkFullTransfer());
    report("unit faults", cases::checkUnitFaults());

    std::printf("%d checks, %d failed (%d-bit build)\n", checks, failures, static_cast<int>(sizeof(void *) * 8));
    return failures == 0 ? 0 : 1;
}
