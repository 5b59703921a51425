// SPDX-License-Identifier: MIT
#include <QGridLayout>
#include <QPainter>
#include <QScreen>
#include <QtTest>

#include <climits>

#include "tests/support/patience.h"
#include "widgets/aspectratiopixmaplabel.h"

namespace {
// One-pixel checkerboard: any scaling round trip through a smaller copy blurs it.
QPixmap checkerboard(int w, int h)
{
    // The colour follows the parity of x + y, so direct neighbours always differ: (0, 0) is black,
    // (1, 0) and (0, 1) are white.
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return QPixmap::fromImage(img);
}

// The copy QLabel is displaying, already scaled to the label, and not the picture that was passed
// to setPixmap. It is null when nothing is shown.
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
        // A window system may give a window another size than asked for, and the sizes expected by
        // the tests hold only for this one.
        QCOMPARE(label.size(), size);
    }

private slots:
    void construction()
    {
        AspectRatioPixmapLabel label;
        // So small a minimum lets a layout shrink the label below the size of its picture.
        QCOMPARE(label.minimumSize(), QSize(1, 1));
        // QLabel's own scaling would stretch the picture to the label without keeping its
        // proportions.
        QVERIFY(!label.hasScaledContents());
        const QMetaObject *mo = label.metaObject();
        // Subtracting the offset leaves out inherited methods. A new signal, slot or invokable
        // method in the class changes this count.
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
        // 151 * 100 / 300 is 50.33, cut to 50; in the next row 99.67 becomes 99, so the result is
        // not rounded up.
        QTest::newRow("300x100 at 151 truncates") << QSize(300, 100) << 151 << 50;
        QTest::newRow("300x100 at 299 truncates") << QSize(300, 100) << 299 << 99;
        QTest::newRow("100x300 at 50") << QSize(100, 300) << 50 << 150;
        // 100000000 * 300 is 30 billion, far more than an int holds, so the height stops at
        // INT_MAX and does not wrap.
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

    // The hints never follow the shown copy, which is scaled to the label's
    // size: a hint that grew with it grew the label on every layout pass.
    void sizeHint()
    {
        AspectRatioPixmapLabel label;
        show(label, QSize(150, 80));
        // Without a picture there is no proportion to apply: the label answers with its present
        // height, whatever the width, and hints its present size.
        QCOMPARE(label.heightForWidth(40), 80);
        QCOMPARE(label.sizeHint(), QSize(150, 80));
        label.setPixmap(checkerboard(300, 100));
        const QSize hint = label.sizeHint();
        // The height is cut to a whole number, so three times it may fall short by up to 2: a
        // width of 800 gives 266, and 3 * 266 = 798.
        QVERIFY(qAbs(hint.width() - 3 * hint.height()) < 3);
        // As wide as the screen: the picture takes all the room there is.
        QCOMPARE(hint.width(), label.screen()->availableSize().width());
        // The resize makes a new shown copy, which must leave the hint as it was.
        label.resize(200, 100);
        QCOMPARE(label.sizeHint(), hint);
        QCOMPARE(label.minimumSizeHint(), QSize(1, 1));
    }

    void layoutSettlesAtOnce()
    {
        // The label's place in the window: beside expanding spacers, its
        // minimum set, and a picture larger than the room it gets.
        QWidget page;
        auto *grid = new QGridLayout(&page);
        grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
        auto *label = new AspectRatioPixmapLabel;
        label->setMinimumSize(300, 300);
        grid->addWidget(label, 0, 1, 2, 2);
        grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 3);
        page.resize(700, 500);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, 30000));
        label->setPixmap(checkerboard(1000, 1000));
        // Delivers the layout request that the new picture posted, so the size read next is the
        // one after layout.
        QCoreApplication::sendPostedEvents();
        const QSize settled = label->size();
        QVERIFY2(settled.width() > 400 && settled.height() > 400, "the picture takes the spare room");
        // A label that grew with its own picture would gain size on each of these rounds.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        QCOMPARE(label->size(), settled);
        // The picture is square, so in a label at least as wide as it is tall the copy is a square
        // of the label's height.
        QCOMPARE(shown(*label).size(), settled.boundedTo(QSize(settled.height(), settled.height())));

        // Widening and narrowing again brings the same layout back.
        page.resize(1000, 500);
        // The wide layout must have taken effect before the page narrows again, or the last check
        // could pass without the label ever having changed.
        QTRY_VERIFY_WITH_TIMEOUT(label->width() > settled.width(), Patience);
        page.resize(700, 500);
        QTRY_COMPARE_WITH_TIMEOUT(label->size(), settled, Patience);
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
        // The width is the limit: 200 / 3 is 66.67, cut to 66, which fits into the height of 100.
        QCOMPARE(shown(label).size(), QSize(200, 66));
        label.resize(100, 100);
        QCOMPARE(shown(label).size(), QSize(100, 33));
    }

    void shrinkThenGrowStaysSharp()
    {
        const QPixmap original = checkerboard(300, 100);
        // Taken from the pixmap, so both sides of the comparisons have gone through the same
        // conversion.
        const QImage originalImage = original.toImage();
        AspectRatioPixmapLabel label;
        show(label, QSize(300, 100));
        label.setPixmap(original);
        QCOMPARE(shown(label).toImage(), originalImage);

        label.resize(30, 60);
        // In 30x60 the width decides, leaving a copy of 30x10 that has lost the pattern.
        QCOMPARE(shown(label).size(), QSize(30, 10));
        label.resize(300, 200);
        QCOMPARE(shown(label).size(), QSize(300, 100));
        // Equal pixels are possible only if the copy is made from the full picture again, not from
        // the 30x10 one.
        QCOMPARE(shown(label).toImage(), originalImage);
        QCOMPARE(label.heightForWidth(300), 100);
    }
};

QTEST_MAIN(AspectRatioPixmapLabelTest)
#include "tst_aspectratiopixmaplabel.moc"
