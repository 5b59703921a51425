// SPDX-License-Identifier: MIT
// The window's interface language: the translators, the flag slots and the language events.
#include "ui/mainthread.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#include "ui/language.h"
#include "ui_mainthread.h"

void MainThread::swapTranslator(QTranslator &translator, const QString &fileName)
{
    QCoreApplication::removeTranslator(&translator);
    // A language without a catalogue stays removed, so its texts show as written.
    if (translator.load(QStringLiteral(":/languages/") + fileName))
        QCoreApplication::installTranslator(&translator);
}

void MainThread::loadLanguage(QString rLanguage)
{
    if (currentLanguage == rLanguage)
        return;
    currentLanguage = rLanguage;
    QLocale::setDefault(QLocale(currentLanguage));
    swapTranslator(appTranslator, QStringLiteral("Korvanta_app_%1.qm").arg(rLanguage));
    swapTranslator(qtTranslator, QStringLiteral("qt_%1.qm").arg(rLanguage));
}

void MainThread::slotLanguageChanged_ru() { loadLanguage(QStringLiteral("ru")); }
void MainThread::slotLanguageChanged_en() { loadLanguage(QStringLiteral("en")); }
void MainThread::slotLanguageChanged_fr() { loadLanguage(QStringLiteral("fr")); }
void MainThread::slotLanguageChanged_de() { loadLanguage(QStringLiteral("de")); }
void MainThread::slotLanguageChanged_fi() { loadLanguage(QStringLiteral("fi")); }

void MainThread::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::LocaleChange:
        // Follows the system as it is, even to a language the tool lacks.
        loadLanguage(languageOfLocale(systemLocaleName()));
        break;
    case QEvent::LanguageChange:
        ui->retranslateUi(this);
        retranslateAxisCaptions();
        // The notices about the unit follow the language.
        if (unit_notice != UnitNotice::None)
            showStatusText();
        retranslateLegibility();
        updateCurveUsers();
        retranslateInactivityWarning();
        break;
    default:
        break;
    }
    QMainWindow::changeEvent(event);
}
