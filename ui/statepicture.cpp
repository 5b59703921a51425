// SPDX-License-Identifier: MIT
// The pedal picture beside the axes.
#include "ui/statepicture.h"

#include <QCoreApplication>
#include <QEvent>

#include "widgets/aspectratiopixmaplabel.h"
#include "widgets/boundedpicture.h"

namespace {
const char *const ConnectedFile = ":/Images/new-pic.png";
const char *const NotConnectedFile = ":/Images/not_connected.png";
const QEvent::Type DecodedEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
}

StatePicture::StatePicture(AspectRatioPixmapLabel *label, QObject *parent) : QObject(parent), label(label) {}

StatePicture::~StatePicture()
{
    // Its result is posted to this object, which Qt drops with it.
    if (decoder.joinable())
        decoder.join();
}

void StatePicture::prepareConnected()
{
    if (!connectedPicture.isNull() || decoding == generation)
        return;
    if (decoder.joinable())
        decoder.join();
    decoding = generation;
    // Decoding (2048 x 2048 at 16 bits per channel, shrunk while it is read)
    // needs no GUI state; the pixmap is made back on this object's thread.
    decoder = std::thread([this, forGeneration = generation, fitInto = bound] {
        QImage image = decodeBounded(QString::fromLatin1(ConnectedFile), fitInto).image;
        {
            std::lock_guard<std::mutex> lock(resultMutex);
            result.emplace(forGeneration, std::move(image));
        }
        // A bare event: whatever Qt's queue shares between the threads is
        // its own, and the picture went over under the lock.
        QCoreApplication::postEvent(this, new QEvent(DecodedEvent));
    });
}

bool StatePicture::event(QEvent *event)
{
    if (event->type() != DecodedEvent)
        return QObject::event(event);
    std::optional<std::pair<int, QImage>> taken;
    {
        std::lock_guard<std::mutex> lock(resultMutex);
        taken.swap(result);
    }
    if (taken)
        takeDecoded(taken->first, taken->second);
    return true;
}

void StatePicture::takeDecoded(int forGeneration, const QImage &image)
{
    if (decoding == forGeneration)
        decoding = -1;
    if (forGeneration != generation)
        return;
    connectedPicture = QPixmap::fromImage(image);
    if (showConnected)
        label->setPixmap(connectedPicture);
}

void StatePicture::showFor(bool connected)
{
    showConnected = connected;
    if (connected) {
        // Until it is ready the label keeps what it shows.
        if (connectedPicture.isNull())
            prepareConnected();
        else
            label->setPixmap(connectedPicture);
        return;
    }
    // Small, and on the first frame: decoded at once.
    if (notConnectedPicture.isNull())
        notConnectedPicture = QPixmap::fromImage(decodeBounded(QString::fromLatin1(NotConnectedFile), bound).image);
    label->setPixmap(notConnectedPicture);
}

void StatePicture::windowResized(const QSize &largest, bool connected)
{
    // The label scales its own copy as the layout resizes it; a new picture
    // is handed over only the first time and when a window grown past its
    // screen has outgrown the kept copies.
    const bool outgrown = largest.width() > bound.width() || largest.height() > bound.height();
    if (outgrown) {
        bound = largest.expandedTo(bound);
        ++generation;
        connectedPicture = QPixmap();
        notConnectedPicture = QPixmap();
    }
    if (outgrown || label->pixmap(Qt::ReturnByValue).isNull())
        showFor(connected);
}
