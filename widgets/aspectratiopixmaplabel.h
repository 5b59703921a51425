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
    QPixmap scaledPixmap() const;

public slots:
    void setPixmap(const QPixmap &pixmap);
    void resizeEvent(QResizeEvent *event) override;

private:
    QPixmap pix;
};
