#include <QPainter>
#include <QtTest>

#include <climits>

#include "widgets/aspectratiopixmaplabel.h"

namespace {
// One-pixel checkerboard: any scaling round trip through a smaller copy blurs it.
QPixmap checkerboard(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return QPixmap::fromImage(img);
}

QPixmap shown(const QLabel &label)
{
    return label.pixmap(Qt::ReturnByValue);
}
}

class AspectRatioPixmapLabelTest : public QObject {
    Q_OBJECT

private:
    static void show(QLabel &label, QSize size)
    {
        label.resize(size);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label, 30000));
        QCOMPARE(label.size(), size);
    }

private slots:
    void construction()
    {
        AspectRatioPixmapLabel label;
        QCOMPARE(label.minimumSize(), QSize(1, 1));
        QVERIFY(!label.hasScaledContents());
        const QMetaObject *mo = label.metaObject();
        QCOMPARE(mo->methodCount() - mo->methodOffset(), 2);
        QCOMPARE(mo->method(mo->methodOffset()).name(), QByteArray("setPixmap"));
        QCOMPARE(mo->method(mo->methodOffset() + 1).name(), QByteArray("resizeEvent"));
    }

    void heightForWidth_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("300x100 at 150") << QSize(300, 100) << 150 << 50;
        QTest::newRow("300x100 at 151 truncates") << QSize(300, 100) << 151 << 50;
        QTest::newRow("300x100 at 299 truncates") << QSize(300, 100) << 299 << 99;
        QTest::newRow("100x300 at 50") << QSize(100, 300) << 50 << 150;
        QTest::newRow("tall picture, huge width, held to int") << QSize(1, 300) << 100000000 << INT_MAX;
    }

    void heightForWidth()
    {
        QFETCH(QSize, picture);
        QFETCH(int, width);
        QFETCH(int, height);
        AspectRatioPixmapLabel label;
        label.setPixmap(checkerboard(picture.width(), picture.height()));
        QCOMPARE(label.heightForWidth(width), height);
    }

    void sizeHint()
    {
        AspectRatioPixmapLabel label;
        show(label, QSize(150, 80));
        QCOMPARE(label.heightForWidth(40), 80);
        QCOMPARE(label.sizeHint(), QSize(150, 80));
        label.setPixmap(checkerboard(300, 100));
        QCOMPARE(label.sizeHint(), QSize(150, 50));
    }

    void nullPictureShowsNothing()
    {
        AspectRatioPixmapLabel label;
        show(label, QSize(150, 80));
        label.setPixmap(QPixmap());
        QVERIFY(shown(label).isNull());
        label.resize(200, 100);
        QVERIFY(shown(label).isNull());
        label.setPixmap(checkerboard(300, 100));
        QCOMPARE(shown(label).size(), QSize(200, 66));
        label.resize(100, 100);
        QCOMPARE(shown(label).size(), QSize(100, 33));
    }

    void shrinkThenGrowStaysSharp()
    {
        const QPixmap original = checkerboard(300, 100);
        const QImage originalImage = original.toImage();
        AspectRatioPixmapLabel label;
        show(label, QSize(300, 100));
        label.setPixmap(original);
        QCOMPARE(shown(label).toImage(), originalImage);

        label.resize(30, 60);
        QCOMPARE(shown(label).size(), QSize(30, 10));
        label.resize(300, 200);
        QCOMPARE(shown(label).size(), QSize(300, 100));
        QCOMPARE(shown(label).toImage(), originalImage);
        QCOMPARE(label.heightForWidth(300), 100);
    }
};

QTEST_MAIN(AspectRatioPixmapLabelTest)
#include "tst_aspectratiopixmaplabel.moc"
