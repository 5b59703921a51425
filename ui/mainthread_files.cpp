// Configuration files: saving the record to a .kcf file and loading one.
#include "ui/mainthread.h"

#include <QFile>
#include <QSaveFile>

#include "ui/filedialogs.h"
#include "ui_mainthread.h"

namespace {
QString configFileFilter()
{
    return MainThread::tr("Korvanta Config Files (*.kcf);;All Files (*)");
}
}

void MainThread::saveToFile()
{
    const QString fileName = fileDialogs->getSaveFileName(this, tr("Save Config File"), configFileFilter());
    if (fileName.isEmpty())
        return;

    // Written beside the target and renamed over it on commit, so a save that
    // fails part-way never leaves a truncated file where a good one was.
    // Unbuffered: a buffered QSaveFile only learns of a short write inside
    // commit(), and then commits the truncated copy all the same.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        fileDialogs->information(this, tr("Unable to open file"), file.errorString());
        return;
    }

    gatherAllConfig();
    const char *data = reinterpret_cast<const char *>(&ui_config);
    qint64 left = static_cast<qint64>(sizeof ui_config);
    // A short write carries no reason; the next attempt fails with it.
    while (left > 0) {
        const qint64 written = file.write(data, left);
        if (written <= 0)
            break;
        data += written;
        left -= written;
    }
    if (left > 0) {
        // Dropping the QSaveFile without commit removes the partial copy.
        fileDialogs->information(this, tr("Unable to open file"), file.errorString());
        return;
    }
    if (!file.commit())
        fileDialogs->information(this, tr("Unable to open file"), file.errorString());
}

void MainThread::loadFromFile()
{
    const QString fileName = fileDialogs->getOpenFileName(this, tr("Open Config File"), configFileFilter());
    if (fileName.isEmpty())
        return;

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        fileDialogs->information(this, tr("Unable to open file"), file.errorString());
        return;
    }

    // A short file replaces only the leading bytes; the rest stays as it was.
    file.seek(0);
    file.read(reinterpret_cast<char *>(&ui_config), static_cast<qint64>(sizeof ui_config));
    file.close();

    refreshAllConfigs();
    emit putConfigPacket(ui_config);
}
