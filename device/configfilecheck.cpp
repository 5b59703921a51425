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

ConfigFileCheck check(const QString &path, QString *error)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return refused(ConfigFileRefusal::NotRegularFile);
    QFile file(path);
    if (!info.exists()) {
        // Only for the system's reason.
        file.open(QIODevice::ReadOnly);
        if (error)
            *error = file.errorString();
        return refused(ConfigFileRefusal::Unreadable);
    }
    const ConfigFileRefusal why = openRegular(file, error);
    if (why != ConfigFileRefusal::None)
        return refused(why);

    // A file of the wrong size is refused unread, however large it is.
    const qint64 size = file.size();
    if (size != static_cast<qint64>(sizeof(config_report_)))
        return refused(ConfigFileRefusal::WrongSize, static_cast<uint64_t>(size < 0 ? 0 : size));
    // One byte more than a record shows a file that grew since its size was taken.
    char bytes[sizeof(config_report_) + 1];
    const qint64 got = file.read(bytes, sizeof bytes);
    if (got < 0) {
        if (error)
            *error = file.errorString();
        return refused(ConfigFileRefusal::Unreadable);
    }
    return checkConfigFileBytes(reinterpret_cast<const uint8_t *>(bytes), static_cast<size_t>(got));
}

} // namespace

ConfigFileCheck checkConfigFile(const QString &path, QString *error)
{
    // The log wants the system's reason even when the caller does not.
    QString reason;
    const ConfigFileCheck result = check(path, &reason);
    if (error && result.refusal == ConfigFileRefusal::Unreadable)
        *error = reason;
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
    return result;
}

bool mayReplace(const QString &path)
{
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}
