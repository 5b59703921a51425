// SPDX-License-Identifier: MIT
#pragma once
// The flags of the top bar, one a language of the language table: each names
// its language in that language and picks it.

#include <QObject>
#include <QString>

class QBoxLayout;
class QWidget;

class LanguageBar : public QObject {
    Q_OBJECT
public:
    // The form's flag buttons are named pushButton_<code>; a language the
    // form has no button for gets one, in the table's order.
    LanguageBar(QWidget *topBarParent, QBoxLayout *topBar);

signals:
    void languagePicked(const QString &code);
};
