// SPDX-License-Identifier: MIT
// What keeps the window legible: the not-connected notice, tool tips, and sizes that follow the font.
#include "ui/mainthread.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "device/connectiontext.h"
#include "ui/labelfit.h"
#include "ui_mainthread.h"
#include "widgets/noticeoverlay.h"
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

QString MainThread::legibilitySheet()
{
    // The dark sheet's checked button differs from the others by 1.7:1 only.
    // Without a unit the levels are the empty record's, so the checked one is
    // only marked, not lit. The form marks the smoothing buttons; one rule in
    // the application's sheet styles all nine, where a sheet of each button's
    // own would restyle each of them on its own.
    return QStringLiteral("QPushButton[smoothing=\"true\"]:checked { background-color: %1; color: %2;"
                          " border: 1px solid %3; }"
                          "QPushButton[smoothing=\"true\"]:checked:disabled { background-color: %3; color: %4; }")
        .arg(highlightColor().name(), haloColor().name(), accentColor().name(),
             QStringLiteral("#9da9b5")); // the dark sheet's disabled text
}

void MainThread::setUpLegibility()
{
    // A four-digit sensor value and "100%" must fit their boxes in this font.
    for (const AxisControls &a : axes)
        a.axis->setFixedWidth(qMax(a.axis->minimumWidth(), a.axis->widthForTexts()));

    // Each flag names its language in that language, whatever the window shows.
    ui->pushButton_ru->setToolTip(QStringLiteral("Русский"));
    ui->pushButton_en->setToolTip(QStringLiteral("English"));
    ui->pushButton_de->setToolTip(QStringLiteral("Deutsch"));
    ui->pushButton_fr->setToolTip(QStringLiteral("Français"));
    ui->pushButton_fi->setToolTip(QStringLiteral("Suomi"));

    // The picture stays as it is around the notice; the curves are veiled so
    // that empty curves do not read as wiped ones.
    notice_picture = new NoticeOverlay(ui->label, QStringLiteral("label_connection"), Qt::transparent);
    QColor veil = haloColor();
    veil.setAlpha(190);
    notice_shape = new NoticeOverlay(ui->widget_shape, QStringLiteral("label_connection_shape"), veil);
    notice_picture->hide();
    notice_shape->hide();
    for (QLabel *label : {ui->label_2, ui->label_curr_prof, ui->label_6, ui->label_7}) {
        // Height-for-width makes the grids hand out less than their minimum
        // at the smallest window size; the label's minimum size does the job.
        QSizePolicy policy = label->sizePolicy();
        policy.setHeightForWidth(false);
        label->setSizePolicy(policy);
    }
}

void MainThread::retranslateLegibility()
{
    ui->pushButton_Linear->setToolTip(tr("Линейная кривая: выход растёт равномерно"));
    ui->pushButton_arctg->setToolTip(tr("S-образная кривая: плавно в начале и в конце, быстро в середине"));
    ui->pushButton_exp1->setToolTip(tr("Экспоненциальная кривая: сначала медленно, к концу быстро"));
    ui->pushButton_exp2->setToolTip(tr("Логарифмическая кривая: сначала быстро, к концу плавно"));
    ui->pushButton_tg->setToolTip(tr("Кривая тангенса: быстро в начале и в конце, плавно в середине"));
    ui->pushButton_inverse->setToolTip(tr("Обратная кривая: полностью нажатая педаль даёт ноль"));
    const QString smoothingTips[] = {
        tr("Без сглаживания: без задержки, но шум датчика доходит до выхода"),
        tr("Легкое сглаживание: меньше шума, небольшая задержка"),
        tr("Сильное сглаживание: меньше всего шума, но заметная задержка"),
    };
    for (const AxisControls &a : axes)
        for (size_t level = 0; level < a.smoothingButtons.size(); ++level)
            a.smoothingButtons[level]->setToolTip(smoothingTips[level]);

    // A combo box keeps the smallest width it had in the first language;
    // its texts of this one must fit.
    for (QComboBox *combo : {ui->comboBox_CurrProfile, ui->comboBox_gas_profile, ui->comboBox_brake_profile,
                             ui->comboBox_clutch_profile})
        combo->setMinimumSize(comboWidthForItems(combo), combo->sizeHint().height());
    // Bottom-aligned, the label asks for half a line more than its text needs.
    ui->label_3->setMinimumHeight(textHeight(ui->label_3));
    for (QLabel *label : {ui->label_2, ui->label_curr_prof, ui->label_6, ui->label_7})
        fitWrappedLabel(label, 2);
    showConnectionNotice();
}

void MainThread::showConnectionState(ConnectionState state, QString deviceNode)
{
    connection_state = state;
    device_node = deviceNode;
    showConnectionNotice();
}

void MainThread::showConnectionNotice()
{
    const QString text = connectionNotice(connection_state, device_node);
    for (NoticeOverlay *notice : {notice_picture, notice_shape}) {
        notice->setText(text);
        notice->setVisible(!text.isEmpty());
    }
}
