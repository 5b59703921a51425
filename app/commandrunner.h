// SPDX-License-Identifier: MIT
// Runs one headless mode (dump, apply, monitor) against the unit on a QCoreApplication.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <thread>

#include "app/commandline.h"
#include "device/config_report.h"
#include "device/connectionstate.h"
#include "device/hidlink.h"
#include "device/livereport.h"
#include "device/metatypes.h"
#include "device/packets.h"

class QIODevice;
class Worker;

// Where the command line reads and writes: the process's standard streams,
// or buffers in the tests.
struct CommandStreams {
    QIODevice *in = nullptr;    // --apply -
    QIODevice *out = nullptr;   // the monitor's lines, --dump -
    QIODevice *err = nullptr;   // the one sentence of a failure
};

class CommandRunner : public QObject {
    Q_OBJECT
public:
    CommandRunner(const CommandLineRequest &request, std::unique_ptr<HidLink> link, const CommandStreams &streams,
                  QObject *parent = nullptr);
    ~CommandRunner() override;

    // Checks what can be checked without the unit, then starts the worker;
    // finished() follows, possibly before start() returns.
    void start();
    bool isFinished() const { return done; }
    int exitCode() const { return code; }

signals:
    void finished(int exitCode);

private slots:
    void connectionChanged(bool connected);
    void connectionStateChanged(ConnectionState state, QString deviceNode);
    void configArrived(config_report_ config);
    void writeDone();
    void changeNotConfirmed();
    void changeDropped();
    void configUnreadable();
    void gamepadArrived(GamepadPacket packet);
    void sensorArrived(SensorPacket packet);
    void waitExpired();
    void printLine();

private:
    // WaitReturn: the write was dropped; the record of a later connection is awaited.
    enum class Phase { Idle, WaitUnit, WaitConfirm, WaitReturn, WaitReadBack, Monitoring, Done };

    // --list: one line per attached unit, at once.
    void listUnits();
    // "No pedal unit", or the one --serial or --device names.
    QString wantedUnit() const;
    void startWorker();
    void stopWorker();
    void waitFor(Phase next);
    void finish(int exitCode, const QString &sentence = QString());
    void dumpConfig(const config_report_ &config);
    void liveArrived();
    // Sends the file for the connection now open.
    void sendFile();
    // After a drop: the record the unit sent on a later connection decides
    // whether the file goes out again.
    void judgeReturn(const config_report_ &config, const QString &serial);
    // The serial number of the unit opened last, from the worker's listing; empty when not known.
    QString openedSerial() const;
    QString seconds(double value) const;
    // --dump - and --apply -: standard output or input instead of a file.
    bool toStandardStream() const { return request.file == QLatin1String("-"); }
    QString noAccessSentence() const;

    CommandLineRequest request;
    std::unique_ptr<HidLink> link;
    CommandStreams streams;
    std::unique_ptr<Worker> worker;
    // The worker's loop: no event loop of its own to quit, and the join
    // orders the loop's last steps before the worker goes.
    std::thread loop;
    Phase phase = Phase::Idle;
    bool connected = false;
    ConnectionState connection = ConnectionState::Absent;   // why not connected, when not
    QString deviceNode;
    bool done = false;
    int code = ExitDone;
    config_report_ fileRecord{};
    bool fileIsText = false;   // fileRecord came from the text form
    // Each open's number, as the worker counts them, and the listing before it.
    quint32 openedConnection = 0;
    UnitChoice units;
    QString serialAtOpen;
    // The unit's record the file was sent over: a unit that comes back
    // after a drop must hold it byte for byte and carry the same serial.
    config_report_ recordBefore{};
    QString serialBefore;
    quint32 sentFor = 0;   // the connection the last send was made for
    int sends = 0;
    // The newest record and the connection it came on.
    config_report_ latestRecord{};
    quint32 latestRecordConnection = 0;
    QString latestRecordSerial;
    QTimer waitTimer;      // the time-out of the current phase
    QTimer lineTimer;      // --monitor: one line per tick
    QTimer monitorEnd;     // --monitor --seconds
    LiveValues live;
    bool liveSeen = false;
};

// The whole command line on a QCoreApplication: parse, run, return the exit
// code. `makeLink` gives the link to the unit (hidapi, or the simulated unit).
int runCommandLine(int argc, char **argv, const std::function<std::unique_ptr<HidLink>()> &makeLink);
