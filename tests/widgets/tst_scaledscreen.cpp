// SPDX-License-Identifier: MIT
// The widgets on a screen scaled by 1.5, as the tool sets up scaling under Qt 5 and Qt 6.

#include <QApplication>
#include <QtTest>

#include "app/screenscaling.h"
#include "widgets/aspectratiopixmaplabel.h"
#include "widgets/pointer.h"

class ScaledScreenTest : public QObject {
    Q_OBJECT
private slots:
    void screenIsScaled()
    {
        // Qt 5 left alone would not scale at all, or round the fraction away
        // (it also counts the offscreen screen's 100 dpi in; Qt 6 takes 96).
        const qreal ratio = qApp->devicePixelRatio();
        QVERIFY2(ratio >= 1.5 && ratio < 2, qPrintable(QString::number(ratio)));
    }

    void pointerPixelIsThePixelUnderThePointer_data()
    {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QPoint>("pixel");
        QTest::newRow("whole") << QPointF(4, 5) << QPoint(4, 5);
        QTest::newRow("fractions below a half") << QPointF(10.2, 3.4) << QPoint(10, 3);
        QTest::newRow("fractions above a half") << QPointF(10.7, 3.6) << QPoint(10, 3);
        QTest::newRow("left of and above the widget") << QPointF(-0.5, -2.7) << QPoint(-1, -3);
    }
    void pointerPixelIsThePixelUnderThePointer()
    {
        QFETCH(QPointF, position);
        QFETCH(QPoint, pixel);
        const QMouseEvent event(QEvent::MouseMove, position, position, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCOMPARE(pointerPixel(&event), pixel);
    }

    void pictureDrawnInScreenPixels()
    {
        QPixmap picture(600, 300);
        picture.fill(Qt::red);
        AspectRatioPixmapLabel label;
        label.setPixmap(picture);
        label.resize(200, 150);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label, 30000));
        const qreal ratio = label.devicePixelRatioF();
        QVERIFY(ratio >= 1.5);
        const QPixmap shown = label.pixmap(Qt::ReturnByValue);
        QCOMPARE(shown.devicePixelRatio(), ratio);
        // The whole width in the screen's pixels, not 200 pixels blown up.
        QCOMPARE(shown.width(), qRound(200 * ratio));
        QCOMPARE(shown.height(), shown.width() / 2);
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1.5");
    followScreenScale();
    QApplication app(argc, argv);
    ScaledScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaledscreen.moc"
