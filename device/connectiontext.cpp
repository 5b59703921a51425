// SPDX-License-Identifier: MIT
// The notice that tells the user why the pedal unit is not connected.
#include "device/connectiontext.h"

#include <QCoreApplication>

const char *const UdevRuleFile = "/usr/lib/udev/rules.d/70-korvanta-pedals.rules";

namespace {

// The two commands of the README that make udev apply a newly installed rule;
// the second one continued on a new line, so that a narrow notice need not
// break it inside an option.
const char *const UdevApplyCommands = "sudo udevadm control --reload-rules\n"
                                      "sudo udevadm trigger \\\n"
                                      "    --subsystem-match=hidraw --action=change";

// The same commands as one line each, to be pasted.
const char *const UdevApplyCommandLines = "sudo udevadm control --reload-rules\n"
                                          "sudo udevadm trigger --subsystem-match=hidraw --action=change";

QString nodeShown(const QString &deviceNode)
{
    return deviceNode.isEmpty() ? QStringLiteral("/dev/hidraw*") : deviceNode;
}

} // namespace

QStringList connectionNoticeCode(ConnectionState state, const QString &deviceNode, NoticePlatform platform)
{
    if (state != ConnectionState::NoAccess || platform == NoticePlatform::Windows)
        return {};
    return QStringList{nodeShown(deviceNode), QString::fromLatin1(UdevRuleFile)}
           + QString::fromLatin1(UdevApplyCommands).split(QLatin1Char('\n'));
}

QString connectionNoticeCommands(ConnectionState state, NoticePlatform platform)
{
    if (state != ConnectionState::NoAccess || platform == NoticePlatform::Windows)
        return QString();
    return QString::fromLatin1(UdevApplyCommandLines);
}

QString connectionNotice(ConnectionState state, const QString &deviceNode, NoticePlatform platform)
{
    switch (state) {
    case ConnectionState::Connected:
        return QString();
    case ConnectionState::Absent:
        return QCoreApplication::translate("MainThread", "Педали не найдены.\nПодключите педали KORVANTA° к порту USB.");
    case ConnectionState::NoAccess:
        break;
    }
    if (platform == NoticePlatform::Windows)
        return QCoreApplication::translate("MainThread", "Педали найдены, но открыть их не удалось.\n"
                  "Возможно, их занимает другая программа: закройте её.");
    const QString node = nodeShown(deviceNode);
    return QCoreApplication::translate("MainThread", "Педали найдены (%1), но открыть их нет прав.\n"
              "Доступ даёт правило udev, которое ставит пакет:\n%2\n"
              "При сборке из исходного кода установите правило туда и примените его:")
               .arg(node, QString::fromLatin1(UdevRuleFile))
           + QLatin1Char('\n') + QString::fromLatin1(UdevApplyCommands);
}
