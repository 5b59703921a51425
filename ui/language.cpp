// SPDX-License-Identifier: MIT
// The locale helpers: which language a locale names, and which the window starts in.
#include "ui/language.h"

#include <QLocale>

#include "ui/languages.h"

namespace {
bool localeOverridden = false;
QString overriddenLocaleName;
}

QString languageOfLocale(const QString &localeName)
{
    const int cut = localeName.lastIndexOf(QLatin1Char('_'));
    // QString::left(-1) would keep the whole name.
    return cut < 0 ? QString() : localeName.left(cut);
}

QString initialLanguageFor(const QString &localeName)
{
    const QString language = languageOfLocale(localeName);
    for (const LanguageRow &row : LANGUAGES) {
        if (language == QLatin1String(row.code))
            return language;
    }
    return QLatin1String(FALLBACK_LANGUAGE);
}

QString systemLocaleName()
{
    return localeOverridden ? overriddenLocaleName : QLocale::system().name();
}

void overrideSystemLocaleName(const QString &localeName)
{
    localeOverridden = true;
    overriddenLocaleName = localeName;
}

void restoreSystemLocaleName()
{
    localeOverridden = false;
    overriddenLocaleName.clear();
}
