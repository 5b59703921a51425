// SPDX-License-Identifier: MIT
#pragma once
// The interface languages the tool ships. The top bar's flags, the start-up
// choice, the bundle's catalogues and the icon generator's flag files all read
// this table. Plain C++: the generator and the configure step read it too.

struct LanguageRow {
    const char *code;     // catalogue Korvanta_app_<code>.qm, the form's button pushButton_<code>
    const char *endonym;  // the language's name in itself, the flag's tool tip
    const char *flag;     // file name under :/Images/
};

// In the top bar's order, left to right. resources/CMakeLists.txt parses these
// rows with a regular expression: keep one {"code", "endonym", "flag"} a row.
inline constexpr LanguageRow LANGUAGES[] = {
    {"fi", "Suomi", "finland-flag-wave-icon-32.png"},
    {"en", "English", "united-kingdom-flag-wave-icon-32.png"},
    {"de", "Deutsch", "germany-flag-wave-icon-32.png"},
    {"fr", "Français", "france-flag-wave-icon-32.png"},
    {"ru", "Русский", "russia-flag-wave-icon-32.png"},
};

// The language most of the window's source texts are written in.
inline constexpr const char *SOURCE_LANGUAGE = "ru";

// Where a locale's language is not shipped.
inline constexpr const char *FALLBACK_LANGUAGE = "en";
