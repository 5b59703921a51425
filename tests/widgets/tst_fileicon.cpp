// SPDX-License-Identifier: MIT
// An icon read on first paint answers and paints as one read at once: sizes, modes, a missing file.

#include <QtTest>

#include "widgets/fileicon.h"

class FileIconTest : public QObject {
    Q_OBJECT

private slots:
    void answersAsAnIconReadAtOnce_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("asked");
        // A preset picture is 180 x 160; the buttons ask for 24 x 24.
        QTest::newRow("shrunk to the button") << ":/Images/linear.png" << QSize(24, 24);
        QTest::newRow("never enlarged") << ":/Images/linear.png" << QSize(400, 400);
        QTest::newRow("narrow box") << ":/Images/linear.png" << QSize(90, 400);
        QTest::newRow("flag") << ":/Images/finland-flag-wave-icon-32.png" << QSize(24, 24);
    }
    void answersAsAnIconReadAtOnce()
    {
        QFETCH(QString, path);
        QFETCH(QSize, asked);
        const QIcon now(path);
        QVERIFY(!now.isNull());
        const QIcon later = fileIcon(path);
        QVERIFY(!later.isNull());
        // Before anything is painted: what a layout asks.
        QCOMPARE(later.actualSize(asked), now.actualSize(asked));
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
            const QImage want = now.pixmap(asked, mode).toImage();
            QCOMPARE(later.pixmap(asked, mode).toImage(), want);
        }
        // After the picture was read.
        QCOMPARE(later.actualSize(asked), now.actualSize(asked));
    }

    void missingFileGivesNothing()
    {
        const QIcon icon = fileIcon(QStringLiteral(":/Images/no-such-picture.png"));
        QCOMPARE(icon.actualSize(QSize(24, 24)), QSize());
        QVERIFY(icon.pixmap(QSize(24, 24)).isNull());
    }
};

QTEST_MAIN(FileIconTest)
#include "tst_fileicon.moc"
