// SPDX-License-Identifier: MIT
#pragma once
// A page's contents in a scroll area that asks for all of its contents'
// room, less what the screen lacks: it scrolls only on a screen too small.

#include <QScrollArea>
#include <QSize>

class PageScroll : public QScrollArea {
    Q_OBJECT
public:
    // Takes `contents` (the page's widgets in their layout) into the area.
    PageScroll(QWidget *contents, QWidget *page);

    // How much smaller than its contents the area may become; none by default.
    void setShortfall(const QSize &less);
    QSize shortfall() const { return less; }
    // What the contents need to show whole.
    QSize contentsMinimum() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void fitContents();

    QSize less{0, 0};
};
