// SPDX-License-Identifier: MIT
// The assembled main window: the state it starts in, the order its
// connections run in, the picture it shows and its end.

#include <QFile>
#include <QHash>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QWindow>

#include "tests/support/patience.h"
#include "tests/support/windowfixture.h"
#include "widgets/aspectratiopixmaplabel.h"
#include "widgets/palette.h"

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startsAsBuilt();
    void windowIconAfterTheFirstFrame();
    void pagesShowTheWindowBackground();
    void checkedSmoothingButtonStandsOut_data();
    void checkedSmoothingButtonStandsOut();
    void axisWidgetsShowTheDefaultsUntilTheFirstPacket();
    void editingWidgetsShowTheEmptyRecord();
    void knobDragReachesThePreviewBeforeTheSend();
    void clickedButtonReachesItsSlotOnce_data();
    void clickedButtonReachesItsSlotOnce();
    void simulatedTitleSurvivesRetranslation();
    void resizeShowsThePictureOfTheConnectionState();
    void destructionStopsTheWorkerAndReleasesTheLink();
};

void MainWindowTest::startsAsBuilt()
{
    WindowFixture f;
    f.construct();
    MainThread &w = *f.window;
    QCOMPARE(w.size(), QSize(951, 742));
    QCOMPARE(w.objectName(), QStringLiteral("MainThread"));
    QCOMPARE(f.child<QTabWidget>("tabWidget")->currentIndex(), 0);
    QCOMPARE(f.child<QTabWidget>("tabWidget")->currentWidget()->objectName(), QStringLiteral("tab"));
    QVERIFY(w.menuBar()->actions().isEmpty());
    for (const char *name : {"pushButton_dummy1", "pushButton_dummy2", "pushButton_dummy3", "pushButton_dummy4",
                             "checkBox_spacer", "checkBox_spacer2"})
        QVERIFY2(f.child(name)->isHidden(), name);
    QVERIFY(!f.button("pushButton_undo")->icon().isNull());
    QVERIFY(!f.button("pushButton_redo")->icon().isNull());
    QVERIFY(w.windowTitle().contains(QStringLiteral("KORVANTA°")));
    // The dark sheet of the bundle replaces the form's own light background.
    QVERIFY(QFile::exists(QStringLiteral(":qdarkstyle/style.qss")));
    QVERIFY(!qApp->styleSheet().isEmpty());
    QVERIFY(f.child("tabWidget")->styleSheet().isEmpty());
    // Read-only previews report a click instead of moving a knob.
    QSignalSpy clicked(f.curve("widget_ro_2"), &CurveEditor::clicked);
    f.ready();
    QTest::mouseClick(f.curve("widget_ro_2"), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

// With no unit the widgets keep the constructor's live values: packets that
// carry exactly those values change nothing, any other value does.
void MainWindowTest::pagesShowTheWindowBackground()
{
    // The central widget, the pages and the picture leave their background to the window;
    // after a resize and on either page what lies around the controls must
    // still be the sheet's background, not an old frame or an unfilled one.
    WindowFixture f;
    f.construct();
    MainThread &w = *f.window;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *tabs = f.child<QTabWidget>("tabWidget");
    auto *picture = f.child<AspectRatioPixmapLabel>("label");
    for (const QSize size : {QSize(951, 742), QSize(1280, 900), QSize(951, 742)}) {
        for (int page : {0, 1, 0}) {
            w.resize(size);
            tabs->setCurrentIndex(page);
            QTRY_COMPARE_WITH_TIMEOUT(w.size(), size, Patience);
            QCoreApplication::sendPostedEvents();
            w.repaint();
            const QImage shown = w.windowHandle()->screen()->grabWindow(w.winId()).toImage();
            const QWidget *pageWidget = tabs->currentWidget();
            QVector<QPoint> background{w.centralWidget()->mapTo(&w, QPoint(1, 1)), pageWidget->mapTo(&w, QPoint(1, 1)),
                                       pageWidget->mapTo(&w, QPoint(pageWidget->width() - 2, pageWidget->height() - 2))};
            // Beside the picture (left in its label) lies the window's background too.
            if (page == 0 && picture->width() - picture->pixmap(Qt::ReturnByValue).width() > 8)
                background.append(picture->mapTo(&w, QPoint(picture->width() - 3, picture->height() / 2)));
            for (const QPoint at : background)
                QCOMPARE(QColor(shown.pixel(at)), haloColor());
        }
    }
}

void MainWindowTest::checkedSmoothingButtonStandsOut_data()
{
    QTest::addColumn<bool>("unitReady");
    QTest::addColumn<QColor>("checkedFill");
    // Before the unit's record the checked level is marked only.
    QTest::newRow("no record yet") << false << accentColor();
    QTest::newRow("record in") << true << highlightColor();
}

void MainWindowTest::checkedSmoothingButtonStandsOut()
{
    QFETCH(bool, unitReady);
    QFETCH(QColor, checkedFill);
    WindowFixture f;
    if (unitReady)
        QVERIFY(f.startWithUnit());
    else
        f.construct();
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QCOMPARE(f.button("pushButton_gs_ns")->isEnabled(), unitReady);
    int checked = 0;
    for (const char *name : smoothingButtons) {
        QPushButton *button = f.button(name);
        // Left of the text, inside the border.
        const QColor fill = button->grab().toImage().pixelColor(4, button->height() / 2);
        if (button->isChecked()) {
            ++checked;
            QCOMPARE(fill, checkedFill);
        } else {
            QVERIFY2(fill != accentColor() && fill != highlightColor(), name);
        }
    }
    QCOMPARE(checked, 3);
}

void MainWindowTest::windowIconAfterTheFirstFrame()
{
    // The first frame does not wait for the icon; it follows at once.
    WindowFixture f;
    f.construct();
    MainThread &w = *f.window;
    QVERIFY(w.windowIcon().isNull());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY_WITH_TIMEOUT(!w.windowIcon().isNull(), Patience);
}

void MainWindowTest::axisWidgetsShowTheDefaultsUntilTheFirstPacket()
{
    WindowFixture f;
    f.construct(false);
    struct Shown {
        const char *axis;
        quint16 sensor, output;
        int percent;
    };
    for (const Shown &s : {Shown{"widget_axis_clutch", 500, 4095, 100}, Shown{"widget_axis_gas", 0, 0, 0},
                           Shown{"widget_axis_brake", 2200, 100, 2}}) {
        const AxisCalibrationWidget &axis = *f.axis(s.axis);
        QCOMPARE(AxisCalibrationWidgetTest::sensor(axis), s.sensor);
        QCOMPARE(AxisCalibrationWidgetTest::output(axis), s.output);
        QCOMPARE(AxisCalibrationWidgetTest::percent(axis), s.percent);
    }
    const QVector<QImage> atStart = f.axisLooks();
    f.sensors(sensorPacket(0, 2200, 500));
    f.gamepad(gamepadPacket(0, 100, 4095));
    QCOMPARE(f.axisLooks(), atStart);
    f.gamepad(gamepadPacket(0, 100, 4000));
    QVERIFY(f.axisLooks() != atStart);
}

void MainWindowTest::editingWidgetsShowTheEmptyRecord()
{
    WindowFixture f;
    f.construct(false);
    const config_report_ &c = f.config();
    QCOMPARE(c.report_id, uint8_t(3));
    QCOMPARE(c.block_no_3, uint8_t(3));
    QCOMPARE(c.fw_minor, uint8_t(1));
    for (const char *name : {"widget_axis_gas", "widget_axis_brake", "widget_axis_clutch"}) {
        QCOMPARE(f.axis(name)->lowPin(), quint16(0));
        QCOMPARE(f.axis(name)->highPin(), quint16(4095));
    }
    const QVector<quint16> zero(16, 0);
    for (const char *name : {"widget_ro_1", "widget_ro_2", "widget_ro_3", "widget_shape"})
        QCOMPARE(knotsOf(f.curve(name)), zero);
    for (const char *name : {"comboBox_gas_profile", "comboBox_brake_profile", "comboBox_clutch_profile",
                             "comboBox_CurrProfile"})
        QCOMPARE(f.combo(name)->currentIndex(), 0);
    for (const char *name : smoothingButtons)
        QCOMPARE(f.button(name)->isChecked(), QByteArray(name).endsWith("_ns"));
    QCOMPARE(f.clutchBox()->checkState(), Qt::Unchecked);
    // Nothing in the record is left uninitialised.
    for (uint8_t b : c.reserved_1)
        QCOMPARE(b, uint8_t(0));
}

void MainWindowTest::knobDragReachesThePreviewBeforeTheSend()
{
    WindowFixture f;
    QVERIFY(f.start());
    f.ready();
    f.combo("comboBox_CurrProfile")->setCurrentIndex(1);
    CurveEditor *editor = f.curve("widget_shape");
    QCOMPARE(knotsOf(editor), knotsOf(unitRecord().curve_2));

    QSignalSpy sent(f.window.get(), &MainThread::putConfigPacket);
    const QPoint knob = knobCentre(editor, 5);
    TestMouse::drag(editor, knob, knob - QPoint(0, 40));
    QCOMPARE(sent.count(), 1);
    const config_report_ out = sentRecord(sent, 0);
    QVERIFY(knotsOf(editor) != knotsOf(unitRecord().curve_2));
    QCOMPARE(knotsOf(out.curve_2), knotsOf(editor));
    QCOMPARE(knotsOf(f.curve("widget_ro_2")), knotsOf(editor));
    QCOMPARE(knotsOf(out.curve_1), knotsOf(unitRecord().curve_1));
    QCOMPARE(knotsOf(out.curve_3), knotsOf(unitRecord().curve_3));
}

void MainWindowTest::clickedButtonReachesItsSlotOnce_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : smoothingButtons)
        QTest::newRow(name) << QString::fromLatin1(name);
    for (const char *name : {"pushButton_Linear", "pushButton_exp1", "pushButton_exp2", "pushButton_arctg",
                             "pushButton_tg", "pushButton_inverse"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Each of these slots ends in one send; a second connection would send twice.
void MainWindowTest::clickedButtonReachesItsSlotOnce()
{
    QFETCH(QString, name);
    WindowFixture f;
    QVERIFY(f.start());
    f.ready();
    QSignalSpy sent(f.window.get(), &MainThread::putConfigPacket);
    QTest::mouseClick(f.button(name.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(sent.count(), 1);
}

void MainWindowTest::simulatedTitleSurvivesRetranslation()
{
    WindowFixture f;
    f.construct();
    // The initial language's retranslation is still queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QString plain = f.window->windowTitle();
    f.window->setSimulated(true);
    QVERIFY(f.window->windowTitle().startsWith(plain));
    QVERIFY(f.window->windowTitle().size() > plain.size());
    const QString marked = f.window->windowTitle();

    QEvent languageChange(QEvent::LanguageChange);
    QApplication::sendEvent(f.window.get(), &languageChange);
    QCOMPARE(f.window->windowTitle(), marked);

    f.window->setSimulated(false);
    QCOMPARE(f.window->windowTitle(), plain);
}

void MainWindowTest::resizeShowsThePictureOfTheConnectionState()
{
    // The connection comes and goes through the worker, so no report of its
    // own can overtake one of the test's.
    WindowFixture f;
    auto unit = std::make_shared<SimulatedPedalUnit>();
    unit->unplug();
    f.constructWithUnit(unit);
    auto *label = f.child<AspectRatioPixmapLabel>("label");
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get(), 20000));

    // The label shows the picture freshly scaled from its full-size original
    // to the label's size (within rounding: the label keeps a copy shrunk to
    // what the screen can show), never a re-scaled smaller copy.
    // Each original is decoded and scaled once per size: on a loaded machine
    // a decode per poll makes the polls outlast the test's time.
    QHash<QString, QImage> originals, scaled;
    auto matches = [label, &originals, &scaled](const char *path) {
        const QString name = QString::fromLatin1(path);
        if (!originals.contains(name))
            originals.insert(name, QImage(name));
        const QString key = name + QLatin1Char('@') + QString::number(label->width()) + QLatin1Char('x')
                            + QString::number(label->height());
        if (!scaled.contains(key))
            scaled.insert(key, originals.value(name)
                                   .scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                   .convertToFormat(QImage::Format_ARGB32));
        const QImage shown = label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage fresh = scaled.value(key);
        if (shown.size() != fresh.size())
            return false;
        qint64 difference = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = shown.pixel(x, y), b = fresh.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                              + std::abs(qBlue(a) - qBlue(b));
            }
        return difference < qint64(shown.width()) * shown.height() * 3 * 2;   // under 2 levels on average
    };

    f.window->resize(900, 700);
    QTRY_VERIFY_WITH_TIMEOUT(matches(":/Images/not_connected.png"), 20000);
    // The connected picture is decoded off the window's thread and shown once ready.
    unit->replug();
    QTRY_VERIFY_WITH_TIMEOUT(matches(":/Images/new-pic.png"), 20000);
    f.window->resize(1000, 800);
    QTRY_VERIFY_WITH_TIMEOUT(matches(":/Images/new-pic.png"), 20000);
    f.window->resize(900, 700);
    QTRY_VERIFY_WITH_TIMEOUT(matches(":/Images/new-pic.png"), 20000);
    unit->unplug();
    QTRY_VERIFY_WITH_TIMEOUT(matches(":/Images/not_connected.png"), 20000);
}

void MainWindowTest::destructionStopsTheWorkerAndReleasesTheLink()
{
    WindowFixture f;
    QVERIFY(f.start());
    QVERIFY(!f.trace->closed);
    f.window.reset();
    QVERIFY(f.trace->closed);
    QVERIFY(f.trace->destroyed);
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
