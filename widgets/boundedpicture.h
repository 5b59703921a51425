// SPDX-License-Identifier: MIT
// Decodes a picture straight to an 8-bit copy no larger than a given size.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

struct BoundedPicture {
    QImage image;    // 8 bits per channel, fitted into the bound (aspect ratio kept), never enlarged
    QSize fullSize;  // the picture's own size
};

// A PNG is read row by row and shrunk while it is read, so the full-size
// picture (32 MiB for 2048 x 2048 at 16 bits per channel) never exists in
// memory; other formats are decoded whole and then shrunk. A picture that
// cannot be read gives a null image.
BoundedPicture decodeBounded(const QString &path, const QSize &bound);
