// SPDX-License-Identifier: MIT
// Every word the window shows, in each of its five languages, passes that language's spell checker.
#include <QAbstractButton>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QXmlStreamReader>

#include "tests/support/windowfixture.h"
#include "device/connectiontext.h"

#ifdef KORVANTA_HAVE_VOIKKO
#include <libvoikko/voikko.h>
#endif

namespace {

// Names, not words of any language: the product, the bus, the Linux service,
// the flags' own names for their languages; and the catalogues' loanwords the
// dictionaries lack: the English "config" and "FW" every language shows, the
// German title's "Setting" and tab "Profiling", the Russian "Пресеты" and the
// French "Préconfigurations"; "переподключите" (reconnect), a right
// Russian word the dictionary does not know; and the keys' names in the tool
// tips, as Qt writes them in each language.
const QStringList allowedNames = {
    QStringLiteral("KORVANTA"), QStringLiteral("Korvanta"),         QStringLiteral("USB"),
    QStringLiteral("udev"),     QStringLiteral("Русский"),          QStringLiteral("English"),
    QStringLiteral("Deutsch"),  QStringLiteral("Français"),         QStringLiteral("Suomi"),
    QStringLiteral("config"),   QStringLiteral("Config"),           QStringLiteral("FW"),
    QStringLiteral("Setting"),  QStringLiteral("Profiling"),        QStringLiteral("Пресеты"),
    QStringLiteral("Préconfigurations"), QStringLiteral("переподключите"),
    QStringLiteral("Ctrl"),     QStringLiteral("Shift"),            QStringLiteral("Tab"),
    QStringLiteral("PgUp"),     QStringLiteral("PgDown"),           QStringLiteral("Home"),
    QStringLiteral("End"),      QStringLiteral("Strg"),             QStringLiteral("Pos"),
    QStringLiteral("Umschalt"), QStringLiteral("Maj"),              QStringLiteral("préc"),
    QStringLiteral("suiv"),
};

struct Language {
    const char *code;
    const char *dictionary; // hunspell's; null: Finnish, through Voikko
};
const Language kLanguages[] = {
    {"ru", "ru_RU"}, {"en", "en_US"}, {"de", "de_DE"}, {"fr", "fr_FR"}, {"fi", nullptr},
};

// The words of shown texts. Commands and paths (a line starting with "sudo"
// or a blank, a piece holding a slash, an asterisk or a dot) are no words.
QStringList wordsOf(const QStringList &texts)
{
    QStringList words;
    for (const QString &text : texts) {
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("sudo ")) || line.startsWith(QLatin1Char(' ')))
                continue;
            for (const QString &piece : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (piece.contains(QRegularExpression(QStringLiteral("[/*.\\\\=]"))))
                    continue;
                for (const QString &word : piece.split(QRegularExpression(QStringLiteral("[^\\p{L}]+")),
                                                       Qt::SkipEmptyParts)) {
                    if (word.size() > 1 && !allowedNames.contains(word) && !words.contains(word))
                        words << word;
                }
            }
        }
    }
    return words;
}

