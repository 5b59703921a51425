// SPDX-License-Identifier: MIT
// The notice that tells the user why the pedal unit is not connected.
#include "ui/connectiontext.h"

#include <QCoreApplication>

const char *const UdevRuleFile = "/usr/lib/udev/rules.d/70-korvanta-pedals.rules";

namespace {

QString tr(const char *source)
{
    return QCoreApplication::translate("MainThread", source);
}

// The two commands of the README that make udev apply a newly installed rule.
const char *const UdevApplyCommands = "sudo udevadm control --reload-rules\n"
                                      "sudo udevadm trigger --subsystem-match=hidraw --action=change";

} // namespace

QString connectionNotice(ConnectionState state, const QString &deviceNode, NoticePlatform platform)
{
    switch (state) {
    case ConnectionState::Connected:
        return QString();
    case ConnectionState::Absent:
        return tr("Педали не найдены.\nПодключите педали KORVANTA° к порту USB.");
    case ConnectionState::NoAccess:
        break;
    }
    if (platform == NoticePlatform::Windows)
        return tr("Педали найдены, но открыть их не удалось.\n"
                  "Возможно, их занимает другая программа: закройте её.");
    const QString node = deviceNode.isEmpty() ? QStringLiteral("/dev/hidraw*") : deviceNode;
    return tr("Педали найдены (%1), но открыть их нет прав.\n"
              "Доступ даёт правило udev, которое ставит пакет: %2\n"
              "При сборке из исходного кода установите правило туда и примените его:")
               .arg(node, QString::fromLatin1(UdevRuleFile))
           + QLatin1Char('\n') + QString::fromLatin1(UdevApplyCommands);
}
