// SPDX-License-Identifier: MIT
// Where a dialog goes so that it leaves a part of the window in view.
#include "ui/dialogplacement.h"

#include <QVector>

#include <climits>

namespace {
int covered(const QRect &a, const QRect &b)
{
    const QRect both = a & b;
    return both.isEmpty() ? 0 : both.width() * both.height();
}

// Moved inside the screen, as far as it fits.
QRect onScreen(QRect r, const QRect &screen)
{
    if (!screen.isValid())
        return r;
    if (r.right() > screen.right())
        r.moveRight(screen.right());
    if (r.bottom() > screen.bottom())
        r.moveBottom(screen.bottom());
    if (r.left() < screen.left())
        r.moveLeft(screen.left());
    if (r.top() < screen.top())
        r.moveTop(screen.top());
    return r;
}
} // namespace

QPoint placeClearOf(const QSize &frame, const QRect &keepClear, const QRect &over, const QRect &window,
                    const QRect &screen)
{
    QRect dialog(QPoint(), frame);
    // Over the picture, in its middle: the dialog stays with the window.
    if (over.width() >= frame.width() && over.height() >= frame.height()) {
        dialog.moveCenter(over.center());
        if (!dialog.intersects(keepClear))
            return dialog.topLeft();
    }
    // Over the window beside the part it leaves clear, level with the picture.
    const int level = over.isValid() ? over.center().y() - frame.height() / 2 : keepClear.top();
    for (const QRect &candidate : {QRect(QPoint(keepClear.left() - frame.width(), level), frame),
                                   QRect(QPoint(keepClear.right() + 1, level), frame)}) {
        if (window.contains(candidate) && (!screen.isValid() || screen.contains(candidate)))
            return candidate.topLeft();
    }
    // Beside the window, level with the part it leaves clear.
    const int top = qMax(window.top(), keepClear.top());
    QVector<QRect> beside;
    beside << QRect(QPoint(window.right() + 1, top), frame) << QRect(QPoint(window.left() - frame.width(), top), frame)
           << QRect(QPoint(window.left(), window.bottom() + 1), frame)
           << QRect(QPoint(window.left(), window.top() - frame.height()), frame);
    for (QRect candidate : beside) {
        candidate.moveTop(qMin(candidate.top(), screen.bottom() - frame.height() + 1));
        if ((!screen.isValid() || screen.contains(candidate)) && !candidate.intersects(keepClear))
            return candidate.topLeft();
    }
    // Anywhere on the screen: its corners and its middle, the one covering least.
    QVector<QRect> spots;
    const QRect area = screen.isValid() ? screen : window;
    for (const QPoint corner : {area.topLeft(), area.topRight() - QPoint(frame.width() - 1, 0),
                                area.bottomLeft() - QPoint(0, frame.height() - 1),
                                area.bottomRight() - QPoint(frame.width() - 1, frame.height() - 1)})
        spots << onScreen(QRect(corner, frame), screen);
    QRect middle(QPoint(), frame);
    middle.moveCenter(over.isValid() ? over.center() : area.center());
    spots.prepend(onScreen(middle, screen));
    QRect best = spots.first();
    int least = INT_MAX;
    for (const QRect &spot : spots) {
        const int c = covered(spot, keepClear);
        if (c < least) {
            least = c;
            best = spot;
        }
    }
    return best.topLeft();
}
