// SPDX-License-Identifier: MIT
// Every text of the window whole, in every language, at the usual sizes and the smallest one.
#include <QLabel>
#include <QToolTip>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>

#include "tests/support/patience.h"
#include "tests/support/mouse.h"
#include "tests/support/windowfixture.h"

namespace {

// Takes one window through languages, pages and sizes and measures what is visible against the
// room its text needs. Each test first calls show(), which clicks the language button, turns to
// the page and resizes until the layout has settled; only then are geometry and tool tips read.
// cutText() measures a single widget and answers with a description of the problem, and the layout
// tests collect such descriptions and fail once at the end, so one run lists every problem of its
// row.
const char *const kLanguages[] = {"ru", "en", "de", "fr", "fi"};

// Empty when `w` shows its whole text, else what is cut.
QString cutText(QWidget *w)
{
    const QString name = w->objectName();
    auto report = [&](const QString &text, QSize need) {
        // Reads, for example: pushButton_save "Save": 60x24, needs 72x24.
        return QStringLiteral("%1 \"%2\": %3x%4, needs %5x%6")
            .arg(name, text)
            .arg(w->width())
            .arg(w->height())
            .arg(need.width())
            .arg(need.height());
    };
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // Measured here rather than taken from the box's size hint, which
        // the box may have cached in another language.
        const QFontMetrics fm(combo->font());
        // The longest item counts, not the current one: a box that fits only what it shows now
        // would cut the text after another choice.
        int widest = 0;
        QString longest;
        for (int i = 0; i < combo->count(); ++i) {
            if (fm.horizontalAdvance(combo->itemText(i)) > widest) {
                widest = fm.horizontalAdvance(combo->itemText(i));
                longest = combo->itemText(i);
            }
        }
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.currentText = longest;
        // The style adds frame and arrow to the bare text size. Only the width is judged below; a
        // box without items needs just that surround.
        const QSize need = combo->style()->sizeFromContents(QStyle::CT_ComboBox, &opt,
                                                            QSize(widest, fm.height()), combo);
        return combo->width() >= need.width() ? QString() : report(longest, need);
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        const QSize need = button->sizeHint();
        // Without a text there is nothing to cut, however small the button is.
        if (button->text().isEmpty())
            return QString();
        return button->width() >= need.width() && button->height() >= need.height()
                   ? QString()
                   : report(button->text(), need);
    }
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->text().isEmpty())
            return QString();
        // A wrapping label makes do with the width it has, so only its height can fall short.
        if (label->wordWrap()) {
            const int need = label->heightForWidth(label->width());
            return label->height() >= need ? QString() : report(label->text(), QSize(label->width(), need));
        }
        // What the text takes, with the label's padding (its own size hint
        // asks more for some alignments).
        const QMargins m = label->contentsMargins();
        // Margins count on both sides: a text of 80x16 in a label with margin 2 and no contents
        // margins needs 84x20.
        const QSize need = QFontMetrics(label->font()).size(0, label->text())
                           + QSize(m.left() + m.right() + 2 * label->margin(), m.top() + m.bottom() + 2 * label->margin());
        return label->width() >= need.width() && label->height() >= need.height() ? QString()
                                                                                    : report(label->text(), need);
    }
    // Containers and other kinds of widget have no text measured here and pass.
    return QString();
}

// Kinds of widget that must not lie on one another. Pages and other containers are left out, since
// they would intersect their own children.
bool isControl(QWidget *w)
{
    return qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w) || qobject_cast<QComboBox *>(w)
           || qobject_cast<AxisCalibrationWidget *>(w) || qobject_cast<CurveEditor *>(w);
}

} // namespace

class LegibilityTest : public QObject {
    Q_OBJECT

private:
    // One window for the whole run: language, page and size carry over from row to row, so nothing
    // may be measured before show() has set all three.
    WindowFixture f;
    QTabWidget *tabs = nullptr;

