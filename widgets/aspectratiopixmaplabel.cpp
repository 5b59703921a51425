// SPDX-License-Identifier: MIT
#include "aspectratiopixmaplabel.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

#include <climits>

AspectRatioPixmapLabel::AspectRatioPixmapLabel(QWidget *parent)
    : QLabel(parent)
{
    setMinimumSize(1, 1);
    setScaledContents(false);
}

AspectRatioPixmapLabel::~AspectRatioPixmapLabel() = default;

void AspectRatioPixmapLabel::setPixmap(const QPixmap &pixmap)
{
    pix = pixmap;
    QLabel::setPixmap(scaledPixmap());
}

int AspectRatioPixmapLabel::heightForWidth(int width) const
{
    if (pix.isNull())
        return height();
    // A tall picture asked about a huge width would not fit an int; converting
    // such a double is undefined, so the answer is held to the int range.
    const double h = static_cast<double>(pix.height()) * width / pix.width();
    return static_cast<int>(qBound(double(INT_MIN), h, double(INT_MAX)));
}

QSize AspectRatioPixmapLabel::sizeHint() const
{
    // As large as the screen, so the picture gets all the room its layout can
    // spare; the same whatever copy is shown, so showing a newly scaled copy
    // never changes the layout. (Not larger: a hint far beyond the screen
    // costs a window-sized buffer of that size while the window is first laid out.)
    if (!pix.isNull()) {
        const QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen();
        const QSize room = where ? where->availableSize() : QSize(1024, 1024);
        return pix.size().scaled(room, Qt::KeepAspectRatio);
    }
    const int w = width();
    return QSize(w, heightForWidth(w));
}

QSize AspectRatioPixmapLabel::minimumSizeHint() const
{
    return QSize(1, 1);
}

QPixmap AspectRatioPixmapLabel::scaledPixmap() const
{
    // Scaling a null picture only earns a runtime warning; the result is the
    // same empty picture either way.
    if (pix.isNull())
        return QPixmap();
    // Drawn in the screen's pixels, so a scaled screen shows it sharp.
    const qreal ratio = devicePixelRatioF();
    QPixmap scaled = pix.scaled(size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

void AspectRatioPixmapLabel::resizeEvent(QResizeEvent *)
{
    if (!pix.isNull())
        QLabel::setPixmap(scaledPixmap());
}
