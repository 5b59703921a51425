// SPDX-License-Identifier: MIT
// Live values repaint only part of each axis widget: what is on screen must still be what a full repaint paints.

#include <QScreen>
#include <QtTest>

#include <memory>

#include "tests/support/silentlink.h"
#include "ui/mainthread.h"
#include "widgets/axiscalibrationwidget.h"

class LivePaintingTest : public QObject {
    Q_OBJECT

private slots:
    void screenMatchesAFullRepaint_data()
    {
        QTest::addColumn<int>("sensor");
        QTest::addColumn<int>("output");
        QTest::newRow("below the low pin, full output") << 500 << 4095;
        QTest::newRow("between the pins") << 2000 << 100;
        QTest::newRow("above the high pin") << 3500 << 2000;
        QTest::newRow("near zero") << 5 << 0;
        QTest::newRow("at the low pin of the clutch") << 1024 << 4094;
        QTest::newRow("full scale") << 4095 << 3000;
    }

    // Each row moves every axis in a few steps from the previous row's
    // values, so the bands crossed include jumps across both pins.
    void screenMatchesAFullRepaint()
    {
        QFETCH(int, sensor);
        QFETCH(int, output);
        if (!window) {
            window = std::make_unique<MainThread>(std::make_unique<SilentLink>());
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get(), 30000));
        }
        const auto axes = window->findChildren<AxisCalibrationWidget *>();
        QCOMPARE(axes.size(), 3);
        for (int step = 0; step < 4; ++step) {
            for (AxisCalibrationWidget *axis : axes) {
                axis->setSensorValue(quint16(qMax(0, sensor - step * 37)));
                axis->setOutputValue(quint16(qMax(0, output - step * 41)));
            }
            for (AxisCalibrationWidget *axis : axes) {
                auto onScreen = [&] {
                    return window->screen()
                        ->grabWindow(window->winId())
                        .toImage()
                        .convertToFormat(QImage::Format_RGB32)
                        .copy(QRect(axis->mapTo(window.get(), QPoint(0, 0)), axis->size()));
                };
                const QImage full = axis->grab().toImage().convertToFormat(QImage::Format_RGB32);
                QTRY_COMPARE_WITH_TIMEOUT(onScreen(), full, 20000);
            }
        }
    }

    void cleanupTestCase() { window.reset(); }

private:
    std::unique_ptr<MainThread> window;
};

QTEST_MAIN(LivePaintingTest)
#include "tst_livepainting.moc"
