// SPDX-License-Identifier: MIT
// The flags of the top bar.
#include "ui/languagebar.h"

#include <QBoxLayout>
#include <QEvent>
#include <QIcon>
#include <QLocale>
#include <QPushButton>
#include <QStyle>

#include "ui/languages.h"

LanguageBar::LanguageBar(QWidget *topBarParent, QBoxLayout *topBar) : QObject(topBarParent)
{
    // Stays -1 until a flag has been placed; a first flag the form lacks goes to the end of the
    // bar.
    int insertAt = -1;
    for (const LanguageRow &row : LANGUAGES) {
        const QString code = QString::fromUtf8(row.code);
        const QString name = QStringLiteral("pushButton_") + code;
        auto *button = topBarParent->findChild<QPushButton *>(name);
        if (!button) {
            button = new QPushButton(topBarParent);
            button->setObjectName(name);
            button->setFlat(true);
            button->setIcon(QIcon(QStringLiteral(":/Images/") + QString::fromUtf8(row.flag)));
            topBar->insertWidget(insertAt < 0 ? topBar->count() : insertAt, button);
        }
        // The next missing flag goes right after this one: with this flag at index 5, it is
        // inserted at 6.
        insertAt = topBar->indexOf(button) + 1;
        button->setToolTip(QString::fromUtf8(row.endonym));
        // Flags large enough to tell apart (the form's are 16 px).
        button->setIconSize(QSize(FlagSize, FlagSize));
        button->setProperty("language", true);
        // The code is captured by value because the loop's variable is gone when the click comes.
        connect(button, &QPushButton::clicked, this, [this, code] { emit languagePicked(code); });
        buttons.push_back({code, button});
    }
    topBarParent->installEventFilter(this);
    markCurrent();
}

// Matches the locale name up to its first underscore, so "de_DE" marks "de". A language outside
// the table leaves no flag marked.
void LanguageBar::markCurrent()
{
    // The window sets the default locale to the language it shows.
    const QString current = QLocale().name().section(QLatin1Char('_'), 0, 0);
    for (const auto &entry : buttons) {
        const bool isCurrent = entry.first == current;
        // A property not yet set reads as false, so only flags whose mark changes are restyled.
        if (entry.second->property("current").toBool() == isCurrent)
            continue;
        entry.second->setProperty("current", isCurrent);
        // A style sheet does not look at a changed property again by itself; unpolish and polish
        // make it match its rules anew.
        entry.second->style()->unpolish(entry.second);
        entry.second->style()->polish(entry.second);
    }
}

bool LanguageBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        markCurrent();
    // The event is only observed: the base class returns false, so the watched widget still
    // handles it.
    return QObject::eventFilter(watched, event);
}
