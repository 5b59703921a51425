// SPDX-License-Identifier: MIT
// The window from the keyboard: the tab order of each page, Ctrl+S and Ctrl+O, mnemonics and the tool tips naming keys, and one undo step per run of keys.
#include <QAccessible>
#include <QAbstractButton>
#include <QKeySequence>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>

#include "tests/support/patience.h"
#include "tests/support/windowfixture.h"
#include "ui/filedialogs.h"
#include "ui/screenfit.h"
#include "ui/unitrecord.h"

// Drives a real window with synthetic key and mouse events, then reads back the focus, the dialog
// counters and the undo history. Before each row init() builds a fresh fixture, hands its window
// dialogs that cancel and count into the test object, and waits until the window is active,
// because focus and keys depend on it. Functions ending in _data supply the rows; the function of
// the same name fetches one, brings the window to that page, language or state, acts and compares.
// Controls are found by object name, so renaming or moving one means changing the lists here as
// well.
Q_DECLARE_METATYPE(QVector<int>)

namespace {

// Each code completes the object name of a button that language() clicks, "de" giving
// pushButton_de, and it also labels the test rows.
const char *const kLanguages[] = {"ru", "en", "de", "fr", "fi"};

// The stops shared by the three pages, in tab order; each row of tabOrderFollowsTheScreen appends
// the page's own. Undo and redo belong here even while disabled, because focusChain() does not ask
// whether a widget is enabled. The last name is the one Qt itself gives the tab bar of a
// QTabWidget.
const QStringList topBar = {"pushButton_save", "pushButton_load", "pushButton_undo", "pushButton_redo",
                            "pushButton_reset", "pushButton_fi", "pushButton_en", "pushButton_de",
                            "pushButton_fr", "pushButton_ru", "qt_tabwidget_tabbar"};

// Answers every file dialog with "cancelled", counting them.
class CountingDialogs : public FileDialogs {
public:
    // The counters belong to the test object. The pointers stay good because cleanup() destroys
    // the fixture, and the window with it, while that object still lives.
    int *saves, *opens;
    CountingDialogs(int *saves, int *opens) : saves(saves), opens(opens) {}
    QString getSaveFileName(QWidget *, const QString &, const QString &) override
    {
        // Counted before the cancelled answer goes back, so a dialog that leads to nothing still
        // proves that the key got through.
        ++*saves;
        return QString();
    }
    QString getOpenFileName(QWidget *, const QString &, const QString &) override
    {
        ++*opens;
        return QString();
    }
    void information(QWidget *, const QString &, const QString &) override {}
    bool question(QWidget *, const QString &, const QString &) override { return false; }
};

// The mnemonic letter of a text, lower case, or a null character.
QChar mnemonicOf(const QString &text)
{
    // A doubled ampersand is a literal one in Qt texts, so the lookbehind and the character class
    // both refuse it: "&Save" gives s, "R&&D" gives no match. Lower case makes "&Save" and
    // "Re&Set" count as the same letter.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(?<!&)&([^&])")).match(text);
    return m.hasMatch() ? m.captured(1).at(0).toLower() : QChar();
}

// Alt and a letter of any script (QTest's key sequences take ASCII only).
void pressMnemonic(QWidget *w, const QKeySequence &sequence)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 hands out a key combination with key and modifiers apart; Qt 5 hands out one int
    // holding both. Only the first chord is read, which is all a mnemonic has.
    const Qt::Key key = sequence[0].key();
    const Qt::KeyboardModifiers modifiers = sequence[0].keyboardModifiers();
#else
    // Alt+S arrives as 0x08000053: clearing the modifier bits leaves 0x53, which is Key_S, and
    // keeping only those bits leaves Alt.
    const Qt::Key key = Qt::Key(sequence[0] & ~int(Qt::KeyboardModifierMask));
    const Qt::KeyboardModifiers modifiers = Qt::KeyboardModifiers(sequence[0] & int(Qt::KeyboardModifierMask));
#endif
    // The key code of a letter is the code point of its capital, so 0x53 turns into "S" and then
    // "s". Cyrillic letters go the same way, which is why the text is built here and not by QTest.
    QTest::sendKeyEvent(QTest::Click, w, key, QString(QChar(uint(key))).toLower(), modifiers);
}

