// SPDX-License-Identifier: MIT
// The window on screens of 1920x1080 and smaller at the scale CTest gives it: its first size within the screen, pages that scroll only where its smallest size does not fit.
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include "app/screenscaling.h"
#include "tests/support/windowfixture.h"
#include "ui/screenfit.h"

namespace {
// A panel along one edge, as desktops have; in screen pixels.
constexpr int PanelPixels = 48;

// The free area of a screen of this many pixels, in the window's pixels at the scale in force.
QRect freeArea(QSize pixels)
{
    const qreal scale = qApp->devicePixelRatio();
    return QRect(0, 0, int(pixels.width() / scale), int((pixels.height() - PanelPixels) / scale));
}

qreal scaleInForce()
{
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
}
} // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

private:
    WindowFixture f;

    // The window's smallest size in this language on a screen that holds it.
    QSize naturalMinimum(const QString &language)
    {
        f.button(qPrintable(QStringLiteral("pushButton_") + language))->click();
        QCoreApplication::processEvents();
        fit()->fitTo(QRect(0, 0, 4000, 3000));
        return f.window->minimumSizeHint();
    }

    ScreenFit *fit() const { return f.window->findChild<ScreenFit *>(); }

private slots:
    void initTestCase()
    {
        QVERIFY(f.start());
        f.ready();
        QVERIFY(fit());
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        for (const char *language : {"ru", "en", "de", "fr", "fi"}) {
            const QSize smallest = naturalMinimum(QLatin1String(language));
            qInfo("scale %g, %s: smallest window %dx%d", qApp->devicePixelRatio(), language, smallest.width(),
                  smallest.height());
        }
        // Qt 5's offscreen screen counts its 100 dpi in.
        QVERIFY(qApp->devicePixelRatio() >= scaleInForce() - 0.01 && qApp->devicePixelRatio() < scaleInForce() * 1.1);
    }

    void firstSizeFitsTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("language");
        for (QSize s : {QSize(1920, 1080), QSize(1920, 1200), QSize(1366, 768), QSize(2560, 1440), QSize(1280, 720)})
            for (const char *language : {"ru", "en", "fi"})
                QTest::addRow("%dx%d %s", s.width(), s.height(), language) << s << QString::fromLatin1(language);
    }
    void firstSizeFitsTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, language);
        const QRect area = freeArea(screen);
        ScreenFit::overrideAvailableArea(area);
        WindowFixture fresh;
        QVERIFY(fresh.start());
        fresh.ready();
        fresh.button(qPrintable(QStringLiteral("pushButton_") + language))->click();
        QCOMPARE(fresh.window->size(), QSize(951, 742));
        fresh.window->move(area.topLeft());
        fresh.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(fresh.window.get()));
        QTest::qWait(50);
        ScreenFit *fit = fresh.window->findChild<ScreenFit *>();
        const QSize shown = fresh.window->size();
        const bool scrolls = fit->pagesScroll();
        const QSize frame = fresh.window->frameGeometry().size() - shown;
        const QSize room = area.size() - frame;

        // Nothing is cut off for good: what the page does not show, its scroll bars reach.
        for (QScrollArea *scroll : fresh.window->findChildren<QScrollArea *>()) {
            if (!scroll->isVisible())
                continue;
            const QSize need = scroll->widget()->minimumSizeHint();
            QVERIFY(scroll->widget()->width() >= need.width());
            QVERIFY(scroll->widget()->height() >= need.height());
            if (scroll->viewport()->height() < need.height())
                QVERIFY(scroll->verticalScrollBar()->isVisible());
            if (scroll->viewport()->width() < need.width())
                QVERIFY(scroll->horizontalScrollBar()->isVisible());
        }
        // The smallest size the window then allows.
        fresh.window->resize(1, 1);
        QCoreApplication::processEvents();
        const QSize smallestHere = fresh.window->size();

        // What the window needs where nothing scrolls.
        fit->fitTo(QRect(0, 0, 4000, 3000));
        const QSize whole = fresh.window->minimumSizeHint();
        const bool wholeFits = whole.width() <= room.width() && whole.height() <= room.height();
        ScreenFit::overrideAvailableArea(QRect());

        QCOMPARE(scrolls, !wholeFits);
        // The form's size where the screen has room for it, else all the screen's room.
        QCOMPARE(shown, QSize(951, 742).boundedTo(room).expandedTo(wholeFits ? whole : smallestHere));
        // The top bar scrolls across as the pages do: the whole window is on the screen.
        QVERIFY2(smallestHere.width() <= room.width() && smallestHere.height() <= room.height(),
                 qPrintable(QStringLiteral("smallest %1x%2").arg(smallestHere.width()).arg(smallestHere.height())));
        QVERIFY2(area.contains(QRect(area.topLeft(), shown + frame)),
                 qPrintable(QStringLiteral("%1x%2 on %3x%4").arg(shown.width()).arg(shown.height()).arg(area.width()).arg(area.height())));
    }

    // On a screen with room, the window at its smallest size shows every
    // page whole: no scroll bar, in any language.
    void smallestSizeDoesNotScroll_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("page");
        for (const char *language : {"ru", "en", "de", "fr", "fi"})
            for (int page = 0; page < 2; ++page)
                QTest::addRow("%s page %d", language, page) << QString::fromLatin1(language) << page;
    }
    void smallestSizeDoesNotScroll()
    {
        QFETCH(QString, language);
        QFETCH(int, page);
        ScreenFit::overrideAvailableArea(QRect(0, 0, 4000, 3000));
        WindowFixture fresh;
        QVERIFY(fresh.start());
        fresh.ready();
        fresh.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(fresh.window.get()));
        ScreenFit::overrideAvailableArea(QRect());
        fresh.button(qPrintable(QStringLiteral("pushButton_") + language))->click();
        fresh.child<QTabWidget>("tabWidget")->setCurrentIndex(page);
        for (int i = 0; i < 4; ++i) {
            fresh.window->resize(1, 1);
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
        for (QScrollArea *scroll : fresh.window->findChildren<QScrollArea *>()) {
            if (!scroll->isVisible() || !scroll->objectName().endsWith(QLatin1String("_scroll")))
                continue;
            QVERIFY2(!scroll->verticalScrollBar()->isVisible() && !scroll->horizontalScrollBar()->isVisible(),
                     qPrintable(QStringLiteral("%1 in %2x%3: viewport %4x%5, contents %6x%7")
                                    .arg(scroll->objectName())
                                    .arg(fresh.window->width())
                                    .arg(fresh.window->height())
                                    .arg(scroll->viewport()->width())
                                    .arg(scroll->viewport()->height())
                                    .arg(scroll->widget()->width())
                                    .arg(scroll->widget()->height())));
        }
    }

    // A 1920x1080 screen at 1.5 shows everything without scrolling, on both
    // pages, in every language; at twice the scale 1080 lines are too few.
    void fullHdScrollsOnlyAtTwice_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"ru", "en", "de", "fr", "fi"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void fullHdScrollsOnlyAtTwice()
    {
        QFETCH(QString, language);
        const QSize smallest = naturalMinimum(language);
        const QRect area = freeArea(QSize(1920, 1080));
        const bool fits = smallest.width() <= area.width() && smallest.height() <= area.height();
        if (scaleInForce() <= 1.5)
            QVERIFY2(fits, qPrintable(QStringLiteral("%1x%2").arg(smallest.width()).arg(smallest.height())));
        else if (scaleInForce() >= 2)
            QVERIFY(!fits);
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    followScreenScale();
    QApplication app(argc, argv);
    ScreenFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenfit.moc"
