// SPDX-License-Identifier: MIT
// Under the dark sheet the focus shows: a push button, a lit smoothing button, the clutch box, a tab and a combo box each change by 3:1 or more along their edge when they take the focus. The flag of the language in use is marked, disabled buttons look disabled, a switched-off clutch's column is dimmed.
#include <QGraphicsOpacityEffect>
#include <QTabBar>
#include <QTabWidget>

#include <cmath>

#include "tests/support/contrast.h"
#include "tests/support/patience.h"
#include "tests/support/windowfixture.h"
#include "ui/screenfit.h"

namespace {
// How many pixels of the area changed by 3:1 or more between the two pictures.
int changed(const QImage &before, const QImage &after, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (contrast(before.pixelColor(x, y), after.pixelColor(x, y)) >= 3)
                ++n;
    return n;
}

QImage look(QWidget *w)
{
    QCoreApplication::processEvents();
    const QImage img = w->grab().toImage();
    return img.devicePixelRatio() == 1 ? img : img.scaled(w->size());
}
} // namespace

class FocusVisibleTest : public QObject {
    Q_OBJECT

private:
    WindowFixture f;

private slots:
    void initTestCase()
    {
        QVERIFY(f.start());
        f.ready();
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        f.button("pushButton_en")->click();
    }

    void focusShows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("page");
        QTest::newRow("push button") << "pushButton_save" << 0;
        QTest::newRow("smoothing button") << "pushButton_br_ls" << 0;
        QTest::newRow("lit smoothing button") << "pushButton_gs_hs" << 0;
        QTest::newRow("flag") << "pushButton_de" << 0;
        QTest::newRow("check box") << "checkBox_clutch" << 0;
        QTest::newRow("combo box") << "comboBox_CurrProfile" << 1;
        QTest::newRow("tab") << "qt_tabwidget_tabbar" << 0;
    }
    void focusShows()
    {
        QFETCH(QString, name);
        QFETCH(int, page);
        f.child<QTabWidget>("tabWidget")->setCurrentIndex(page);
        QWidget *w = f.window->findChild<QWidget *>(name);
        QVERIFY(w);
        f.window->activateWindow();
        f.button("pushButton_load")->setFocus(Qt::TabFocusReason);
        if (w == f.button("pushButton_load"))
            QSKIP("the resting focus");
        const QImage before = look(w);
        w->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(w->hasFocus(), Patience);
        const QImage after = look(w);
        // The edge: two pixels all round (a tab's ring is round the current tab).
        const QRect all = w->rect();
        const int edge = changed(before, after, all);
        const int perimeter = 2 * (all.width() + all.height());
        QVERIFY2(edge * 3 >= perimeter / 2,
                 qPrintable(QStringLiteral("%1 of about %2 edge pixels changed by 3:1").arg(edge).arg(perimeter)));
    }

    void currentFlagIsMarked()
    {
        for (const char *language : {"de", "fi", "ru", "en"}) {
            f.button(qPrintable(QStringLiteral("pushButton_") + QLatin1String(language)))->click();
            QCoreApplication::processEvents();
            for (const char *flag : languageButtons) {
                const bool current = QByteArray(flag).endsWith(language);
                QCOMPARE(f.button(flag)->property("current").toBool(), current);
                QVERIFY(f.button(flag)->iconSize().width() >= 24);
            }
        }
    }

    // Also where a small screen put the top bar and the pages into scroll
    // areas, whose disabled children the dark sheet paints as the background.
    void disabledLooksDisabled_data()
    {
        QTest::addColumn<bool>("scrolled");
        QTest::newRow("as built") << false;
        QTest::newRow("in scroll areas") << true;
    }
    void disabledLooksDisabled()
    {
        QFETCH(bool, scrolled);
        WindowFixture small;
        WindowFixture *w = &f;
        if (scrolled) {
            ScreenFit::overrideAvailableArea(QRect(0, 0, 600, 400));
            QVERIFY(small.start());
            small.ready();
            small.window->show();
            QVERIFY(QTest::qWaitForWindowExposed(small.window.get()));
            ScreenFit::overrideAvailableArea(QRect());
            QVERIFY(small.child("topBar_scroll") && small.child("tab_scroll"));
            w = &small;
        }
        // Undo has nothing to undo, and a smoothing button is switched off:
        // their faces differ from an enabled button's and from the background.
        QPushButton *light = w->button("pushButton_gs_ls");
        light->setEnabled(false);
        const QColor background = look(w->window.get()).pixelColor(1, w->window->height() - 40);
        for (QPushButton *off : {w->button("pushButton_undo"), light}) {
            QVERIFY(!off->isEnabled());
            const QImage offLook = look(off);
            const QImage onLook = look(w->button("pushButton_save"));
            const QColor face = offLook.pixelColor(3, offLook.height() / 2);
            QVERIFY2(face != onLook.pixelColor(3, onLook.height() / 2), qPrintable(off->objectName()));
            QVERIFY2(face != background, qPrintable(off->objectName() + QStringLiteral(" ") + face.name()));
        }
        light->setEnabled(true);
    }

    // A switched-off clutch's column is dimmed, the other pedals' are not;
    // switched on again it is whole.
    void switchedOffClutchIsDimmed()
    {
        const char *column[] = {"widget_axis_clutch", "pushButton_cl_ns", "pushButton_cl_ls", "pushButton_cl_hs",
                                "pushButton_cl_calibrate"};
        auto opacity = [&](const char *name) {
            auto *effect = qobject_cast<QGraphicsOpacityEffect *>(f.child(name)->graphicsEffect());
            return effect ? effect->opacity() : 1.0;
        };
        QVERIFY(f.clutchBox()->isChecked());
        for (const char *name : column)
            QCOMPARE(opacity(name), 1.0);
        f.clutchBox()->click();
        QVERIFY(!f.clutchBox()->isChecked());
        for (const char *name : column)
            QVERIFY2(opacity(name) < 0.5, name);
        QCOMPARE(opacity("widget_axis_brake"), 1.0);
        QCOMPARE(opacity("pushButton_gs_ns"), 1.0);
        // Still usable.
        QVERIFY(f.button("pushButton_cl_calibrate")->isEnabled());
        f.clutchBox()->click();
        for (const char *name : column)
            QCOMPARE(opacity(name), 1.0);
    }
};

QTEST_MAIN(FocusVisibleTest)
#include "tst_focusvisible.moc"
