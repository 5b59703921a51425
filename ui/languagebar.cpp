// SPDX-License-Identifier: MIT
// The flags of the top bar.
#include "ui/languagebar.h"

#include <QBoxLayout>
#include <QIcon>
#include <QPushButton>

#include "ui/languages.h"

LanguageBar::LanguageBar(QWidget *topBarParent, QBoxLayout *topBar) : QObject(topBarParent)
{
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
        insertAt = topBar->indexOf(button) + 1;
        button->setToolTip(QString::fromUtf8(row.endonym));
        connect(button, &QPushButton::clicked, this, [this, code] { emit languagePicked(code); });
    }
}