// The moves a row of aRunOfKeysIsOneStep is made of. The key steps go to whichever widget has the
// focus at that moment; ClickBeside and FocusAway act on widgets the test has picked.
enum Step { Up, PageUp, Tab, Right, ClickBeside, FocusAway, CtrlZ };

} // namespace

// Stands outside the unnamed namespace because the macro specializes a template of Qt's. With the
// QVector form, a whole list of steps fits in one test column.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(QVector<Step>)

class KeyboardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;
    // Shared with CountingDialogs by address; init() sets both back to zero, so a row counts only
    // its own dialogs.
    int saves = 0, opens = 0;

    // Looked up at each call: init() and the small-screen rows replace the whole window, and a
    // stored pointer would dangle.
    QTabWidget *tabs() const { return f->child<QTabWidget>("tabWidget"); }

    void language(const QString &code)
    {
        // Goes through the window's own button, as a user would; the events processed afterwards
        // let posted layout work finish before texts are read.
        f->button(qPrintable(QStringLiteral("pushButton_") + code))->click();
        QCoreApplication::processEvents();
    }

    // What Tab visits, in its order, as QWidget::focusNextPrevChild picks:
    // shown (on the current page), taking Tab, no proxy for another widget.
    QStringList focusChain() const
    {
        QStringList names;
        QWidget *start = f->button("pushButton_save");
        QWidget *w = start;
        do {
            // isVisibleTo() drops the widgets of the tab pages not shown, and isWindow() drops the
            // window itself, which is a link of the chain too. A StrongFocus button passes the
            // first test because that policy contains the Tab bit; a ClickFocus widget does not.
            if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisibleTo(f->window.get())
                && !w->focusProxy() && !w->isWindow())
                names << w->objectName();
            // The focus chain is a ring, so the walk ends when it is back at Save. The condition
            // is tested last, which lets Save itself into the list, as its first name.
            w = w->nextInFocusChain();
        } while (w != start);
        return names;
    }

