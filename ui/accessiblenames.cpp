// SPDX-License-Identifier: MIT
// Names for assistive tools in the current language, and tool tips that name the keys.
#include "ui/accessiblenames.h"

#include <QAction>
#include <QKeySequence>
#include <QStringList>

#include "device/pedal.h"
#include "ui/curvepresets.h"
#include "ui/languages.h"
#include "ui/windowtext.h"
#include "ui_mainthread.h"

namespace {

// "Undo (Ctrl+Z)": the text with the keys of the window's action of that name.
QString withKeys(QWidget *window, const char *action, const QString &text)
{
    // The search covers the window's whole object tree by object name. An action that is missing
    // or has no keys gives the bare text back, so no empty brackets appear.
    const auto *a = window->findChild<QAction *>(QLatin1String(action));
    if (!a || a->shortcuts().isEmpty())
        return text;
    // With two shortcuts the keys are joined, as in "Undo (Ctrl+Z, Alt+Backspace)".
    QStringList keys;
    for (const QKeySequence &sequence : a->shortcuts())
        keys << sequence.toString(QKeySequence::NativeText);
    // The two-argument arg() fills both places in one pass, so a "%2" inside the text itself would
    // not be replaced.
    return QStringLiteral("%1 (%2)").arg(text, keys.join(QStringLiteral(", ")));
}

} // namespace

// Sets every name from scratch, so it can run repeatedly. The labels must already carry their
// texts in the new language, because the last names are copied from them.
void nameControls(Ui::MainThread &ui)
{
    // Actions are looked up from the top-level window, the buttons below from the central widget.
    QWidget *window = ui.centralWidget->window();

    // The accessible name stays the bare word; the keys go only into the tool tip.
    const QString undo = WindowText::tr("Отменить"), redo = WindowText::tr("Вернуть");
    ui.pushButton_undo->setAccessibleName(undo);
    ui.pushButton_redo->setAccessibleName(redo);
    ui.pushButton_undo->setToolTip(withKeys(window, "actionUndo", undo));
    ui.pushButton_redo->setToolTip(withKeys(window, "actionRedo", redo));
    ui.pushButton_save->setToolTip(withKeys(window, "actionSave", WindowText::tr("Сохранить конфигурацию в файл")));
    ui.pushButton_load->setToolTip(withKeys(window, "actionOpen", WindowText::tr("Загрузить конфигурацию из файла")));

    // A row whose button is not in the form is skipped.
    for (const CurvePresetRow &row : CURVE_PRESET_TABLE)
        if (auto *button = ui.centralWidget->findChild<QPushButton *>(QLatin1String(row.button)))
            button->setAccessibleName(WindowText::tr(row.name));
    // A flag is named in its own language, whichever is shown.
    for (const LanguageRow &row : LANGUAGES)
        if (auto *flag = ui.centralWidget->findChild<QPushButton *>(QStringLiteral("pushButton_") + QLatin1String(row.code)))
            flag->setAccessibleName(QString::fromUtf8(row.endonym));

    // Three of each under the pedals: the name says whose.
    struct Column {
        Pedal pedal;
        // In the order of the levels array below, which shares its index.
        QPushButton *smoothing[3];
        QPushButton *calibrate;
        // Kept untranslated here and translated when it is set, so it follows the current
        // language.
        const char *calibrateName;
    };
    const Column columns[] = {
        {Gas, {ui.pushButton_gs_ns, ui.pushButton_gs_ls, ui.pushButton_gs_hs}, ui.pushButton_gs_calibrate,
         QT_TRANSLATE_NOOP("MainThread", "Калибровать акселератор")},
        {Brake, {ui.pushButton_br_ns, ui.pushButton_br_ls, ui.pushButton_br_hs}, ui.pushButton_br_calibrate,
         QT_TRANSLATE_NOOP("MainThread", "Калибровать тормоз")},
        {Clutch, {ui.pushButton_cl_ns, ui.pushButton_cl_ls, ui.pushButton_cl_hs}, ui.pushButton_cl_calibrate,
         QT_TRANSLATE_NOOP("MainThread", "Калибровать сцепление")},
    };
    // Whole phrases with a place for the pedal, so that a translation can put the name where its
    // grammar needs it.
    const QString levels[] = {
        WindowText::tr("%1: без сглаживания"),
        WindowText::tr("%1: легкое сглаживание"),
        WindowText::tr("%1: сильное сглаживание"),
    };
    for (const Column &c : columns) {
        const QString pedal = WindowText::pedalName(c.pedal);
        for (int level = 0; level < 3; ++level)
            c.smoothing[level]->setAccessibleName(levels[level].arg(pedal));
        c.calibrate->setAccessibleName(WindowText::tr(c.calibrateName));
    }

    // Each profile box by its label, named for the curve it picks.
    struct Box {
        QLabel *label;
        QComboBox *box;
        const char *name;
    };
    const Box boxes[] = {
        {ui.label_2, ui.comboBox_CurrProfile, QT_TRANSLATE_NOOP("MainThread", "Редактируемая кривая")},
        {ui.label_curr_prof, ui.comboBox_gas_profile, QT_TRANSLATE_NOOP("MainThread", "Кривая акселератора")},
        {ui.label_6, ui.comboBox_brake_profile, QT_TRANSLATE_NOOP("MainThread", "Кривая тормоза")},
        {ui.label_7, ui.comboBox_clutch_profile, QT_TRANSLATE_NOOP("MainThread", "Кривая сцепления")},
    };
    // The buddy ties the label to its box for assistive tools and for a mnemonic in the label;
    // setting it again does no harm.
    for (const Box &b : boxes) {
        b.label->setBuddy(b.box);
        b.box->setAccessibleName(WindowText::tr(b.name));
    }

    ui.widget_shape->setAccessibleName(WindowText::tr("Точки кривой"));
    // These take the label's text as it is at this moment, so a label changed later needs another
    // call.
    ui.widget_ro_1->setAccessibleName(ui.label_prof_1->text());
    ui.widget_ro_2->setAccessibleName(ui.label_prof_2->text());
    ui.widget_ro_3->setAccessibleName(ui.label_prof_3->text());
}