QStringList hunspellRejects(const char *dictionary, const QStringList &words, QString *error)
{
    QProcess hunspell;
    hunspell.start(QStringLiteral("hunspell"), {QStringLiteral("-d"), QLatin1String(dictionary), QStringLiteral("-l"),
                                                QStringLiteral("-i"), QStringLiteral("UTF-8")});
    if (!hunspell.waitForStarted(30000)) {
        *error = QStringLiteral("hunspell is not installed");
        return {};
    }
    hunspell.write(words.join(QLatin1Char('\n')).toUtf8() + '\n');
    hunspell.closeWriteChannel();
    hunspell.waitForFinished(60000);
    const QString complaints = QString::fromUtf8(hunspell.readAllStandardError());
    if (hunspell.exitCode() != 0 || complaints.contains(QLatin1String("Can't open")))
        *error = QStringLiteral("hunspell %1: %2").arg(QLatin1String(dictionary), complaints);
    return QString::fromUtf8(hunspell.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList voikkoRejects(const QStringList &words, QString *error)
{
#ifdef KORVANTA_HAVE_VOIKKO
    const char *failure = nullptr;
    VoikkoHandle *voikko = voikkoInit(&failure, "fi", nullptr);
    if (!voikko) {
        *error = QStringLiteral("Voikko: %1").arg(QLatin1String(failure));
        return {};
    }
    QStringList rejected;
    for (const QString &word : words)
        if (voikkoSpellCstr(voikko, word.toUtf8().constData()) != VOIKKO_SPELL_OK)
            rejected << word;
    voikkoTerminate(voikko);
    return rejected;
#else
    Q_UNUSED(words);
    *error = QStringLiteral("built without libvoikko (libvoikko-dev)");
    return {};
#endif
}

// Every text the catalogue gives in that language, those only message boxes
// show included. Untranslated entries show their source, which is Russian
// (checked with Russian) or English (the version line, the placeholders).
QStringList catalogueTexts(const QString &code)
{
    QFile file(QStringLiteral(":/languages/Korvanta_app_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString translation = xml.readElementText();
            if (!translation.isEmpty())
                texts << translation;
            else if (code == QLatin1String("ru") && source.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}"))))
                texts << source;
        }
    }
    return texts;
}

} // namespace

class SpellingTest : public QObject {
    Q_OBJECT

private:
    WindowFixture f;

    // What the window shows on both pages, its tool tips, and the texts it
    // shows elsewhere: the axis captions, the notices, the file dialogs.
    QStringList shownTexts(bool english)
    {
        QStringList texts{f.window->windowTitle()};
        auto *tabs = f.child<QTabWidget>("tabWidget");
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QCoreApplication::processEvents();
            texts << tabs->tabText(page);
            for (QWidget *w : f.window->findChildren<QWidget *>()) {
                if (!w->isVisible())
                    continue;
                texts << w->toolTip();
                if (auto *label = qobject_cast<QLabel *>(w))
                    texts << label->text();
                if (auto *button = qobject_cast<QAbstractButton *>(w))
                    texts << button->text();
                if (auto *combo = qobject_cast<QComboBox *>(w))
                    for (int i = 0; i < combo->count(); ++i)
                        texts << combo->itemText(i);
            }
        }
        // The version line is English in every language.
        if (english)
            texts << f.status();
        for (const char *source : {"Датчик", "Акселератор", "Тормоз", "Сцепление", "Save Config File",
                                   "Open Config File", "Korvanta Config Files (*.kcf);;All Files (*)",
                                   "Unable to open file"})
            texts << QCoreApplication::translate("MainThread", source);
        for (ConnectionState state : {ConnectionState::Absent, ConnectionState::NoAccess})
            for (NoticePlatform platform : {NoticePlatform::Linux, NoticePlatform::Windows})
                texts << connectionNotice(state, QStringLiteral("/dev/hidraw3"), platform);
        return texts;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(f.start());
        f.ready();
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    }

    void everyShownWordIsSpeltRight_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("dictionary");
        for (const Language &l : kLanguages)
            QTest::newRow(l.code) << QString::fromLatin1(l.code) << QString::fromLatin1(l.dictionary);
    }
    void everyShownWordIsSpeltRight()
    {
        QFETCH(QString, code);
        QFETCH(QString, dictionary);
        f.button(qPrintable(QStringLiteral("pushButton_") + code))->click();
        QCoreApplication::processEvents();
        const QStringList catalogue = catalogueTexts(code);
        QVERIFY(catalogue.size() > 20);
        const QStringList words = wordsOf(shownTexts(code == QLatin1String("en")) + catalogue);
        QVERIFY(words.size() > 30);
        QString error;
        const QStringList rejected = dictionary.isEmpty() ? voikkoRejects(words, &error)
                                                          : hunspellRejects(qPrintable(dictionary), words, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(rejected.isEmpty(), qPrintable(rejected.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(SpellingTest)
#include "tst_spelling.moc"
