// SPDX-License-Identifier: MIT
// An icon read from its file the first time it is painted, not when it is made.
#include "widgets/fileicon.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

namespace {

class FileIconEngine : public QIconEngine {
public:
    explicit FileIconEngine(QString path) : path(std::move(path)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        if (!icon.isNull())
            return icon.actualSize(size, mode, state);
        // As a picture icon answers: its own size, shrunk to fit, never enlarged.
        const QSize own = QImageReader(path).size();
        if (!own.isValid())
            return QSize();
        return own.width() <= size.width() && own.height() <= size.height() ? own
                                                                             : own.scaled(size, Qt::KeepAspectRatio);
    }
    QIconEngine *clone() const override { return new FileIconEngine(*this); }
    QString key() const override { return QStringLiteral("KorvantaFileIconEngine"); }

private:
    const QIcon &loaded()
    {
        if (icon.isNull())
            icon = QIcon(path);
        return icon;
    }

    QString path;
    QIcon icon;
};

} // namespace

QIcon fileIcon(const QString &path)
{
    return QIcon(new FileIconEngine(path));
}
