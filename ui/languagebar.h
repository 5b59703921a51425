// SPDX-License-Identifier: MIT
#pragma once
// The flags of the top bar, one a language of the language table: each names
// its language in that language and picks it.

#include <QObject>
#include <QString>

#include <utility>
#include <vector>

class QBoxLayout;
class QPushButton;
class QWidget;

class LanguageBar : public QObject {
    Q_OBJECT
public:
    // The form's flag buttons are named pushButton_<code>; a language the
    // form has no button for gets one, in the table's order.
    LanguageBar(QWidget *topBarParent, QBoxLayout *topBar);

    static constexpr int FlagSize = 24;

signals:
    void languagePicked(const QString &code);

protected:
    // The flag of the language shown is marked (a property the sheet draws).
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void markCurrent();

    std::vector<std::pair<QString, QPushButton *>> buttons;
};
