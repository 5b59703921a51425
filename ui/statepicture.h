// SPDX-License-Identifier: MIT
#pragma once
// The pedal picture beside the axes: the pedal set when a unit is connected,
// the unplugged one otherwise, each decoded once and no larger than needed.

#include <QPixmap>
#include <QSize>

class AspectRatioPixmapLabel;

class StatePicture {
public:
    explicit StatePicture(AspectRatioPixmapLabel *label) : label(label) {}

    void showFor(bool connected);
    // The window was resized; `largest` is the most its label can be given.
    void windowResized(const QSize &largest, bool connected);

private:
    const QPixmap &picture(bool connected);

    AspectRatioPixmapLabel *label;
    QPixmap connectedPicture;
    QPixmap notConnectedPicture;
    QSize bound; // the size the kept pictures were fitted into
};