    void show(const QString &language, int page, QSize size)
    {
        f.button(qPrintable(QStringLiteral("pushButton_") + language))->click();
        tabs->setCurrentIndex(page);
        // Layouts settle through posted events; at the smallest size a
        // narrower label may wrap and ask for more height, so shrink again.
        for (int i = 0; i < 4; ++i) {
            // An invalid size asks for the smallest window: Qt raises 1x1 to the window's minimum.
            f.window->resize(size.isValid() ? size : QSize(1, 1));
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
        QTest::qWait(50);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(f.start());
        f.ready();
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        // May be kept, unlike in a test that builds a window per row, because this window lives as
        // long as the test object.
        tabs = f.child<QTabWidget>("tabWidget");
        QVERIFY(tabs);
    }

    void textsAreWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("page");
        QTest::addColumn<QSize>("size");
        for (const char *language : kLanguages) {
            for (int page = 0; page < 2; ++page) {
                // The invalid QSize() stands for the smallest size. With five languages and two
                // pages this makes 30 rows.
                for (QSize size : {QSize(951, 742), QSize(900, 600), QSize()}) {
                    const QByteArray sizeName = size.isValid() ? QByteArray::number(size.width()) + "x"
                                                                     + QByteArray::number(size.height())
                                                               : QByteArray("minimum");
                    QTest::newRow(QByteArray(language) + " page " + QByteArray::number(page) + " " + sizeName)
                        << QString::fromLatin1(language) << page << size;
                }
            }
        }
    }
    void textsAreWhole()
    {
        QFETCH(QString, language);
        QFETCH(int, page);
        QFETCH(QSize, size);
        show(language, page, size);
        // The smallest size varies with the texts, so only fixed sizes are compared. A layout
        // needing more than 900x600 would show here, as the window would refuse to shrink that
        // far.
        if (size.isValid())
            QCOMPARE(f.window->size(), size);

        QStringList cut;
        int checked = 0;
        for (QWidget *w : f.window->findChildren<QWidget *>()) {
            if (!w->isVisible())
                continue;
            const QString problem = cutText(w);
            if (!problem.isEmpty())
                cut << problem;
            ++checked;
        }
        // With no visible widgets the list of cut texts would be empty and the row would pass
        // without having looked at anything.
        QVERIFY(checked > 10);
        // cutText() does not know tab bars; one narrower than its hint has to shorten or scroll
        // its tabs.
        QTabBar *bar = tabs->tabBar();
        if (bar->width() < bar->sizeHint().width())
            cut << QStringLiteral("tab bar %1 wide, needs %2").arg(bar->width()).arg(bar->sizeHint().width());
        const QString status = f.status();
        QVERIFY(!status.isEmpty());
        // A status bar paints its message itself, so there is no label for the loop above to find.
        if (QFontMetrics(f.window->statusBar()->font()).horizontalAdvance(status) > f.window->statusBar()->width())
            cut << QStringLiteral("status bar \"%1\"").arg(status);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
    }

