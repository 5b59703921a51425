// SPDX-License-Identifier: MIT
// Sizing a wrapped label so that no grid can cut its text.
#include "ui/labelfit.h"

#include <QLabel>
#include <QStringList>

void fitWrappedLabel(QLabel *label, int lines)
{
    // QLabel answers heightForWidth with at least its minimum size, so that
    // is dropped for the question.
    label->setMinimumSize(0, 0);
    // Its size hint may already wrap; this is the text on one line.
    const QMargins m = label->contentsMargins();
    const int oneLine = label->fontMetrics().horizontalAdvance(label->text()) + m.left() + m.right()
                        + 2 * label->margin() + 1;
    QStringList rows;
    for (int i = 0; i < lines; ++i)
        rows << QStringLiteral("A");
    const QString sample = rows.join(QLatin1Char('\n'));
    const int allowed = label->fontMetrics().boundingRect(QRect(0, 0, 1 << 16, 1 << 16), 0, sample).height()
                        + m.top() + m.bottom() + 2 * label->margin();
    int narrow = label->minimumSizeHint().width();
    int wide = qMin(qMax(narrow, oneLine), label->maximumWidth());
    narrow = qMin(narrow, wide);
    while (narrow < wide) {
        const int mid = (narrow + wide) / 2;
        if (label->heightForWidth(mid) <= allowed)
            wide = mid;
        else
            narrow = mid + 1;
    }
    label->setMinimumSize(wide, label->heightForWidth(wide));
}
