// SPDX-License-Identifier: MIT
// Configuration files: saving the record to a .kcf file and loading one.
#include "ui/configfiles.h"

#include <QSaveFile>
#include <QStringList>

#include "device/configfilecheck.h"
#include "ui/filedialogs.h"
#include "ui/outofrangetext.h"
#include "ui/unitrecord.h"
#include "ui/windowtext.h"

namespace {
using T = WindowText;

QString configFileFilter()
{
    return T::tr("Korvanta Config Files (*.kcf);;All Files (*)");
}

QString notRegularText()
{
    return T::tr("Это не обычный файл");
}

QString refusalText(const ConfigFileCheck &check)
{
    switch (check.refusal) {
    case ConfigFileRefusal::NotRegularFile:
        return notRegularText();
    case ConfigFileRefusal::WrongSize:
        return T::tr("Файл конфигурации должен иметь размер ровно %1 байта, а у этого файла размер в байтах: %2")
            .arg(sizeof(config_report_))
            .arg(check.size);
    case ConfigFileRefusal::WrongFraming:
        return T::tr("Это не файл конфигурации педалей: у него неверные заголовки блоков");
    default:
        return QString();
    }
}

QString outOfRangeText(const ConfigFileCheck &check)
{
    return T::tr("В файле есть значения, которые педали не принимают:\n%1\nВсё равно отправить файл в педали?")
        .arg(outOfRangeLines(check.outOfRange).join(QLatin1Char('\n')));
}
}

ConfigFiles::ConfigFiles(UnitRecord &record, QWidget *dialogParent)
    : record(record), parent(dialogParent), dialogs(std::make_unique<FileDialogs>())
{
}

ConfigFiles::~ConfigFiles() = default;

void ConfigFiles::setDialogs(std::unique_ptr<FileDialogs> given)
{
    dialogs = given ? std::move(given) : std::make_unique<FileDialogs>();
}

void ConfigFiles::saveRecord()
{
    // Taken before the dialog: should the unit leave while it is open, the
    // window empties, and the file must still get what was shown.
    config_report_ shown = record.edited();
    frameAsReadBack(shown);

    const QString fileName = dialogs->getSaveFileName(parent, T::tr("Save Config File"), configFileFilter());
    if (fileName.isEmpty())
        return;
    // The rename below would put a regular file in place of a device or pipe.
    if (!mayReplace(fileName)) {
        dialogs->information(parent, T::tr("Unable to open file"), notRegularText());
        return;
    }

    // Written beside the target and renamed over it on commit, so a save that
    // fails part-way never leaves a truncated file where a good one was.
    // Unbuffered: a buffered QSaveFile only learns of a short write inside
    // commit(), and then commits the truncated copy all the same.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        dialogs->information(parent, T::tr("Unable to open file"), file.errorString());
        return;
    }

    const char *data = reinterpret_cast<const char *>(&shown);
    qint64 left = static_cast<qint64>(sizeof shown);
    // A short write carries no reason; the next attempt fails with it.
    while (left > 0) {
        const qint64 written = file.write(data, left);
        if (written <= 0)
            break;
        data += written;
        left -= written;
    }
    if (left > 0) {
        // Dropping the QSaveFile without commit removes the partial copy.
        dialogs->information(parent, T::tr("Unable to open file"), file.errorString());
        return;
    }
    if (!file.commit())
        dialogs->information(parent, T::tr("Unable to open file"), file.errorString());
}

void ConfigFiles::loadRecord()
{
    const QString fileName = dialogs->getOpenFileName(parent, T::tr("Open Config File"), configFileFilter());
    if (fileName.isEmpty())
        return;

    QString error;
    const ConfigFileCheck check = checkConfigFile(fileName, &error);
    if (check.refusal == ConfigFileRefusal::Unreadable) {
        dialogs->information(parent, T::tr("Unable to open file"), error);
        return;
    }
    const QString notLoaded = T::tr("Файл конфигурации не загружен");
    if (check.refusal != ConfigFileRefusal::None) {
        dialogs->information(parent, notLoaded, refusalText(check));
        return;
    }
    const bool accepted = !check.outOfRange.empty()
                          && dialogs->question(parent, T::tr("Значения вне допустимых пределов"), outOfRangeText(check));
    const std::optional<config_report_> loaded = recordToLoad(check, accepted);
    if (!loaded)
        return;
    // The dialogs wait for the user, the unit does not: what is sent now must
    // go to the unit whose record the window shows.
    if (!record.editingAllowed()) {
        dialogs->information(parent, notLoaded, T::tr("Педали не подключены"));
        return;
    }
    // The firmware number is the unit's, whatever unit the file came from.
    config_report_ next = *loaded;
    next.fw_minor = record.unitHolds().fw_minor;
    record.replace(next);
}
