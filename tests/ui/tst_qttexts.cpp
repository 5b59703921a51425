// SPDX-License-Identifier: MIT
// Qt's own texts (its dialogs' buttons, the file dialog) follow the window's language.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>

#include "tests/support/windowfixture.h"

// Clicks the window's language buttons and then reads the texts of newly built Qt dialogs. One
// window serves all rows, so each row starts in the language the row before it left, and the row
// order is part of the test.
class QtTextsTest : public QObject {
    Q_OBJECT

private:
    WindowFixture f;

private slots:
    void initTestCase() { QVERIFY(f.start()); }

    void followTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("lookIn");
        // In this order, each a switch from the one before.
        QTest::newRow("de") << "de" << "Abbrechen" << "&Ja" << "Suchen in:";
        QTest::newRow("fr") << "fr" << "Annuler" << "&Oui" << "Voir dans :";
        QTest::newRow("fi") << "fi" << "Peru" << "&Kyllä" << "Lähde:";
        QTest::newRow("ru") << "ru" << "Отмена" << "&Да" << "Перейти к:";
        QTest::newRow("en") << "en" << "Cancel" << "&Yes" << "Look in:";
        // Returns to a language used before, so its texts must load a second time.
        QTest::newRow("de again") << "de" << "Abbrechen" << "&Ja" << "Suchen in:";
    }
    void followTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        QFETCH(QString, yes);
        QFETCH(QString, lookIn);
        f.button(qPrintable(QStringLiteral("pushButton_") + language))->click();
        // Built after the click, so it takes its texts from the language just chosen.
        QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), cancel);
        QCOMPARE(box.button(QDialogButtonBox::Yes)->text(), yes);
        QFileDialog dialog;
        // A native dialog would have no Qt label to look up.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        // The name is the one Qt gives the label inside its own dialog, hence the check for null.
        auto *label = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
        QVERIFY(label);
        QCOMPARE(label->text(), lookIn);
    }
};

QTEST_MAIN(QtTextsTest)
#include "tst_qttexts.moc"
