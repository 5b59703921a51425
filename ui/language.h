// SPDX-License-Identifier: MIT
#pragma once
// Choosing the interface language from a locale name. The window's own
// language slots live in mainthread_language.cpp.

#include <QString>

// The part of a locale name before its last underscore: "ru_RU" gives "ru",
// a name without an underscore gives "".
QString languageOfLocale(const QString &localeName);

// The language the window starts in: the locale's language when the tool
// ships it (ui/languages.h), English otherwise.
QString initialLanguageFor(const QString &localeName);

// QLocale::system().name(), unless a test has stood in for the system.
QString systemLocaleName();

// Lets tests play the operating system's locale; the restore undoes it.
void overrideSystemLocaleName(const QString &localeName);
void restoreSystemLocaleName();
