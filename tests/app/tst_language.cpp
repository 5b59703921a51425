// SPDX-License-Identifier: MIT
// The interface language: the choice at start-up, the flag buttons, a change
// of the system locale while running, and the texts after each switch.

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

#include "tests/support/absentunit.h"
#include "tests/support/axiscalibrationwidgettest.h"
#include "tests/support/eventcounter.h"
#include "ui/language.h"
#include "ui/languages.h"
#include "ui/mainthread.h"
#include "widgets/axiscalibrationwidget.h"

namespace {

struct Texts {
    QString windowTitle, save, throttleLabel, sensor, throttle, brake, clutch, calibrationTab, profile2;
};

const QString russianTitle = QStringLiteral("Утилита настройки педалей KORVANTA°");
const QString englishTitle = QStringLiteral("KORVANTA° Pedal Tuning Utility");
const QString germanTitle = QStringLiteral("KORVANTA° Pedal Setting Utility");

// The braces fill Texts by position, so a new field needs its string at the same place in every
// return. Codes match exactly; an empty or unlisted one falls through to the last return. That set
// is neither the Russian nor the English one: its save text has no "&", while the "en" set has
// "&Save config".
Texts textsFor(const QString &language)
{
    if (language == "ru")
        return {russianTitle, "&Сохранить конфигурацию", "Профиль оси газа", "Датчик", "Акселератор", "Тормоз", "Сцепление",
                "Калибровка", "Профиль 2"};
    if (language == "en")
        return {englishTitle, "&Save config", "Throttle", "Sensor", "Throttle", "Brake", "Clutch", "Calibration",
                "Profile 2"};
    if (language == "de")
        return {germanTitle, "Konfiguration &speichern", "Gaspedal", "Sensor", "Gaspedal", "Bremse", "Kupplung",
                "Kalibrierung", "Profil 2"};
    if (language == "fr")
        return {"Utilitaire de réglage de la pédale KORVANTA°", "&Enregistrer la configuration", "Accélérateur",
                "Détecteur", "Accélérateur", "Frein", "Embrayage", "Calibrage", "Profil 2"};
    if (language == "fi")
        return {"KORVANTA° kalibrointityökalu", "Tallenna &asetukset", "Kaasu", "Sensori", "Kaasu", "Jarru", "Kytkin",
                "Kalibrointi", "Profiili 2"};
    // No catalogue: the texts as the window writes them.
    return {russianTitle, "Save config", "Профиль оси газа", "Датчик", "Акселератор", "Тормоз", "Сцепление",
            "Калибровка", "Профиль 2"};
}

} // namespace

