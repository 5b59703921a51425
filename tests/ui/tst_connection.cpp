// SPDX-License-Identifier: MIT
// Why the unit is not connected, as the window tells it: absent, present without access, connected.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>

#include "tests/support/patience.h"
#include "tests/support/windowfixture.h"
#include "device/connectiontext.h"
#include "widgets/noticeoverlay.h"

class ConnectionTest : public QObject {
    Q_OBJECT

private:
    WindowFixture f;

    QLabel *notice() const { return f.child<QLabel>("label_connection"); }
    QLabel *shapeNotice() const { return f.child<QLabel>("label_connection_shape"); }
    NoticeOverlay *overlay() const { return qobject_cast<NoticeOverlay *>(notice()->parentWidget()); }
    // What the notice says; paths and commands are set apart by markup.
    QString shownText() const { return overlay()->plainText(); }

    // The unit as the operating system would show it from now on; the worker
    // notices at its next open.
    void play(bool present, bool access)
    {
        f.unit->unplug();
        f.unit->setAccessDenied(!access);
        if (present)
            f.unit->replug();
    }

    void waitForText(const QString &start)
    {
        const bool shown = QTest::qWaitFor([&] { return notice()->isVisible() && shownText().startsWith(start); },
                                           20000);
        QVERIFY2(shown, qPrintable(shownText()));
    }

    // Both notices say the same, the editing controls are off and the
    // status text stays as it is without a unit.
    void checkNotConnected()
    {
        QVERIFY(shapeNotice());
        QCOMPARE(qobject_cast<NoticeOverlay *>(shapeNotice()->parentWidget())->plainText(), shownText());
        // On the page not shown it is visible as soon as that page is.
        QVERIFY(shapeNotice()->isVisibleTo(f.child("widget_shape")));
        QCOMPARE(f.status(), QStringLiteral("App version: 1.2"));
        for (const char *name : editingControls)
            QVERIFY2(!f.child(name)->isEnabled(), name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(f.startWithUnit());
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    }

    void connectedShowsNoNotice()
    {
        QVERIFY(notice());
        QVERIFY(!notice()->isVisible());
        QVERIFY(!shapeNotice()->isVisibleTo(f.child("widget_shape")));
        QVERIFY(f.status().contains(QStringLiteral("FW version")));
    }

    void presentWithoutAccessNamesTheNodeAndTheFix()
    {
        play(true, false);
        waitForText(QStringLiteral("The pedal set was found (/dev/hidraw3)"));
        const QString text = shownText();
        QVERIFY2(text.contains(QLatin1String(UdevRuleFile)), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("sudo udevadm control --reload-rules\n")));
        QVERIFY(text.contains(QStringLiteral("sudo udevadm trigger \\\n    --subsystem-match=hidraw --action=change")));
        // The node, the rule and the commands in a fixed-width font, each
        // word kept whole, so a line breaks only at a space, however narrow.
        for (const int width : {0, 260}) {
            if (width > 0)
                overlay()->resize(width, overlay()->height());
            const QString html = notice()->text();
            QVERIFY(html.count(QStringLiteral("font-family:monospace")) >= 5);
            QStringList words;
            const QRegularExpression span(QStringLiteral("<span style=\"font-family:monospace\">(.*?)</span>"));
            for (auto m = span.globalMatch(html); m.hasNext();)
                words << m.next().captured(1).replace(QStringLiteral("<br/>"), QStringLiteral(" "))
                             .replace(QStringLiteral("&nbsp;"), QStringLiteral(" ")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString &code : {QStringLiteral("/dev/hidraw3"), QString::fromLatin1(UdevRuleFile),
                                        QStringLiteral("--subsystem-match=hidraw"), QStringLiteral("--reload-rules"),
                                        QStringLiteral("--action=change"), QStringLiteral("udevadm")})
                QVERIFY2(words.contains(code), qPrintable(QStringLiteral("%1 at width %2").arg(code).arg(width)));
            if (width > 0)
                QVERIFY(html.count(QStringLiteral("<br/>")) > shownText().count(QLatin1Char('\n')));
        }
        overlay()->resize(notice()->parentWidget()->parentWidget()->size());
        // The commands go to the clipboard as one line each, ready to paste.
        QPushButton *copy = f.button("label_connection_copy");
        QVERIFY(copy && copy->isVisible());
        QCOMPARE(copy->text(), QStringLiteral("Copy the commands"));
        copy->click();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("sudo udevadm control --reload-rules\nsudo udevadm trigger --subsystem-match=hidraw --action=change"));
        checkNotConnected();
        // Held as a label's text, so it follows the language.
        f.button("pushButton_ru")->click();
        QTRY_VERIFY_WITH_TIMEOUT(shownText().startsWith(QStringLiteral("Педали найдены (/dev/hidraw3), но открыть их нет прав.")), Patience);
        QCOMPARE(qobject_cast<NoticeOverlay *>(shapeNotice()->parentWidget())->plainText(), shownText());
        f.button("pushButton_en")->click();
        QTRY_VERIFY_WITH_TIMEOUT(notice()->text().startsWith(QStringLiteral("The pedal set was found")), Patience);
    }

    void absentAsksForThePlug()
    {
        play(false, true);
        waitForText(QStringLiteral("No pedal set found.\nPlug the KORVANTA° pedal set into a USB port."));
        checkNotConnected();
    }

    void connectedAgainHidesTheNotices()
    {
        play(true, true);
        QVERIFY(QTest::qWaitFor([&] { return !notice()->isVisible() && f.button("pushButton_save")->isEnabled(); },
                                20000));
        QVERIFY(!shapeNotice()->isVisibleTo(f.child("widget_shape")));
        QVERIFY(f.status().contains(QStringLiteral("FW version")));
    }

    // The Windows build says the unit is held, not how udev works.
    void windowsTextTellsOfAnotherProgram()
    {
        const QString text = connectionNotice(ConnectionState::NoAccess, QString(), NoticePlatform::Windows);
        QVERIFY(text.contains(QStringLiteral("could not be opened")));
        QVERIFY(text.contains(QStringLiteral("Another program")));
        QVERIFY(!text.contains(QStringLiteral("udev")));
        QVERIFY(connectionNotice(ConnectionState::Connected, QString()).isEmpty());
    }
};

QTEST_MAIN(ConnectionTest)
#include "tst_connection.moc"
