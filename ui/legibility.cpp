// SPDX-License-Identifier: MIT
// What keeps the window legible: the sheet's additions, tool tips, sizes that follow the font.
#include "ui/legibility.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "ui/accessiblenames.h"
#include "ui/curvepresets.h"
#include "ui/labelfit.h"
#include "ui/windowtext.h"
#include "ui_mainthread.h"
#include "widgets/palette.h"

namespace {

// What the box needs for its widest item, measured as it draws it (its own
// size hint measures the glyphs' ink, which is a pixel or two short).
int comboWidthForItems(QComboBox *combo)
{
    const QFontMetrics metrics(combo->font());
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(combo->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(combo);
    const QSize contents(widest, metrics.height());
    return qMax(combo->sizeHint().width(),
                combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, combo).width());
}

int textHeight(const QLabel *label)
{
    const QMargins m = label->contentsMargins();
    return QFontMetrics(label->font()).size(0, label->text()).height() + m.top() + m.bottom()
           + 2 * label->margin();
}

} // namespace

QString Legibility::sheet()
{
    // The dark sheet's checked button differs from the others by 1.7:1 only.
    // Without a unit the levels are the empty record's, so the checked one is
    // only marked, not lit. The form marks the smoothing buttons; one rule in
    // the application's sheet styles all nine, where a sheet of each button's
    // own would restyle each of them on its own.
    const QString smoothing =
        QStringLiteral("QPushButton[smoothing=\"true\"]:checked { background-color: %1; color: %2;"
                       " border: 1px solid %3; }"
                       "QPushButton[smoothing=\"true\"]:checked:disabled { background-color: %3; color: %4; }")
            .arg(highlightColor().name(), haloColor().name(), accentColor().name(),
                 QStringLiteral("#9da9b5")); // the dark sheet's disabled text
    // A disabled button has the same face as an enabled one in the dark
    // sheet; a darker face and text tell them apart. In a scroll area (a
    // small screen's) the dark sheet paints disabled children as the
    // background, by a rule of three selectors: matched here by as many.
    const QString disabled = QStringLiteral(
        "QPushButton:disabled, QScrollArea QWidget QPushButton:disabled { background-color: #2b3642; color: #7f8c99; }");
    // The dark sheet shows the focus by a border of 1.6:1 or none at all. A
    // ring of the sheet's text colour (6:1 against a button, 12:1 against the
    // background) takes the place of the padding, so nothing moves; on the
    // lit smoothing button the ring is dark.
    const QString focus = QStringLiteral(
        "QPushButton:focus { border: 2px solid #e0e1e3; padding: 0px; }"
        "QPushButton[smoothing=\"true\"]:checked:focus { border: 2px solid %1; padding: 1px; }"
        "QCheckBox::indicator:focus { border: 1px solid #e0e1e3; width: 12px; height: 12px; }"
        "QComboBox:focus { border: 1px solid #e0e1e3; }"
        "QTabBar::tab:top:focus { border: 2px solid #e0e1e3; border-bottom: 3px solid #259ae9;"
        " padding-left: 2px; padding-right: 2px; padding-top: 0px; }")
                              .arg(haloColor().name());
    // The flag of the language in use is underlined.
    const QString flags = QStringLiteral(
        "QPushButton[language=\"true\"] { border-bottom: 2px solid transparent; padding: 0px; min-width: 24px; max-width: 24px;"
        " max-height: 20px; }"
        "QPushButton[language=\"true\"][current=\"true\"] { border-bottom: 2px solid #259ae9; }"
        "QPushButton[language=\"true\"]:focus { border: 1px solid #e0e1e3; border-bottom: 2px solid #e0e1e3; }");
    // The pages' scroll areas show the page as it was: no frame, no padding.
    const QString pages = QStringLiteral("PageScroll { border: none; padding: 0px; background: transparent; }");
    return smoothing + disabled + focus + flags + pages;
}

Legibility::Legibility(Ui::MainThread &form) : ui(form)
{
    // A four-digit sensor value and "100%" must fit their boxes in this font.
    for (AxisCalibrationWidget *axis : {ui.widget_axis_gas, ui.widget_axis_brake, ui.widget_axis_clutch})
        axis->setFixedWidth(qMax(axis->minimumWidth(), axis->widthForTexts()));
    for (QLabel *label : {ui.label_2, ui.label_curr_prof, ui.label_6, ui.label_7}) {
        // Height-for-width makes the grids hand out less than their minimum
        // at the smallest window size; the label's minimum size does the job.
        QSizePolicy policy = label->sizePolicy();
        policy.setHeightForWidth(false);
        label->setSizePolicy(policy);
    }
}

void Legibility::retranslate()
{
    for (const CurvePresetRow &row : CURVE_PRESET_TABLE)
        if (auto *button = ui.centralWidget->findChild<QPushButton *>(QLatin1String(row.button)))
            button->setToolTip(WindowText::tr(row.toolTip));
    const QString smoothingTips[] = {
        WindowText::tr("Без сглаживания: без задержки, но шум датчика доходит до выхода"),
        WindowText::tr("Легкое сглаживание: меньше шума, небольшая задержка"),
        WindowText::tr("Сильное сглаживание: меньше всего шума, но заметная задержка"),
    };
    QPushButton *const smoothing[][3] = {
        {ui.pushButton_gs_ns, ui.pushButton_gs_ls, ui.pushButton_gs_hs},
        {ui.pushButton_br_ns, ui.pushButton_br_ls, ui.pushButton_br_hs},
        {ui.pushButton_cl_ns, ui.pushButton_cl_ls, ui.pushButton_cl_hs},
    };
    for (const auto &buttons : smoothing)
        for (size_t level = 0; level < 3; ++level)
            buttons[level]->setToolTip(smoothingTips[level]);

    // A combo box keeps the smallest width it had in the first language;
    // its texts of this one must fit.
    for (QComboBox *combo : {ui.comboBox_CurrProfile, ui.comboBox_gas_profile, ui.comboBox_brake_profile,
                             ui.comboBox_clutch_profile})
        combo->setMinimumSize(comboWidthForItems(combo), combo->sizeHint().height());
    // Bottom-aligned, the label asks for half a line more than its text needs.
    ui.label_3->setMinimumHeight(textHeight(ui.label_3));
    for (QLabel *label : {ui.label_2, ui.label_curr_prof, ui.label_6, ui.label_7})
        fitWrappedLabel(label, 2);
    // The names assistive tools read, and the keys in the tool tips.
    nameControls(ui);
}
