// SPDX-License-Identifier: MIT
// The configuration file the tool was started with, offered to the unit once its record is in.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

#include "device/config_report.h"

class FileDialogs;
class QWidget;
class UnitRecord;

// Checks the file as Load does (a binary record, or the text form) and tells a
// refusal. Otherwise it waits until the unit's record is in, shows what the
// file would change pedal by pedal and sends it only on Yes. It asks once.
class FileOffer : public QObject {
    Q_OBJECT
public:
    // `window` parents the dialogs and owns the offer.
    FileOffer(UnitRecord &record, const QString &path, QWidget *window);
    ~FileOffer() override;

    // Replaces the dialogs (tests answer them); null restores the Qt dialogs.
    void setDialogs(std::unique_ptr<FileDialogs> dialogs);
    // Checks the file and tells a refusal now, or waits for the unit.
    void start();
    bool isDone() const { return done; }

signals:
    // The offer is over: refused, nothing to change, answered, or the unit left.
    void finished();

private:
    void unitStateChanged();
    void offer();
    void refuse(const QString &title, const QString &text);
    void finish();

    UnitRecord &record;
    QString path;
    QWidget *window;
    std::unique_ptr<FileDialogs> dialogs;
    config_report_ fileRecord{};
    bool fileIsText = false;   // the unit's own bytes are kept where a text names none
    bool waiting = false;      // checked and good, waiting for the unit's record
    bool offerQueued = false;
    bool done = false;
};
