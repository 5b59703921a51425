// SPDX-License-Identifier: MIT
// The window's file check, told as --apply's exit code and one sentence; standard input checked alike.
#include "app/applyfilecheck.h"

#include <QIODevice>
#include <QStringList>

#include "app/commandline.h"
#include "device/configfile.h"
#include "device/configfilecheck.h"
#include "device/recordtext.h"

namespace {

// More than a file in either form ever holds.
constexpr int InputLimit = int(RECORD_TEXT_LIMIT);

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

// Told as found in the record: the file's own name, or "standard input".
ApplyFileVerdict verdictOf(const ConfigFormCheck &form, const QString &name, const QString &error)
{
    if (form.text && form.textError.kind != RecordTextError::Kind::None)
        return verdict(ExitFileRefused, QStringLiteral("%1 is not a configuration text: %2.")
                                            .arg(name, QString::fromStdString(describeRecordTextError(form.textError))));
    const ConfigFileCheck &check = form.check;
    switch (check.refusal) {
    case ConfigFileRefusal::NotRegularFile:
        return verdict(ExitFileRefused, QStringLiteral("%1 is not a regular file.").arg(name));
    case ConfigFileRefusal::Unreadable:
        return verdict(ExitUsageOrFile, QStringLiteral("Unable to read %1: %2.").arg(name, error));
    case ConfigFileRefusal::WrongSize:
        return verdict(ExitFileRefused, QStringLiteral("%1 holds %2 bytes, not the %3 of a configuration file.")
                                            .arg(name, QString::number(check.size),
                                                 QString::number(sizeof(config_report_))));
    case ConfigFileRefusal::WrongFraming:
        return verdict(ExitFileRefused,
                       QStringLiteral("%1 is not a configuration file (its block framing is wrong).").arg(name));
    case ConfigFileRefusal::None:
        break;
    }
    // The window asks before it sends such values; a script has no one to ask.
    if (!check.outOfRange.empty()) {
        QStringList found;
        for (const ConfigValueOutOfRange &v : check.outOfRange)
            found << QStringLiteral("%1 %2").arg(fieldName(v), QString::number(v.value));
        return verdict(ExitFileRefused, QStringLiteral("%1 holds values outside the unit's ranges: %2.")
                                            .arg(name, found.join(QStringLiteral(", "))));
    }
    ApplyFileVerdict v;
    v.exitCode = ExitDone;
    v.record = check.record;
    v.text = form.text;
    return v;
}

// Reads `in` to its end, or one byte past InputLimit.
bool readInput(QIODevice &in, QByteArray &bytes, QString &error)
{
    if (!in.isOpen()) {
        error = in.errorString();
        return false;
    }
    char chunk[4096];
    while (bytes.size() <= InputLimit) {
        const qint64 got = in.read(chunk, sizeof chunk);
        if (got < 0) {
            error = in.errorString();
            return false;
        }
        // A pipe or file at its end; a buffer with nothing left.
        if (got == 0 && (in.atEnd() || !in.waitForReadyRead(-1)))
            break;
        bytes.append(chunk, int(got));
    }
    return true;
}

} // namespace

ApplyFileVerdict checkApplyFile(const QString &path)
{
    if (path == QLatin1String("-"))
        return verdict(ExitUsageOrFile, QStringLiteral("Standard input is read by checkApplyInput."));
    QString error;
    const ConfigFormCheck form = checkConfigFileEitherForm(path, &error);
    return verdictOf(form, path, error);
}

ApplyFileVerdict checkApplyInput(QIODevice &in)
{
    QByteArray bytes;
    QString error;
    if (!readInput(in, bytes, error))
        return verdict(ExitUsageOrFile, QStringLiteral("Unable to read standard input: %1.").arg(error));
    if (bytes.size() > InputLimit)
        return verdict(ExitFileRefused, QStringLiteral("Standard input holds more than %1 bytes, not a "
                                                       "configuration.")
                                            .arg(QString::number(InputLimit)));
    const ConfigFormCheck form =
        checkConfigBytesEitherForm(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
    ApplyFileVerdict v = verdictOf(form, QStringLiteral("standard input"), QString());
    // The stream's name opens most of the sentences.
    if (!v.reason.isEmpty())
        v.reason[0] = v.reason.at(0).toUpper();
    return v;
}
