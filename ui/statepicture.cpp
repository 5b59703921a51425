// SPDX-License-Identifier: MIT
// The pedal picture beside the axes.
#include "ui/statepicture.h"

#include "widgets/aspectratiopixmaplabel.h"
#include "widgets/boundedpicture.h"

const QPixmap &StatePicture::picture(bool connected)
{
    // Decoding the connected picture (2048 x 2048, 16 bits per channel) is far
    // slower than scaling it, so each picture is decoded once, straight to an
    // 8-bit copy of the largest size it can be shown at.
    QPixmap &kept = connected ? connectedPicture : notConnectedPicture;
    if (kept.isNull()) {
        BoundedPicture decoded = decodeBounded(
            connected ? QStringLiteral(":/Images/new-pic.png") : QStringLiteral(":/Images/not_connected.png"), bound);
        kept = QPixmap::fromImage(std::move(decoded.image));
    }
    return kept;
}

void StatePicture::showFor(bool connected)
{
    label->setPixmap(picture(connected));
}

void StatePicture::windowResized(const QSize &largest, bool connected)
{
    // The label scales its own copy as the layout resizes it; a new picture
    // is handed over only the first time and when a window grown past its
    // screen has outgrown the kept copies.
    const bool outgrown = largest.width() > bound.width() || largest.height() > bound.height();
    if (outgrown) {
        bound = largest.expandedTo(bound);
        connectedPicture = QPixmap();
        notConnectedPicture = QPixmap();
    }
    if (outgrown || label->pixmap(Qt::ReturnByValue).isNull())
        showFor(connected);
}
