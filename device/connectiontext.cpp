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

} // namespace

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
    const QString node = deviceNode.isEmpty() ? QStringLiteral("/dev/hidraw*") : deviceNode;
    return QCoreApplication::translate("MainThread", "Педали найдены (%1), но открыть их нет прав.\n"
              "Доступ даёт правило udev, которое ставит пакет:\n%2\n"
              "При сборке из исходного кода установите правило туда и примените его:")
               .arg(node, QString::fromLatin1(UdevRuleFile))
           + QLatin1Char('\n') + QString::fromLatin1(UdevApplyCommands);
}
