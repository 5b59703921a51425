#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

namespace {

// Columns: source, en, de, fr, fi, ru. Null means the catalogue keeps the source.
struct Row {
    const char *source;
    const char *text[5];
};

const char *const S = nullptr;

const Row kTable[] = {
    {"Утилита настройки педалей KORVANTA°", {"KORVANTA° Pedal Tuning Utility", "KORVANTA° Pedal Setting Utility", "Utilitaire de réglage de la pédale KORVANTA°", "KORVANTA° kalibrointityökalu", S}},
    {"Калибровка", {"Calibration", "Kalibrierung", "Calibrage", "Kalibrointi", S}},
    {"Педаль сцепления", {"Clutch pedal", "Kupplungspedal", "Pédale d'embrayage", "Kytkinpoljin", S}},
    {"Без сглаживания", {"Filter 0", "Filter 0", "Filtre 0", "Filtteri 0", S}},
    {"Легкое сглажив", {"Filter 1", "Filter 1", "Filtre 1", "Filtteri 1", S}},
    {"Сильное сглажив", {"Filter 2", "Filter 2", "Filtre 2", "Filtteri 2", S}},
    {"Save config", {S, "Konfiguration speichern", "Enregistrer la configuration", "Tallenna asetukset", "Сохранить конфигурацию"}},
    {"Load config", {S, "Konfiguration laden", "charger la configuration", "Lataa asetukset", "Загрузить конфигурацию"}},
    {"Профилирование", {"Shaping", "Profiling", "Profilage", "Profilointi", S}},
    {"Пресеты:", {"Presets:", "Voreinstellungen:", "Préconfigurations:", "Esiasetukset:", S}},
    {"Профиль 1", {"Profile 1", "Profil 1", "Profil 1", "Profiili 1", S}},
    {"Профиль 2", {"Profile 2", "Profill 2", "Profil 2", "Profiili 2", S}},
    {"Профиль 3", {"Profile 3", "Profill 3", "Profil 3", "Profiili 3", S}},
    {"Профиль оси газа", {"Throttle", "Gaspedal", "Accélérateur", "Kaasu", S}},
    {"Профиль оси тормоза", {"Brake", "Bremse", "Frein", "Jarru", S}},
    {"Профиль оси сцепления", {"Clutch", "Kupplung", "Embrayage", "Kytkin", S}},
    {"Текущий профиль", {"Current profile", "aktuelles Profil", "Profil actuel", "Muokattava profiili", S}},
    {"Сцепление", {"Clutch", "Kupplung", "Embrayage", "Kytkin", S}},
    {"Датчик", {"Sensor", "Sensor", "Détecteur", "Sensori", S}},
    {"Акселератор", {"Throttle", "Gaspedal", "Accélérateur", "Kaasu", S}},
    {"Тормоз", {"Brake", "Bremse", "Frein", "Jarru", S}},
    {"Open Config File", {S, "Konfigurationsdatei öffnen", "Ouvrir le fichier de configuration", "Lataa asetukset tiedostosta", "Открыть конфигурационный файл"}},
    {"Korvanta Config Files (*.kcf);;All Files (*)", {S, "Korvanta-Konfigurationsdateien (*.kcf);;All Files (*)", "Fichiers de configuration Korvanta (*.kcf);;All Files (*)", "Korvanta asetukset (*.kcf);;All Files (*)", "Конфигурационные файлы Korvanta (*.kcf);;All Files (*)"}},
    {"Unable to open file", {S, "Datei kann nicht geöffnet werden", "Impossible d'ouvrir le fichier", "Tiedostoa ei voitu avata", "Ошибка при открытии файла"}},
    {"Save Config File", {S, "Konfigurationsdatei speichern", "Enregistrer le fichier de configuration", "Tallenna tiedosto", "Сохранение конфигурации в файл"}},
};

const char *const kLanguages[] = {"en", "de", "fr", "fi", "ru"};

// Marked for translation but translated nowhere.
const struct {
    const char *context;
    const char *source;
} kUntranslated[] = {
    {"MainThread", "PushButton"},
    {"MainThread", "CheckBox"},
    {"MainThread", "App version: "},
    {"MainThread", "  <-->  FW version: 1."},
    {"AxisCalibrationWidget", "Form"},
    {"CurveEditor", "Form"},
};

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void catalogueGivesTableText_data();
    void catalogueGivesTableText();
    void noQtCatalogueIsBundled_data();
    void noQtCatalogueIsBundled();
};

void TranslationsTest::catalogueGivesTableText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    for (int l = 0; l < 5; ++l) {
        const QString lang = QLatin1String(kLanguages[l]);
        for (const Row &row : kTable) {
            const QString source = QString::fromUtf8(row.source);
            const char *text = row.text[l];
            QTest::addRow("%s: %s", kLanguages[l], row.source)
                << lang << QStringLiteral("MainThread") << source
                << (text ? QString::fromUtf8(text) : source);
        }
        for (const auto &u : kUntranslated)
            QTest::addRow("%s: %s/%s", kLanguages[l], u.context, u.source)
                << lang << QString::fromLatin1(u.context) << QString::fromUtf8(u.source) << QString::fromUtf8(u.source);
    }
}

void TranslationsTest::catalogueGivesTableText()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/languages/Korvanta_app_%1.qm").arg(language)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString got = QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData());
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(got, expected);
}

void TranslationsTest::noQtCatalogueIsBundled_data()
{
    QTest::addColumn<QString>("language");
    for (const char *l : kLanguages)
        QTest::newRow(l) << QString::fromLatin1(l);
}

void TranslationsTest::noQtCatalogueIsBundled()
{
    QFETCH(QString, language);
    QVERIFY(QFile::exists(QStringLiteral(":/languages/Korvanta_app_%1.qm").arg(language)));
    QVERIFY(!QFile::exists(QStringLiteral(":/languages/qt_%1.qm").arg(language)));
    QTranslator qt;
    QVERIFY(!qt.load(QStringLiteral(":/languages/qt_%1.qm").arg(language)));
}

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
