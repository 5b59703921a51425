// SPDX-License-Identifier: MIT
#pragma once
// A label that keeps the full-size picture and always shows a copy scaled to
// its current size, aspect ratio kept.

#include <QLabel>
#include <QPixmap>

class QResizeEvent;

class AspectRatioPixmapLabel : public QLabel {
    Q_OBJECT

public:
    explicit AspectRatioPixmapLabel(QWidget *parent = nullptr);
    ~AspectRatioPixmapLabel() override;

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    // Does not follow the shown copy: the copy is scaled to the label's size,
    // and a hint that grew with it would grow the label on every layout pass.
    QSize minimumSizeHint() const override;
    QPixmap scaledPixmap() const;

public slots:
    void setPixmap(const QPixmap &pixmap);
    void resizeEvent(QResizeEvent *event) override;

private:
    QPixmap pix;
};
