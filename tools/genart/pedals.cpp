#include "art.h"

#include <QPainter>

namespace art {

QImage pedalSet()
{
    QImage img(2048, 2048, QImage::Format_RGBA64_Premultiplied);
    img.fill(Qt::transparent);
    return img.convertToFormat(QImage::Format_RGBA64);
}

} // namespace art