    void controlsDoNotOverlapAtTheSmallestSize_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("page");
        for (const char *language : kLanguages)
            for (int page = 0; page < 2; ++page)
                QTest::newRow(QByteArray(language) + " page " + QByteArray::number(page))
                    << QString::fromLatin1(language) << page;
    }
    void controlsDoNotOverlapAtTheSmallestSize()
    {
        QFETCH(QString, language);
        QFETCH(int, page);
        show(language, page, QSize());
        // The window cannot be made smaller than its minimum.
        QCOMPARE(f.window->size(), f.window->minimumSize());
        // 951x742 is the size other tests ask for; a larger minimum would put it out of reach.
        QVERIFY(f.window->width() <= 951 && f.window->height() <= 742);
        QVector<QWidget *> controls;
        for (QWidget *w : f.window->findChildren<QWidget *>())
            if (w->isVisible() && isControl(w))
                controls << w;
        QStringList overlaps;
        for (int i = 0; i < controls.size(); ++i) {
            // Positions are relative to each control's own parent, so they are mapped to the
            // window before controls of different parents are compared.
            const QRect a(controls[i]->mapTo(f.window.get(), QPoint()), controls[i]->size());
            // Starting after i takes each pair once and no control with itself.
            for (int j = i + 1; j < controls.size(); ++j) {
                const QRect b(controls[j]->mapTo(f.window.get(), QPoint()), controls[j]->size());
                // Touching edges are no overlap: a control at x 0 and 10 wide ends at pixel 9, and
                // its neighbour may begin at 10.
                if (a.intersects(b))
                    overlaps << QStringLiteral("%1 (%2,%3 %4x%5) / %6 (%7,%8 %9x%10)")
                                    .arg(controls[i]->objectName())
                                    .arg(a.x())
                                    .arg(a.y())
                                    .arg(a.width())
                                    .arg(a.height())
                                    .arg(controls[j]->objectName())
                                    .arg(b.x())
                                    .arg(b.y())
                                    .arg(b.width())
                                    .arg(b.height());
            }
        }
        QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QStringLiteral(", "))));
    }

    // Presets name their curve, smoothing buttons say what they trade, flags
    // name their language; in every language, each its own text.
    void toolTips_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : kLanguages)
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void toolTips()
    {
        QFETCH(QString, language);
        // The smoothing buttons stand on the other page, which does not matter: a tool tip can be
        // read from a hidden widget.
        show(language, 1, QSize(951, 742));
        QStringList presets;
        for (const char *name : {"pushButton_Linear", "pushButton_exp1", "pushButton_exp2", "pushButton_arctg",
                                 "pushButton_tg", "pushButton_inverse"})
            presets << f.button(name)->toolTip();
        // removeDuplicates() returns how many entries it dropped, so 0 means that all tips differ.
        // One empty tip would still pass, hence the next check.
        QCOMPARE(presets.removeDuplicates(), 0);
        QVERIFY(!presets.contains(QString()));
        for (const char *axis : {"gs", "br", "cl"}) {
            // A new list for each axis: the three levels must differ from one another, but the
            // same level may have the same tip on another axis.
            QStringList levels;
            for (const char *level : {"ns", "ls", "hs"})
                levels << f.button(qPrintable(QStringLiteral("pushButton_%1_%2").arg(QLatin1String(axis), QLatin1String(level))))->toolTip();
            QCOMPARE(levels.removeDuplicates(), 0);
            QVERIFY(!levels.contains(QString()));
        }
        // Each language is named in itself, so these five texts are the same in every row.
        QCOMPARE(f.button("pushButton_ru")->toolTip(), QStringLiteral("Русский"));
        QCOMPARE(f.button("pushButton_en")->toolTip(), QStringLiteral("English"));
        QCOMPARE(f.button("pushButton_de")->toolTip(), QStringLiteral("Deutsch"));
        QCOMPARE(f.button("pushButton_fr")->toolTip(), QStringLiteral("Français"));
        QCOMPARE(f.button("pushButton_fi")->toolTip(), QStringLiteral("Suomi"));
        // Exact wording is held only for English; the other rows check that tips are there and
        // differ.
        if (language == QLatin1String("en")) {
            QCOMPARE(f.button("pushButton_Linear")->toolTip(), QStringLiteral("Linear curve: the output rises evenly"));
            QVERIFY(f.button("pushButton_gs_hs")->toolTip().contains(QStringLiteral("delay")));
        }
    }

    // A pin under the pointer or dragged shows its value.
    void pinShowsItsValue()
    {
        show(QStringLiteral("en"), 0, QSize(951, 742));
        AxisCalibrationWidget *axis = f.axis("widget_axis_brake");
        // Read before the pointer moves: the same value gives the row to point at and the text to
        // expect.
        const quint16 high = axis->highPin();
        TestMouse::move(axis, QPoint(axis->width() / 4, pinRow(axis, high)), Qt::NoButton);
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), Patience);
        QCOMPARE(QToolTip::text(), QString::number(high));
        // Halfway between the pins the pointer is on neither, so the tip has to go. Qt shows and
        // hides tips with a delay, hence the waiting checks.
        TestMouse::move(axis, QPoint(axis->width() / 4, (pinRow(axis, high) + pinRow(axis, axis->lowPin())) / 2),
                        Qt::NoButton);
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), Patience);
    }

    // Each language keeps the window's size: none of them needs more room.
    void languageSwitchKeepsTheWindowSize()
    {
        show(QStringLiteral("en"), 0, QSize(951, 742));
        for (int page = 0; page < 2; ++page) {
            // Each entry differs from the one before it, also where the second page begins with
            // "fr" after "ru", so each click is a real switch.
            for (const char *language : {"fr", "ru", "de", "fi", "en", "ru"}) {
                f.button(qPrintable(QStringLiteral("pushButton_") + QLatin1String(language)))->click();
                tabs->setCurrentIndex(page);
                QCoreApplication::processEvents();
                // show() is not used inside the loop because its resize would hide a window that
                // had grown.
                QCOMPARE(f.window->size(), QSize(951, 742));
            }
        }
    }
};

QTEST_MAIN(LegibilityTest)
#include "tst_legibility.moc"
