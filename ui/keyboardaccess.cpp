// SPDX-License-Identifier: MIT
// The window from the keyboard.
#include "ui/keyboardaccess.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QTabWidget>

#include <vector>

#include "ui/languages.h"
#include "ui_mainthread.h"

namespace {
// The keys reach the button through an action the window owns, so a key press runs the same click
// handlers as the mouse.
void pressOnKeys(QMainWindow *window, const char *name, QKeySequence::StandardKey keys, QPushButton *button)
{
    auto *action = new QAction(window);
    action->setObjectName(QLatin1String(name));
    // One standard key can stand for several key sequences on a platform; this sets them all.
    action->setShortcuts(keys);
    // Being the action's parent is not enough: the shortcut works only once the action is added to
    // a widget.
    window->addAction(action);
    // click() does nothing while the button is disabled.
    QObject::connect(action, &QAction::triggered, button, &QPushButton::click);
}
} // namespace

KeyboardAccess::KeyboardAccess(Ui::MainThread &ui, QMainWindow *window) : QObject(window)
{
    pressOnKeys(window, "actionSave", QKeySequence::Save, ui.pushButton_save);
    pressOnKeys(window, "actionOpen", QKeySequence::Open, ui.pushButton_load);

    // Hidden placeholders show nothing to act on (nor do the scroll areas, ui/pagescroll.h).
    for (QWidget *w : {static_cast<QWidget *>(ui.pushButton_dummy1), static_cast<QWidget *>(ui.pushButton_dummy2),
                       static_cast<QWidget *>(ui.pushButton_dummy3), static_cast<QWidget *>(ui.pushButton_dummy4),
                       static_cast<QWidget *>(ui.checkBox_spacer), static_cast<QWidget *>(ui.checkBox_spacer2)})
        w->setFocusPolicy(Qt::NoFocus);

    // The sequence of this list is the tab order itself, so a control added to the form needs its
    // place here.
    order = {ui.pushButton_save, ui.pushButton_load, ui.pushButton_undo, ui.pushButton_redo,
                                 ui.pushButton_reset};
    // Flags are found by object name, so those LanguageBar makes must exist before this runs. A
    // language without a button is left out.
    for (const LanguageRow &row : LANGUAGES)
        if (auto *flag = ui.centralWidget->findChild<QPushButton *>(QStringLiteral("pushButton_") + QLatin1String(row.code)))
            order.push_back(flag);
    order.push_back(ui.tabWidget);
    // Calibration: the columns as they stand, clutch, brake, throttle.
    order.insert(order.end(), {ui.widget_axis_clutch, ui.checkBox_clutch, ui.pushButton_cl_ns, ui.pushButton_cl_ls,
                               ui.pushButton_cl_hs, ui.pushButton_cl_calibrate});
    order.insert(order.end(), {ui.widget_axis_brake, ui.pushButton_br_ns, ui.pushButton_br_ls, ui.pushButton_br_hs,
                               ui.pushButton_br_calibrate});
    order.insert(order.end(), {ui.widget_axis_gas, ui.pushButton_gs_ns, ui.pushButton_gs_ls, ui.pushButton_gs_hs,
                               ui.pushButton_gs_calibrate});
    // Shaping: the curve to edit, its editor, the presets down their column,
    // then the pedals' curves.
    order.insert(order.end(), {ui.comboBox_CurrProfile, ui.widget_shape, ui.pushButton_Linear, ui.pushButton_exp1,
                               ui.pushButton_exp2, ui.pushButton_arctg, ui.pushButton_tg, ui.pushButton_inverse});
    order.insert(order.end(), {ui.comboBox_gas_profile, ui.comboBox_brake_profile, ui.comboBox_clutch_profile});
    applyTabOrder();
}

// Links neighbours front to back: for A, B, C it sets A to B, then B to C. Each call places the
// second widget after the first, so the pairs must run in list order. Writing i + 1 < size() also
// keeps an empty list from wrapping below zero. A widget deleted since reads as null, and the
// pairs it belongs to are skipped.
void KeyboardAccess::applyTabOrder()
{
    for (size_t i = 0; i + 1 < order.size(); ++i)
        if (order[i] && order[i + 1])
            QWidget::setTabOrder(order[i], order[i + 1]);
}

void KeyboardAccess::addPage(const std::vector<QWidget *> &stops)
{
    // Kept in the list, not just linked once, so that a later applyTabOrder() lays these stops
    // too.
    order.insert(order.end(), stops.begin(), stops.end());
    applyTabOrder();
}