private slots:
    void init()
    {
        f = std::make_unique<WindowFixture>();
        QVERIFY(f->start());
        f->ready();
        saves = opens = 0;
        // Set before any key is pressed: a real modal dialog would hold the test until somebody
        // closed it.
        f->window->setFileDialogs(std::make_unique<CountingDialogs>(&saves, &opens));
        f->window->show();
        f->window->activateWindow();
        // Being exposed is not enough here: in an inactive window setFocus() leaves
        // QApplication::focusWidget() null, and the tests send their keys to that widget.
        QVERIFY(QTest::qWaitForWindowActive(f->window.get(), 20000));
    }
    // Undo history, language and page go with the window, so no row inherits them from the one
    // before.
    void cleanup() { f.reset(); }

    // Reading order: the top bar, the tabs, then the page shown. Calibration
    // one pedal column at a time as they stand, clutch, brake, throttle;
    // shaping top to bottom; the trace's switch and Pause under the chart,
    // then its rows.
    void tabOrderFollowsTheScreen_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<bool>("smallScreen"); // the pages and the top bar scroll
        // The expected lists do not depend on small: wrapping the bar and the pages in scroll
        // areas must neither add a stop nor change the order.
        for (bool small : {false, true}) {
        QTest::addRow("calibration%s", small ? ", small screen" : "")
            << 0
            << topBar + QStringList{"widget_axis_clutch", "checkBox_clutch", "pushButton_cl_ns", "pushButton_cl_ls",
                                    "pushButton_cl_hs", "pushButton_cl_calibrate", "widget_axis_brake",
                                    "pushButton_br_ns", "pushButton_br_ls", "pushButton_br_hs",
                                    "pushButton_br_calibrate", "widget_axis_gas", "pushButton_gs_ns",
                                    "pushButton_gs_ls", "pushButton_gs_hs", "pushButton_gs_calibrate"}
            << small;
        QTest::addRow("shaping%s", small ? ", small screen" : "")
            << 1
            << topBar + QStringList{"comboBox_CurrProfile", "widget_shape", "pushButton_Linear", "pushButton_exp1",
                                    "pushButton_exp2", "pushButton_arctg", "pushButton_tg", "pushButton_inverse",
                                    "comboBox_gas_profile", "comboBox_brake_profile", "comboBox_clutch_profile"}
            << small;
        QTest::addRow("trace%s", small ? ", small screen" : "")
            << 2
            << topBar + QStringList{"checkBox_trace_raw", "pushButton_trace_pause", "pushButton_noise_use_gas",
                                    "pushButton_noise_use_brake", "pushButton_noise_use_clutch"}
            << small;
        }
    }
    void tabOrderFollowsTheScreen()
    {
        QFETCH(int, page);
        QFETCH(QStringList, order);
        QFETCH(bool, smallScreen);
        if (smallScreen) {
            // The scroll areas come when the window is shown on a screen too small for it.
            f = std::make_unique<WindowFixture>();
            // Has to be in place before start() and show(), so the window init() made is of no use
            // here and a second one is built.
            ScreenFit::overrideAvailableArea(QRect(0, 0, 600, 400));
            QVERIFY(f->start());
            f->ready();
            f->window->show();
            // Exposed is enough, unlike in init(): focusChain() reads the order and does not move
            // the focus.
            QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
            // The override is static and would outlive this window, so it is given up as soon as
            // the window is on the screen.
            ScreenFit::overrideAvailableArea(QRect());
            // Without these two checks a window that got no scroll areas would pass as a mere
            // repeat of the large-screen row.
            QVERIFY(f->window->findChild<ScreenFit *>()->pagesScroll());
            QVERIFY(f->child("topBar_scroll"));
        }
        tabs()->setCurrentIndex(page);
        QCoreApplication::processEvents();
        QCOMPARE(focusChain(), order);
    }

    // The keys themselves on the calibration page: the axis widget is two
    // stops, its low pin and then its high one; disabled buttons (undo and
    // redo with nothing to take) are passed over.
    void tabKeyWalksTheCalibrationPage()
    {
        tabs()->setCurrentIndex(0);
        f->button("pushButton_save")->setFocus(Qt::TabFocusReason);
        QStringList seen;
        // 28 presses go round once: 8 stops in the top bar, 7 for the clutch with its check box, 6
        // each for brake and throttle, and the last press wraps to Save.
        for (int i = 0; i < 28; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *at = QApplication::focusWidget();
            QString stop = at->objectName();
            // Both pins live in one widget, so its object name cannot tell the two stops apart;
            // the accessible child with the focus names the pin.
            if (auto *axis = qobject_cast<AxisCalibrationWidget *>(at))
                stop += QStringLiteral(": ")
                        + QAccessible::queryAccessibleInterface(axis)->focusChild()->text(QAccessible::Name);
            seen << stop;
        }
        const QStringList want = {"pushButton_load", "pushButton_reset", "pushButton_fi", "pushButton_en",
                                  "pushButton_de", "pushButton_fr", "pushButton_ru", "qt_tabwidget_tabbar",
                                  "widget_axis_clutch: Low pin", "widget_axis_clutch: High pin", "checkBox_clutch",
                                  "pushButton_cl_ns", "pushButton_cl_ls", "pushButton_cl_hs",
                                  "pushButton_cl_calibrate", "widget_axis_brake: Low pin",
                                  "widget_axis_brake: High pin", "pushButton_br_ns", "pushButton_br_ls",
                                  "pushButton_br_hs", "pushButton_br_calibrate", "widget_axis_gas: Low pin",
                                  "widget_axis_gas: High pin", "pushButton_gs_ns", "pushButton_gs_ls",
                                  "pushButton_gs_hs", "pushButton_gs_calibrate", "pushButton_save"};
        QCOMPARE(seen, want);
    }

    void placeholdersTakeNoFocus_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"pushButton_dummy1", "pushButton_dummy2", "pushButton_dummy3", "pushButton_dummy4",
                                 "checkBox_spacer", "checkBox_spacer2"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void placeholdersTakeNoFocus()
    {
        QFETCH(QString, name);
        QWidget *w = f->child(qPrintable(name));
        QVERIFY(w);
        // Policy and visibility are checked apart: Tab skips a hidden widget anyway, but one that
        // kept a focus policy would become a stop once shown.
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);
        QVERIFY(!w->isVisibleTo(f->window.get()));
    }

    // Ctrl+S and Ctrl+O press Save and Load, and only while those may be pressed.
    void saveAndOpenKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("wantSaves");
        QTest::addColumn<int>("wantOpens");
        QTest::newRow("Ctrl+S saves") << int(Qt::Key_S) << true << 1 << 0;
        QTest::newRow("Ctrl+O loads") << int(Qt::Key_O) << true << 0 << 1;
        QTest::newRow("Ctrl+S, nothing to save") << int(Qt::Key_S) << false << 0 << 0;
        QTest::newRow("Ctrl+O, nowhere to load to") << int(Qt::Key_O) << false << 0 << 0;
    }
    void saveAndOpenKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, editable);
        QFETCH(int, wantSaves);
        QFETCH(int, wantOpens);
        // init() leaves the window ready for editing; losing the connection is what disables Save
        // here, and the check below confirms it before the key is sent.
        if (!editable)
            f->connected(false);
        QCOMPARE(f->button("pushButton_save")->isEnabled(), editable);
        // On a platform whose standard keys differ the row fails here, with a clear reason, and
        // not at the counters.
        QCOMPARE(QKeySequence(QKeySequence::Save), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(QKeySequence(QKeySequence::Open), QKeySequence(Qt::CTRL | Qt::Key_O));
        // Sent to the window, not to a button, so the shortcut has to find its button by itself.
        QTest::keyClick(f->window.get(), Qt::Key(key), Qt::ControlModifier);
        // Both counters are compared in each row, so a key that opened the wrong dialog would fail
        // too.
        QCOMPARE(saves, wantSaves);
        QCOMPARE(opens, wantOpens);
    }

    // Within a page no two controls share a mnemonic, in any language; the
    // text buttons met once a page have one, and it presses them.
    void mnemonicsDoNotClash_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("page");
        for (const char *language : kLanguages)
            for (int page : {0, 1, 2})
                QTest::addRow("%s page %d", language, page) << QString::fromLatin1(language) << page;
    }
    void mnemonicsDoNotClash()
    {
        QFETCH(QString, language);
        QFETCH(int, page);
        // Needs this-> because the fetched string of the same name hides the method.
        this->language(language);
        tabs()->setCurrentIndex(page);
        QCoreApplication::processEvents();
        // Maps each letter to the first button found with it, so a clash can name both buttons.
        QMap<QChar, QString> taken;
        for (QAbstractButton *b : f->window->findChildren<QAbstractButton *>()) {
            // Buttons on the other pages are left out: the same letter may serve again there.
            if (!b->isVisibleTo(f->window.get()))
                continue;
            const QChar m = mnemonicOf(b->text());
            if (m.isNull())
                continue;
            QVERIFY2(!taken.contains(m), qPrintable(QStringLiteral("%1 and %2 share %3")
                                                       .arg(taken.value(m), b->objectName(), QString(m))));
            taken.insert(m, b->objectName());
        }
        QStringList own = {"pushButton_save", "pushButton_load", "pushButton_reset"};
        if (page == 0)
            own << "checkBox_clutch";
        // Searched by value, since the letter changes with the language while the object name does
        // not.
        for (const QString &name : own)
            QVERIFY2(taken.values().contains(name), qPrintable(name + QStringLiteral(" has no mnemonic")));
        // Alt and the letter press Save.
        QVERIFY2(f->button("pushButton_save")->isEnabled(), "Save is disabled: the window waits for a record");
        // Qt's own reading of the text, not mnemonicOf(), decides what is pressed. It is empty on
        // platforms where Qt has mnemonics switched off, and the next check reports that.
        const QKeySequence saveKeys = QKeySequence::mnemonic(f->button("pushButton_save")->text());
        QVERIFY(!saveKeys.isEmpty());
        pressMnemonic(f->window.get(), saveKeys);
        // A mnemonic presses its button as a click shown on the screen, a moment later.
        QTRY_COMPARE_WITH_TIMEOUT(saves, 1, Patience);
    }

    // The buttons with keys name them in their tool tips, in every language.
    void toolTipsNameTheKeys_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : kLanguages)
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void toolTipsNameTheKeys()
    {
        QFETCH(QString, language);
        this->language(language);
        // Qt writes the expected text in the spelling of the platform and of any translation
        // loaded, so no "Ctrl" is spelled out here.
        const auto keys = [](QKeySequence sequence) { return sequence.toString(QKeySequence::NativeText); };
        // Redo stands twice because its one tip must name both Ctrl+Shift+Z and Ctrl+Y.
        const struct {
            const char *button;
            QKeySequence keys;
        } named[] = {{"pushButton_undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
                     {"pushButton_redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
                     {"pushButton_redo", QKeySequence(Qt::CTRL | Qt::Key_Y)},
                     {"pushButton_save", QKeySequence(Qt::CTRL | Qt::Key_S)},
                     {"pushButton_load", QKeySequence(Qt::CTRL | Qt::Key_O)}};
        for (const auto &n : named) {
            const QString tip = f->button(n.button)->toolTip();
            QVERIFY2(tip.contains(keys(n.keys)), qPrintable(QStringLiteral("%1: %2").arg(n.button, tip)));
        }
        // The two widgets' tips name their keys.
        const QString axisTip = f->axis("widget_axis_brake")->toolTip();
        const QString curveTip = f->curve("widget_shape")->toolTip();
        for (int key : {int(Qt::Key_PageUp), int(Qt::Key_PageDown), int(Qt::Key_Home), int(Qt::Key_End)}) {
            QVERIFY2(axisTip.contains(keys(QKeySequence(key))), qPrintable(axisTip));
            QVERIFY2(curveTip.contains(keys(QKeySequence(key))), qPrintable(curveTip));
        }
        // Asked of the axis tip alone: there Tab moves from pin to pin, while the curve goes to
        // another knot with Right.
        QVERIFY2(axisTip.contains(keys(QKeySequence(Qt::Key_Tab))), qPrintable(axisTip));
    }

    // A run of step keys on one widget is one undo step; another key, a click
    // or the focus leaving in between makes the next keys a step of their own.
    void aRunOfKeysIsOneStep_data()
    {
        // Picks the target: false is the brake axis on page 0, true the curve on page 1.
        QTest::addColumn<bool>("editor");
        QTest::addColumn<QVector<Step>>("steps");
        QTest::addColumn<int>("undoSteps");
        using S = QVector<Step>;
        QTest::newRow("five Ups") << false << S{Up, Up, Up, Up, Up} << 1;
        // Keys with different step sizes still belong to one run.
        QTest::newRow("Ups and Page Ups") << false << S{Up, PageUp, Up, PageUp} << 1;
        QTest::newRow("Tab to the other pin between") << false << S{Up, Up, Tab, Up, Up} << 2;
        QTest::newRow("a click between") << false << S{Up, Up, ClickBeside, Up} << 2;
        QTest::newRow("the focus away and back between") << false << S{Up, FocusAway, Up, Up} << 2;
        // The three Ups make one step, Ctrl+Z takes it back and Page Up makes a new one, so one is
        // left at the end.
        QTest::newRow("Ctrl+Z between") << false << S{Up, Up, Up, CtrlZ, PageUp} << 1;
        QTest::newRow("editor: four Ups") << true << S{Up, Up, Up, Up} << 1;
        QTest::newRow("editor: Right to another knot between") << true << S{Up, Up, Right, Up} << 2;
    }
    void aRunOfKeysIsOneStep()
    {
        QFETCH(bool, editor);
        QFETCH(QVector<Step>, steps);
        QFETCH(int, undoSteps);
        UnitRecord &record = f->window->unitRecord();
        // The undo steps are counted down to an empty history at the end, so it must be empty at
        // the start.
        QVERIFY(!record.canUndo());
        const config_report_ start = f->config();
        tabs()->setCurrentIndex(editor ? 1 : 0);
        QWidget *target = editor ? static_cast<QWidget *>(f->curve("widget_shape"))
                                 : static_cast<QWidget *>(f->axis("widget_axis_brake"));
        // Lies on the same page as the target; a widget on a hidden page could not take the focus.
        QWidget *elsewhere = editor ? static_cast<QWidget *>(f->combo("comboBox_CurrProfile"))
                                    : static_cast<QWidget *>(f->button("pushButton_br_ns"));
        // A page just switched to gets its size from later layout events, and ClickBeside computes
        // its point from the pin rows.
        QTRY_VERIFY_WITH_TIMEOUT(target->isVisible() && target->height() > 200, 20000);
        // Arriving by Tab puts the axis on its low pin, as tabKeyWalksTheCalibrationPage shows, so
        // the Tab step still has the high pin to go to.
        target->setFocus(Qt::TabFocusReason);
        QSignalSpy sent(f->window.get(), &MainThread::putConfigPacket);
        for (Step step : steps) {
            switch (step) {
            case Up: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); break;
            case PageUp: QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp); break;
            case Tab: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); break;
            case Right: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); break;
            case ClickBeside: {
                // Between the pins, on neither: a click that moves nothing.
                auto *axis = f->axis("widget_axis_brake");
                // With pins at rows 100 and 300 the click lands at row 200, a sixth of the width
                // in.
                const QPoint beside(axis->width() / 6, (pinRow(axis, axis->lowPin()) + pinRow(axis, axis->highPin())) / 2);
                QTest::mouseClick(axis, Qt::LeftButton, Qt::NoModifier, beside);
                break;
            }
            case FocusAway:
                // The target loses the focus and has it back at once; the loss alone must end the
                // run.
                elsewhere->setFocus(Qt::TabFocusReason);
                target->setFocus(Qt::TabFocusReason);
                break;
            case CtrlZ: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier); break;
            }
        }
        // Merging concerns the undo history, not the sending: each Up must still send its packet.
        // It is a lower bound because other steps may send as well; the row with two Ups and two
        // Page Ups asks for at least 2.
        QVERIFY(sent.count() >= steps.count(Up));
        // click() in code does not move the focus, so the last run is ended here before Undo is
        // pressed.
        elsewhere->setFocus(Qt::TabFocusReason);
        int undone = 0;
        // No row expects more than 2 steps; the limit of 10 keeps a history that does not empty
        // from looping forever.
        while (record.canUndo() && undone < 10) {
            f->button("pushButton_undo")->click();
            ++undone;
        }
        QCOMPARE(undone, undoSteps);
        // The right number of steps could still restore wrong values, so the record is compared
        // with the copy taken at the start.
        QVERIFY(equalButSequenceAndCrc(f->config(), start));
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
