// SPDX-License-Identifier: MIT
// Reads a configuration file for Load without blocking on anything but a regular file.
#include "device/configfilecheck.h"

#include "device/devicelog.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

ConfigFileCheck refused(ConfigFileRefusal why, uint64_t size = 0)
{
    ConfigFileCheck check;
    check.refusal = why;
    check.size = size;
    return check;
}

// Opens an existing regular file, or says why not.
ConfigFileRefusal openRegular(QFile &file, QString *error)
{
#ifdef Q_OS_UNIX
    // The name may have turned into a pipe since it was looked at; opened
    // without O_NONBLOCK that would wait for a writer.
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return ConfigFileRefusal::Unreadable;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ConfigFileRefusal::NotRegularFile;
    }
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return ConfigFileRefusal::None;
    ::close(fd);
#else
    if (file.open(QIODevice::ReadOnly))
        return ConfigFileRefusal::None;
#endif
    if (error)
        *error = file.errorString();
    return ConfigFileRefusal::Unreadable;
}

// Opens `file` if it is an existing regular file; a refusal otherwise.
ConfigFileRefusal openChecked(QFile &file, QString *error)
{
    const QFileInfo info(file.fileName());
    if (info.exists() && !info.isFile())
        return ConfigFileRefusal::NotRegularFile;
    if (!info.exists()) {
        // Only for the system's reason.
        file.open(QIODevice::ReadOnly);
        if (error)
            *error = file.errorString();
        return ConfigFileRefusal::Unreadable;
    }
    return openRegular(file, error);
}

// Up to `limit` bytes and one more, which shows a file that grew since its size was taken.
bool readUpTo(QFile &file, qint64 limit, QByteArray &bytes, QString *error)
{
    bytes.resize(int(limit + 1));
    const qint64 got = file.read(bytes.data(), limit + 1);
    if (got < 0) {
        if (error)
            *error = file.errorString();
        return false;
    }
    bytes.resize(int(got));
    return true;
}

ConfigFileCheck check(const QString &path, QString *error)
{
    QFile file(path);
    const ConfigFileRefusal why = openChecked(file, error);
    if (why != ConfigFileRefusal::None)
        return refused(why);

    // A file of the wrong size is refused unread, however large it is.
    const qint64 size = file.size();
    if (size != static_cast<qint64>(sizeof(config_report_)))
        return refused(ConfigFileRefusal::WrongSize, static_cast<uint64_t>(size < 0 ? 0 : size));
    QByteArray bytes;
    if (!readUpTo(file, sizeof(config_report_), bytes, error))
        return refused(ConfigFileRefusal::Unreadable);
    return checkConfigFileBytes(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
}

ConfigFormCheck checkEitherForm(const QString &path, QString *error)
{
    ConfigFormCheck form;
    QFile file(path);
    const ConfigFileRefusal why = openChecked(file, error);
    if (why != ConfigFileRefusal::None) {
        form.check = refused(why);
        return form;
    }
    // Longer than a text form is no configuration in either form: refused unread.
    const qint64 size = file.size();
    if (size > static_cast<qint64>(RECORD_TEXT_LIMIT)) {
        form.check = refused(ConfigFileRefusal::WrongSize, static_cast<uint64_t>(size));
        return form;
    }
    QByteArray bytes;
    if (!readUpTo(file, RECORD_TEXT_LIMIT, bytes, error)) {
        form.check = refused(ConfigFileRefusal::Unreadable);
        return form;
    }
    return checkConfigBytesEitherForm(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
}

void logRefusal(const QString &path, const ConfigFileCheck &result, const QString &reason)
{
    const QByteArray name = path.toUtf8();
    switch (result.refusal) {
    case ConfigFileRefusal::None:
        break;
    case ConfigFileRefusal::NotRegularFile:
        qCInfo(lcDevice, "configuration file %s refused: not a regular file, not opened", name.constData());
        break;
    case ConfigFileRefusal::Unreadable:
        qCInfo(lcDevice, "configuration file %s refused: unreadable (%s)", name.constData(), qUtf8Printable(reason));
        break;
    case ConfigFileRefusal::WrongSize:
        qCInfo(lcDevice, "configuration file %s refused: %llu bytes, not %u", name.constData(),
               static_cast<unsigned long long>(result.size), static_cast<unsigned>(sizeof(config_report_)));
        break;
    case ConfigFileRefusal::WrongFraming:
        qCInfo(lcDevice, "configuration file %s refused: block headers other than 3/1, 3/2, 3/3", name.constData());
        break;
    }
}

} // namespace

ConfigFileCheck checkConfigFile(const QString &path, QString *error)
{
    // The log wants the system's reason even when the caller does not.
    QString reason;
    const ConfigFileCheck result = check(path, &reason);
    if (error && result.refusal == ConfigFileRefusal::Unreadable)
        *error = reason;
    logRefusal(path, result, reason);
    return result;
}

ConfigFormCheck checkConfigFileEitherForm(const QString &path, QString *error)
{
    QString reason;
    const ConfigFormCheck result = checkEitherForm(path, &reason);
    if (error && result.check.refusal == ConfigFileRefusal::Unreadable)
        *error = reason;
    logRefusal(path, result.check, reason);
    if (result.text && result.textError.kind != RecordTextError::Kind::None)
        qCInfo(lcDevice, "configuration file %s refused: its text is no configuration (%s)", path.toUtf8().constData(),
               describeRecordTextError(result.textError).c_str());
    return result;
}

bool mayReplace(const QString &path)
{
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}
