/*
 * Turns a locale name into a language code and switches the running window between translations.
 * Menu slots and system locale changes both end in loadLanguage(), which reloads the two
 * translators. Installing or removing a translator makes Qt send LanguageChange, and changeEvent()
 * answers that by setting the visible texts again. The locale name comes from the system unless an
 * override is set, and that override is shared by the whole process.
 */
#include "app/language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#include "ui/mainthread.h"
#include "ui_mainthread.h"

namespace {
// Kept apart from the name, so an empty name can be an override too.
bool localeOverridden = false;
QString overriddenLocaleName;
}

// Cuts at the last underscore: "de_DE" gives "de", "zh_Hans_CN" gives "zh_Hans", and "C" gives an
// empty string.
QString languageOfLocale(const QString &localeName)
{
    const int cut = localeName.lastIndexOf(QLatin1Char('_'));
    // QString::left(-1) would keep the whole name.
    return cut < 0 ? QString() : localeName.left(cut);
}

QString initialLanguageFor(const QString &localeName)
{
    const QString language = languageOfLocale(localeName);
    // English needs no entry, being the fallback: "fr_CA" gives "fr", while "es_ES" and "C" give
    // "en".
    for (const char *shipped : {"ru", "fr", "de", "fi"}) {
        if (language == QLatin1String(shipped))
            return language;
    }
    return QStringLiteral("en");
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

void MainThread::swapTranslator(QTranslator &translator, const QString &fileName)
{
    // The same translator object serves each switch, so its old texts are withdrawn before it
    // loads new ones.
    QCoreApplication::removeTranslator(&translator);
    // A language without a catalogue stays removed, so its texts show as written.
    if (translator.load(QStringLiteral(":/languages/") + fileName))
        QCoreApplication::installTranslator(&translator);
}

void MainThread::loadLanguage(QString rLanguage)
{
    // Choosing the current language again reloads nothing and triggers no retranslation.
    if (currentLanguage == rLanguage)
        return;
    currentLanguage = rLanguage;
    // Set before the translators change, so code run by LanguageChange already sees the new
    // default locale.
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
        // The form does not own these captions; the window set them in code.
        ui->widget_axis_clutch->setSensorTitle(tr("Датчик"));
        ui->widget_axis_gas->setSensorTitle(tr("Датчик"));
        ui->widget_axis_brake->setSensorTitle(tr("Датчик"));
        ui->widget_axis_gas->setTitle(tr("Акселератор"));
        ui->widget_axis_brake->setTitle(tr("Тормоз"));
        ui->widget_axis_clutch->setTitle(tr("Сцепление"));
        break;
    default:
        break;
    }
    QMainWindow::changeEvent(event);
}
