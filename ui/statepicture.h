// SPDX-License-Identifier: MIT
#pragma once
// The pedal picture beside the axes: the pedal set when a unit is connected,
// the unplugged one otherwise, each decoded once and no larger than needed.
// The connected picture takes far longer to decode than a frame lasts, so it
// is decoded on a thread of its own and shown once it is ready.

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QSize>

#include <mutex>
#include <optional>
#include <thread>
#include <utility>

class AspectRatioPixmapLabel;

class StatePicture : public QObject {
    Q_OBJECT
public:
    explicit StatePicture(AspectRatioPixmapLabel *label, QObject *parent = nullptr);
    ~StatePicture() override;

    void showFor(bool connected);
    // The window was resized; `largest` is the most its label can be given.
    void windowResized(const QSize &largest, bool connected);
    // Starts decoding the connected picture, so that a unit that connects
    // later finds it ready.
    void prepareConnected();

protected:
    bool event(QEvent *event) override;

private:
    void takeDecoded(int generation, const QImage &image);

    AspectRatioPixmapLabel *label;
    QPixmap connectedPicture;
    QPixmap notConnectedPicture;
    QSize bound;                 // the size the kept pictures were fitted into
    bool showConnected = false;  // what the label should show
    int generation = 0;          // a decode for an older bound is thrown away
    int decoding = -1;           // the generation being decoded, or -1
    std::thread decoder;
    // The decoder's result, handed over under the lock (the event that
    // announces it carries nothing).
    std::mutex resultMutex;
    std::optional<std::pair<int, QImage>> result;
};
