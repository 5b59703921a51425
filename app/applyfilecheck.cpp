// SPDX-License-Identifier: MIT
// The checks a file passes before --apply sends it to the unit.
#include "app/applyfilecheck.h"

#include "app/commandline.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstring>

#include "device/protocol.h"

namespace {

constexpr unsigned HighestProfile = 2;     // three curves
constexpr unsigned HighestSmoothing = 2;   // none, light, strong

ApplyFileVerdict verdict(int exitCode, const QString &reason)
{
    ApplyFileVerdict v;
    v.exitCode = exitCode;
    v.reason = reason;
    return v;
}

QStringList outOfRange(const config_report_ &c)
{
    QStringList found;
    auto value = [&found](const char *name, unsigned v, unsigned highest) {
        if (v > highest)
            found << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(v);
    };
    value("clutch_low", c.clutch_low, FULL_SCALE);
    value("brake_low", c.brake_low, FULL_SCALE);
    value("gas_low", c.gas_low, FULL_SCALE);
    value("clutch_high", c.clutch_high, FULL_SCALE);
    value("brake_high", c.brake_high, FULL_SCALE);
    value("gas_high", c.gas_high, FULL_SCALE);
    for (uint8_t profile = 0; profile <= HighestProfile; ++profile) {
        const uint16_t *curve = profileCurve(c, profile);
        for (int i = 0; i < CURVE_KNOTS; ++i)
            if (curve[i] > FULL_SCALE)
                found << QStringLiteral("curve_%1 knot %2 %3").arg(profile + 1).arg(i + 1).arg(curve[i]);
    }
    value("clutch_profile", c.clutch_profile, HighestProfile);
    value("brake_profile", c.brake_profile, HighestProfile);
    value("gas_profile", c.gas_profile, HighestProfile);
    value("clutch_smoothing", c.clutch_smoothing, HighestSmoothing);
    value("brake_smoothing", c.brake_smoothing, HighestSmoothing);
    value("gas_smoothing", c.gas_smoothing, HighestSmoothing);
    value("clutch_enabled", c.clutch_enabled, 1);
    return found;
}

} // namespace

ApplyFileVerdict checkApplyFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return verdict(ExitUsageOrFile, QStringLiteral("%1 does not exist.").arg(path));
    if (!info.isFile())
        return verdict(ExitFileRefused, QStringLiteral("%1 is not a regular file.").arg(path));
    if (info.size() != qint64(sizeof(config_report_)))
        return verdict(ExitFileRefused, QStringLiteral("%1 holds %2 bytes, not the %3 of a configuration file.")
                                       .arg(path)
                                       .arg(info.size())
                                       .arg(sizeof(config_report_)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return verdict(ExitUsageOrFile, QStringLiteral("Unable to open %1: %2.").arg(path, file.errorString()));
    const QByteArray bytes = file.read(qint64(sizeof(config_report_)) + 1);
    if (bytes.size() != int(sizeof(config_report_)))
        return verdict(ExitFileRefused, QStringLiteral("%1 holds %2 bytes, not the %3 of a configuration file.")
                                       .arg(path)
                                       .arg(bytes.size())
                                       .arg(sizeof(config_report_)));
    ApplyFileVerdict c;
    std::memcpy(&c.record, bytes.constData(), sizeof c.record);
    const config_report_ &r = c.record;
    if (r.report_id != REPORT_DEVICE || r.block_no != BLOCK1 || r.report_id_2 != REPORT_DEVICE
        || r.block_no_2 != BLOCK2 || r.report_id_3 != REPORT_DEVICE || r.block_no_3 != BLOCK3)
        return verdict(ExitFileRefused, QStringLiteral("%1 is not a configuration file (its block framing is wrong).").arg(path));
    const QStringList wrong = outOfRange(r);
    if (!wrong.isEmpty())
        return verdict(ExitFileRefused, QStringLiteral("%1 holds values outside the unit's ranges: %2.")
                                       .arg(path, wrong.join(QStringLiteral(", "))));
    c.exitCode = ExitDone;
    return c;
}