// A failed comparison inside the helper ends the test function too.
#define COMPARE_TEXTS(language)                                                                    \
    do {                                                                                           \
        compareTexts(textsFor(language));                                                          \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (0)

class LanguageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainThread> window;
    // Sees only events delivered to the window itself, so a count of 0 means the window was not
    // told of a language change.
    EventCounter changes{QEvent::LanguageChange};

    void start(const QString &systemLocale)
    {
        // The override has to be in place before the window exists, because the start language is
        // expected to follow from it.
        overrideSystemLocaleName(systemLocale);
        window = std::make_unique<MainThread>(std::make_unique<AbsentUnit>());
        window->installEventFilter(&changes);
        // A selected item that must survive every retranslation.
        window->findChild<QComboBox *>("comboBox_CurrProfile")->setCurrentIndex(1);
        window->show();
        settle();
        // Language events from start-up must not count, or the tests that expect 0 after an action
        // would fail.
        changes.count = 0;
    }

    static void settle()
    {
        // Qt posts LanguageChange to top-level widgets rather than sending it at once, so texts
        // and counter are current only after the queue has been delivered.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    void click(const char *flag)
    {
        // flag is an object name and must belong to an existing button, since findChild returns
        // null otherwise.
        window->findChild<QPushButton *>(QLatin1String(flag))->click();
        settle();
    }

    void systemLocaleBecomes(const QString &name)
    {
        overrideSystemLocaleName(name);
        // Changing the override does not notify the window, so the event is delivered by hand.
        // sendEvent is synchronous and takes no ownership, which is why a stack object will do.
        QEvent event(QEvent::LocaleChange);
        QCoreApplication::sendEvent(window.get(), &event);
        settle();
    }

    void compareTexts(const Texts &want)
    {
        const auto axis = [&](const char *name) {
            return window->findChild<AxisCalibrationWidget *>(QLatin1String(name));
        };
        QCOMPARE(window->windowTitle(), want.windowTitle);
        QCOMPARE(window->findChild<QPushButton *>("pushButton_save")->text(), want.save);
        // Kept apart from the throttle axis title because the two differ in Russian and without a
        // catalogue, though they are equal in the other four languages.
        QCOMPARE(window->findChild<QLabel *>("label_curr_prof")->text(), want.throttleLabel);
        for (const char *name : {"widget_axis_gas", "widget_axis_brake", "widget_axis_clutch"})
            QCOMPARE(AxisCalibrationWidgetTest::sensorTitle(*axis(name)), want.sensor);
        QCOMPARE(AxisCalibrationWidgetTest::title(*axis("widget_axis_gas")), want.throttle);
        QCOMPARE(AxisCalibrationWidgetTest::title(*axis("widget_axis_brake")), want.brake);
        QCOMPARE(AxisCalibrationWidgetTest::title(*axis("widget_axis_clutch")), want.clutch);
        QCOMPARE(window->findChild<QTabWidget *>("tabWidget")->tabText(0), want.calibrationTab);
        const auto *profile = window->findChild<QComboBox *>("comboBox_CurrProfile");
        // start() selected index 1. A retranslation that refilled the list without restoring the
        // selection would fail here, even with correct item texts.
        QCOMPARE(profile->currentIndex(), 1);
        QCOMPARE(profile->currentText(), want.profile2);
    }

private slots:
    void cleanup()
    {
        // The window goes first, so it never lives under the restored locale name. Resetting is
        // harmless for tests that opened no window.
        window.reset();
        restoreSystemLocaleName();
    }

    void initialLanguageOfLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("initial");
        QTest::newRow("ru_RU") << "ru_RU" << "ru" << "ru";
        QTest::newRow("de_AT") << "de_AT" << "de" << "de";
        QTest::newRow("fr_CA") << "fr_CA" << "fr" << "fr";
        QTest::newRow("fi_FI") << "fi_FI" << "fi" << "fi";
        QTest::newRow("en_GB") << "en_GB" << "en" << "en";
        // The language code is still extracted when no catalogue exists for it; only the initial
        // choice falls back to English.
        QTest::newRow("pt_BR") << "pt_BR" << "pt" << "en";
        QTest::newRow("no underscore") << "C" << "" << "en";
        QTest::newRow("bare language") << "de" << "" << "en";
        QTest::newRow("empty") << "" << "" << "en";
        // Case is kept, so "DE" does not match the catalogue "de" and English is chosen.
        QTest::newRow("upper case") << "DE_de" << "DE" << "en";
        QTest::newRow("cut at the last underscore") << "sr_Latn_RS" << "sr_Latn" << "en";
        // Every shipped language is chosen for its locale, whatever the country.
        for (const LanguageRow &row : LANGUAGES)
            QTest::addRow("shipped %s", row.code) << QString::fromUtf8(row.code) + QStringLiteral("_ZZ")
                                                   << QString::fromUtf8(row.code) << QString::fromUtf8(row.code);
    }
    void initialLanguageOfLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QString, initial);
        // Two steps are checked separately: "pt_BR" must give "pt" here and "en" in the next
        // comparison. No window is needed.
        QCOMPARE(languageOfLocale(locale), language);
        QCOMPARE(initialLanguageFor(locale), initial);
    }

    void startsInTheSystemLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("de_AT") << "de_AT" << "de";
        QTest::newRow("ru_RU") << "ru_RU" << "ru";
        QTest::newRow("fi_FI") << "fi_FI" << "fi";
        QTest::newRow("pt_BR") << "pt_BR" << "en";
        QTest::newRow("no underscore") << "C" << "en";
    }
    void startsInTheSystemLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        start(locale);
        COMPARE_TEXTS(language);
        // The default QLocale must move with the texts. Two characters are enough because the
        // expected codes all have two letters: "de_AT" has to give "de".
        QCOMPARE(QLocale().name().left(2), language);
    }

    void flagOfTheShownLanguageDoesNothing()
    {
        start("en_US");
        click("pushButton_en");
        QCOMPARE(changes.count, 0);
        COMPARE_TEXTS("en");

        click("pushButton_de");
        // The number of events per switch is left open; the test only needs at least one.
        QVERIFY(changes.count > 0);
        COMPARE_TEXTS("de");
        // Clears the events of the switch to German, so that the second click is judged alone.
        changes.count = 0;
        click("pushButton_de");
        QCOMPARE(changes.count, 0);
    }

    void everySwitchTranslatesTheWholeWindow_data()
    {
        QTest::addColumn<QByteArray>("flag");
        QTest::addColumn<QString>("language");
        QTest::newRow("ru") << QByteArray("pushButton_ru") << "ru";
        QTest::newRow("en") << QByteArray("pushButton_en") << "en";
        QTest::newRow("de") << QByteArray("pushButton_de") << "de";
        QTest::newRow("fr") << QByteArray("pushButton_fr") << "fr";
        QTest::newRow("fi") << QByteArray("pushButton_fi") << "fi";
    }
    void everySwitchTranslatesTheWholeWindow()
    {
        // Held as bytes because click() takes a const char pointer; the local array keeps that
        // pointer valid during the call.
        QFETCH(QByteArray, flag);
        QFETCH(QString, language);
        // Start elsewhere, and pass through one more language first.
        start(language == "fi" ? "de_DE" : "fi_FI");
        // The stop in between is never the language under test, so the last click is always a real
        // change. Row "de" goes fi, fr, de; row "fr" goes fi, ru, fr; row "fi" goes de, fr, fi.
        click(language == "fr" ? "pushButton_ru" : "pushButton_fr");
        click(flag.constData());
        COMPARE_TEXTS(language);
        QCOMPARE(QLocale().name().left(2), language);
    }

    void runningLocaleChangeWithoutCatalogue_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("defaultLanguage");
        QTest::newRow("Spanish") << "es_ES" << int(QLocale::Spanish);
        // The same name gives English at start-up, but here the window is already running and must
        // show its own texts.
        QTest::newRow("no underscore") << "C" << int(QLocale::C);
    }
    void runningLocaleChangeWithoutCatalogue()
    {
        QFETCH(QString, locale);
        QFETCH(int, defaultLanguage);
        start("de_AT");
        systemLocaleBecomes(locale);
        // No fallback while running: the window shows its own texts.
        COMPARE_TEXTS(QString());
        // The default locale still follows the system, even though no catalogue was found for it.
        QCOMPARE(int(QLocale().language()), defaultLanguage);

        // German was the start language, so this click also proves that the window no longer
        // regards German as the one shown.
        click("pushButton_de");
        COMPARE_TEXTS("de");
        click("pushButton_en");
        COMPARE_TEXTS("en");
    }

    void runningLocaleChangeToTheShownLanguageDoesNothing()
    {
        start("de_AT");
        // Only the country differs: both names reduce to "de", so no language event may reach the
        // window.
        systemLocaleBecomes("de_CH");
        QCOMPARE(changes.count, 0);
        COMPARE_TEXTS("de");

        // The same route with another language must take effect, which shows that the 0 above does
        // not come from an ignored event.
        systemLocaleBecomes("fr_FR");
        QVERIFY(changes.count > 0);
        COMPARE_TEXTS("fr");
    }
};

// Supplies main() with the application object that must exist before any widget is created. The
// moc include after it is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
