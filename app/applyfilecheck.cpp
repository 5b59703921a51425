// SPDX-License-Identifier: MIT
// The window's file check, told as --apply's exit code and one sentence.
#include "app/applyfilecheck.h"

#include <QStringList>

#include "app/commandline.h"
#include "device/configfile.h"
#include "device/configfilecheck.h"

namespace {

ApplyFileVerdict verdict(int exitCode, const QString &reason)
{
    ApplyFileVerdict v;
    v.exitCode = exitCode;
    v.reason = reason;
    return v;
}

// The record's own field names, so a script's author finds them in the layout.
QString fieldName(const ConfigValueOutOfRange &v)
{
    static const char *const axes[3] = {"gas", "brake", "clutch"};
    using Kind = ConfigValueOutOfRange::Kind;
    const QString axis = QLatin1String(axes[v.axis < 3 ? v.axis : 0]);
    switch (v.kind) {
    case Kind::LowPin: return axis + QStringLiteral("_low");
    case Kind::HighPin: return axis + QStringLiteral("_high");
    case Kind::Profile: return axis + QStringLiteral("_profile");
    case Kind::Smoothing: return axis + QStringLiteral("_smoothing");
    case Kind::ClutchFlag: return QStringLiteral("clutch_enabled");
    case Kind::Knot:
        return QStringLiteral("curve_%1 knot %2").arg(QString::number(v.axis + 1), QString::number(v.knot + 1));
    }
    return QString();
}

} // namespace

ApplyFileVerdict checkApplyFile(const QString &path)
{
    QString error;
    const ConfigFileCheck check = checkConfigFile(path, &error);
    switch (check.refusal) {
    case ConfigFileRefusal::NotRegularFile:
        return verdict(ExitFileRefused, QStringLiteral("%1 is not a regular file.").arg(path));
    case ConfigFileRefusal::Unreadable:
        return verdict(ExitUsageOrFile, QStringLiteral("Unable to read %1: %2.").arg(path, error));
    case ConfigFileRefusal::WrongSize:
        return verdict(ExitFileRefused, QStringLiteral("%1 holds %2 bytes, not the %3 of a configuration file.")
                                            .arg(path, QString::number(check.size),
                                                 QString::number(sizeof(config_report_))));
    case ConfigFileRefusal::WrongFraming:
        return verdict(ExitFileRefused,
                       QStringLiteral("%1 is not a configuration file (its block framing is wrong).").arg(path));
    case ConfigFileRefusal::None:
        break;
    }
    // The window asks before it sends such values; a script has no one to ask.
    if (!check.outOfRange.empty()) {
        QStringList found;
        for (const ConfigValueOutOfRange &v : check.outOfRange)
            found << QStringLiteral("%1 %2").arg(fieldName(v), QString::number(v.value));
        return verdict(ExitFileRefused, QStringLiteral("%1 holds values outside the unit's ranges: %2.")
                                            .arg(path, found.join(QStringLiteral(", "))));
    }
    ApplyFileVerdict v;
    v.exitCode = ExitDone;
    v.record = check.record;
    return v;
}
