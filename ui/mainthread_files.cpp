// SPDX-License-Identifier: MIT
// Configuration files: saving the record to a .kcf file and loading one.
#include "ui/mainthread.h"

#include <QSaveFile>
#include <QStringList>

#include "device/configfilecheck.h"
#include "ui/filedialogs.h"
#include "ui_mainthread.h"

namespace {
QString configFileFilter()
{
    return MainThread::tr("Korvanta Config Files (*.kcf);;All Files (*)");
}

QString notRegularText()
{
    return MainThread::tr("Это не обычный файл");
}

QString axisName(uint8_t axis)
{
    switch (axis) {
    case 0: return MainThread::tr("Акселератор");
    case 1: return MainThread::tr("Тормоз");
    default: return MainThread::tr("Сцепление");
    }
}

QString fieldName(const ConfigValueOutOfRange &v)
{
    using Kind = ConfigValueOutOfRange::Kind;
    switch (v.kind) {
    case Kind::LowPin: return MainThread::tr("%1, нижняя точка").arg(axisName(v.axis));
    case Kind::HighPin: return MainThread::tr("%1, верхняя точка").arg(axisName(v.axis));
    case Kind::Profile: return MainThread::tr("%1, профиль").arg(axisName(v.axis));
    case Kind::Smoothing: return MainThread::tr("%1, сглаживание").arg(axisName(v.axis));
    case Kind::ClutchFlag: return MainThread::tr("Педаль сцепления");
    case Kind::Knot: return MainThread::tr("Кривая %1, точка %2").arg(v.axis + 1).arg(v.knot + 1);
    }
    return QString();
}

QString refusalText(const ConfigFileCheck &check)
{
    switch (check.refusal) {
    case ConfigFileRefusal::NotRegularFile:
        return notRegularText();
    case ConfigFileRefusal::WrongSize:
        return MainThread::tr("Файл конфигурации должен иметь размер ровно %1 байта, а у этого файла размер в байтах: %2")
            .arg(sizeof(config_report_))
            .arg(check.size);
    case ConfigFileRefusal::WrongFraming:
        return MainThread::tr("Это не файл конфигурации педалей: у него неверные заголовки блоков");
    default:
        return QString();
    }
}

QString outOfRangeText(const ConfigFileCheck &check)
{
    QStringList lines;
    for (const ConfigValueOutOfRange &v : check.outOfRange)
        lines << MainThread::tr("%1: %2 (не более %3)").arg(fieldName(v)).arg(v.value).arg(v.limit);
    return MainThread::tr("В файле есть значения, которые педали не принимают:\n%1\nВсё равно отправить файл в педали?")
        .arg(lines.join(QLatin1Char('\n')));
}
}

void MainThread::saveToFile()
{
    // Taken before the dialog: should the unit leave while it is open, the
    // window empties, and the file must still get what was shown.
    gatherAllConfig();
    const config_report_ record = ui_config;

    const QString fileName = fileDialogs->getSaveFileName(this, tr("Save Config File"), configFileFilter());
    if (fileName.isEmpty())
        return;
    // The rename below would put a regular file in place of a device or pipe.
    if (!mayReplace(fileName)) {
        fileDialogs->information(this, tr("Unable to open file"), notRegularText());
        return;
    }

    // Written beside the target and renamed over it on commit, so a save that
    // fails part-way never leaves a truncated file where a good one was.
    // Unbuffered: a buffered QSaveFile only learns of a short write inside
    // commit(), and then commits the truncated copy all the same.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        fileDialogs->information(this, tr("Unable to open file"), file.errorString());
        return;
    }

    const char *data = reinterpret_cast<const char *>(&record);
    qint64 left = static_cast<qint64>(sizeof record);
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
        fileDialogs->information(this, tr("Unable to open file"), file.errorString());
        return;
    }
    if (!file.commit())
        fileDialogs->information(this, tr("Unable to open file"), file.errorString());
}

void MainThread::loadFromFile()
{
    const QString fileName = fileDialogs->getOpenFileName(this, tr("Open Config File"), configFileFilter());
    if (fileName.isEmpty())
        return;

    QString error;
    const ConfigFileCheck check = checkConfigFile(fileName, &error);
    if (check.refusal == ConfigFileRefusal::Unreadable) {
        fileDialogs->information(this, tr("Unable to open file"), error);
        return;
    }
    const QString notLoaded = tr("Файл конфигурации не загружен");
    if (check.refusal != ConfigFileRefusal::None) {
        fileDialogs->information(this, notLoaded, refusalText(check));
        return;
    }
    const bool accepted = !check.outOfRange.empty()
                          && fileDialogs->question(this, tr("Значения вне допустимых пределов"), outOfRangeText(check));
    const std::optional<config_report_> record = recordToLoad(check, accepted);
    if (!record)
        return;
    // The dialogs wait for the user, the unit does not: what is sent now must
    // go to the unit whose record the window shows.
    if (!device_connected || !config_arrived) {
        fileDialogs->information(this, notLoaded, tr("Педали не подключены"));
        return;
    }

    ui_config = *record;
    refreshAllConfigs();
    sendRecord();
}
