// SPDX-License-Identifier: MIT
// The headless modes: the worker on its thread, a time-out per step, one sentence on failure.
#include "app/commandrunner.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

#include <array>
#include <atomic>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "app/applyfilecheck.h"
#include "device/chosenunitlink.h"
#include "device/connectiontext.h"
#include "device/protocol.h"
#include "device/recordtext.h"
#include "device/worker.h"

#ifdef _WIN32
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#endif

namespace {

constexpr int LineIntervalMs = 100;   // about ten lines a second
// A unit that reconnects at every send is not written to for ever.
constexpr int MaxSends = 3;

// Set by SIGINT/SIGTERM during --monitor; the next line tick ends the run.
std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "used from a signal handler");

extern "C" void onInterrupt(int)
{
    interrupted = true;
}

int milliseconds(double seconds)
{
    return static_cast<int>(seconds * 1000 + 0.5);
}

// Equal in everything the unit is told to hold. The framing, the sequence
// numbers and the CRCs are the transfer's own, and fw_minor is the unit's
// firmware, which it reports rather than takes.
bool sameSettings(const config_report_ &a, const config_report_ &b)
{
    config_report_ x = a;
    config_report_ y = b;
    frameAsReadBack(x);
    frameAsReadBack(y);
    x.fw_minor = y.fw_minor;
    return equalButSequenceAndCrc(x, y);
}

// Two binary dumps of one setup are the same bytes: the sequence numbers,
// which every transfer stamps anew, are 0 and each block's CRC is computed
// over the block as written. Payload and reserved bytes stay the unit's.
config_report_ normalisedForFile(const config_report_ &config)
{
    config_report_ c = config;
    c.sequence = c.sequence_2 = c.sequence_3 = 0;
    std::array<Report, 3> blocks = recordToBlocks(c);
    for (Report &block : blocks)
        storeBlockCrc(block.data());
    return recordFromBlocks(blocks);
}

// Writes all of `bytes`, however the device splits them; false on the first
// failed write (the device keeps the reason).
bool writeAll(QIODevice &device, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const qint64 written = device.write(data, left);
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

// Replaces `path` with `bytes` only once every byte is on disk. Unbuffered:
// a buffered QSaveFile learns of a short write only inside commit(), and
// commits the truncated copy all the same.
bool writeFileWhole(const QString &path, const QByteArray &bytes, QString *reason)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *reason = file.errorString();
        return false;
    }
    // Dropping the QSaveFile without commit removes the partial copy.
    if (!writeAll(file, bytes) || !file.commit()) {
        *reason = file.errorString();
        return false;
    }
    return true;
}

QString outputFailure(const QIODevice &device)
{
    return QStringLiteral("Unable to write to standard output: %1.").arg(device.errorString());
}

int descriptorOf(std::FILE *stream)
{
#ifdef _WIN32
    return _fileno(stream);
#else
    return fileno(stream);
#endif
}

#ifdef _WIN32
bool handleUsable(DWORD which)
{
    const HANDLE h = GetStdHandle(which);
    return h != nullptr && h != INVALID_HANDLE_VALUE;
}

// The tool is a GUI program on Windows and starts without a console: borrow
// the one it was started from, for the streams not redirected elsewhere.
void useParentConsole()
{
    const bool outUsable = handleUsable(STD_OUTPUT_HANDLE);
    const bool errUsable = handleUsable(STD_ERROR_HANDLE);
    if ((outUsable && errUsable) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!outUsable)
        std::freopen("CONOUT$", "w", stdout);
    if (!errUsable)
        std::freopen("CONOUT$", "w", stderr);
}
#endif

} // namespace

CommandRunner::CommandRunner(const CommandLineRequest &request_, std::unique_ptr<HidLink> link_,
                             const CommandStreams &streams_, QObject *parent)
    : QObject(parent), request(request_), link(std::move(link_)), streams(streams_)
{
    // Coarse timers may fire up to 5 % early; a time-out is a promise to the script.
    waitTimer.setTimerType(Qt::PreciseTimer);
    monitorEnd.setTimerType(Qt::PreciseTimer);
    waitTimer.setSingleShot(true);
    connect(&waitTimer, &QTimer::timeout, this, &CommandRunner::waitExpired);
    lineTimer.setInterval(LineIntervalMs);
    connect(&lineTimer, &QTimer::timeout, this, &CommandRunner::printLine);
    monitorEnd.setSingleShot(true);
    connect(&monitorEnd, &QTimer::timeout, this, [this] { finish(ExitDone); });
}

CommandRunner::~CommandRunner()
{
    stopWorker();
}

void CommandRunner::start()
{
    using Mode = CommandLineRequest::Mode;
    // --serial or --device: every open looks for that unit alone.
    if (!request.serial.isEmpty()) {
        link = std::make_unique<ChosenUnitLink>(std::move(link), ChosenUnitLink::By::Serial,
                                                request.serial.toStdString());
    } else if (!request.device.isEmpty()) {
        // A link to the node names the same unit.
        const QString canonical = QFileInfo(request.device).canonicalFilePath();
        const QString node = canonical.isEmpty() ? request.device : canonical;
        link = std::make_unique<ChosenUnitLink>(std::move(link), ChosenUnitLink::By::Path,
                                                QFile::encodeName(node).toStdString());
    }
    if (request.mode == Mode::List) {
        listUnits();
        return;
    }
    if (request.mode == Mode::Apply) {
        const ApplyFileVerdict check =
            toStandardStream() ? checkApplyInput(*streams.in) : checkApplyFile(request.file);
        if (check.exitCode != ExitDone) {
            finish(check.exitCode, check.reason);
            return;
        }
        fileRecord = check.record;
        fileIsText = check.text;
    } else if (request.mode == Mode::Dump && toStandardStream()) {
        // Standard output is written as it is; nothing to settle first.
    } else if (request.mode == Mode::Dump) {
        // Settled before waiting, so a dump that cannot be written fails at once.
        const QFileInfo target(request.file);
        if (target.exists() && !target.isFile()) {
            finish(ExitUsageOrFile, QStringLiteral("%1 exists and is not a regular file.").arg(request.file));
            return;
        }
        const QFileInfo folder(target.absolutePath());
        if (!folder.isDir()) {
            finish(ExitUsageOrFile, QStringLiteral("The folder %1 does not exist.").arg(target.absolutePath()));
            return;
        }
    } else if (request.mode == Mode::Monitor) {
        // Ticks from the start, so an interrupt while waiting for the unit ends the run too.
        lineTimer.start();
    } else {
        finish(ExitUsageOrFile,
               QStringLiteral("Nothing to do: give --dump, --apply, --monitor or --list (see --help)."));
        return;
    }
    startWorker();
    waitFor(Phase::WaitUnit);
}

void CommandRunner::listUnits()
{
    const std::vector<UnitListing> units = link->listUnits();
    const auto orDash = [](const std::string &text) {
        return text.empty() ? QStringLiteral("-") : QString::fromStdString(text);
    };
    const QString noAccess = ThisPlatform == NoticePlatform::Windows
                                 ? QStringLiteral("no access (another program holds it)")
                                 : QStringLiteral("no access (the udev rule %1 gives it; plug the unit in again "
                                                  "once it is installed)")
                                       .arg(QLatin1String(UdevRuleFile));
    QString lines;
    bool usable = false;
    for (const UnitListing &unit : units) {
        usable = usable || unit.mayOpen;
        lines += QStringLiteral("%1\tserial %2\tfirmware %3\t%4\n")
                     .arg(QString::fromStdString(unit.path), orDash(unit.serial), orDash(unit.firmware),
                          unit.mayOpen ? QStringLiteral("ok") : noAccess);
    }
    if (!writeAll(*streams.out, lines.toLocal8Bit())) {
        finish(ExitUsageOrFile, outputFailure(*streams.out));
        return;
    }
    if (usable)
        finish(ExitDone);
    else if (!units.empty())
        finish(ExitNoUnit, QStringLiteral("This user may open none of the attached pedal units."));
    else
        finish(ExitNoUnit, QStringLiteral("%1 is attached.").arg(wantedUnit()));
}

QString CommandRunner::wantedUnit() const
{
    if (!request.serial.isEmpty())
        return QStringLiteral("No pedal unit with serial number %1").arg(request.serial);
    if (!request.device.isEmpty())
        return QStringLiteral("No pedal unit at %1").arg(request.device);
    return QStringLiteral("No pedal unit");
}

void CommandRunner::startWorker()
{
    registerDeviceMetaTypes();
    worker = std::make_unique<Worker>(std::move(link));
    // Emitted on the loop's thread, so queued to this one.
    Worker *w = worker.get();
    // The listing comes before the open it was made for.
    connect(w, &Worker::putUnitChoice, this, [this](UnitChoice choice) { units = std::move(choice); });
    // Writes are for the connection whose record comes next; queued before it.
    connect(w, &Worker::putLinkOpened, this, [this, w](quint32 connection) {
        w->setWriteConnection(connection);
        openedConnection = connection;
        serialAtOpen = openedSerial();
    });
    connect(w, &Worker::putConnectionState, this, &CommandRunner::connectionStateChanged);
    connect(w, &Worker::putConnectedDeviceInfo, this, &CommandRunner::connectionChanged);
    connect(w, &Worker::gotConfig, this, &CommandRunner::configArrived);
    connect(w, &Worker::putWriteDone, this, &CommandRunner::writeDone);
    connect(w, &Worker::putChangeNotConfirmed, this, &CommandRunner::changeNotConfirmed);
    connect(w, &Worker::putChangeDropped, this, &CommandRunner::changeDropped);
    connect(w, &Worker::putConfigUnreadable, this, &CommandRunner::configUnreadable);
    connect(w, &Worker::putGamepadPacket, this, &CommandRunner::gamepadArrived);
    connect(w, &Worker::putSensorPacket, this, &CommandRunner::sensorArrived);
    loop = std::thread([w] { w->processData(); });
}

void CommandRunner::stopWorker()
{
    if (!loop.joinable())
        return;
    worker->requestStop();
    loop.join();
}

void CommandRunner::waitFor(Phase next)
{
    phase = next;
    waitTimer.start(milliseconds(request.timeoutSeconds));
}

QString CommandRunner::seconds(double value) const
{
    return value == 1 ? QStringLiteral("1 second") : QStringLiteral("%1 seconds").arg(value);
}

void CommandRunner::connectionStateChanged(ConnectionState state, QString node)
{
    connection = state;
    deviceNode = node;
}

void CommandRunner::connectionChanged(bool now)
{
    const bool was = connected;
    connected = now;
    if (now && phase == Phase::WaitUnit && request.mode == CommandLineRequest::Mode::Monitor) {
        // Now the first live values are waited for.
        waitFor(Phase::Monitoring);
        liveSeen = false;
        if (request.seconds > 0)
            monitorEnd.start(milliseconds(request.seconds));
        return;
    }
    if (!was || now)
        return;
    if (phase == Phase::Monitoring)
        finish(ExitNoUnit, QStringLiteral("The pedal unit was disconnected."));
    else if (phase == Phase::WaitConfirm)
        // The write is lost with the link; the unit may come back within the time-out.
        waitFor(Phase::WaitReturn);
    else if (phase == Phase::WaitReadBack)
        finish(ExitNotConfirmed,
               QStringLiteral("The pedal unit was disconnected before it confirmed the configuration."));
}

QString CommandRunner::openedSerial() const
{
    // One unit listed and none chosen: open() took that one.
    for (const UnitListing &unit : units.units) {
        const bool opened = units.chosen.empty() ? units.units.size() == 1
                                                 : unit.path == units.chosen || unit.serial == units.chosen;
        if (opened)
            return QString::fromStdString(unit.serial);
    }
    return QString();
}

void CommandRunner::configArrived(config_report_ config)
{
    latestRecord = config;
    latestRecordConnection = openedConnection;
    latestRecordSerial = serialAtOpen;
    if (phase == Phase::WaitUnit && request.mode == CommandLineRequest::Mode::Dump) {
        dumpConfig(config);
    } else if (phase == Phase::WaitUnit && request.mode == CommandLineRequest::Mode::Apply) {
        // A text names only what can be set; the rest stays the unit's.
        if (fileIsText)
            takeUnnamedBytes(fileRecord, config);
        recordBefore = config;
        serialBefore = serialAtOpen;
        // The unit has answered its first read-back, so none is open while the file goes out.
        sendFile();
    } else if (phase == Phase::WaitReturn && openedConnection > sentFor) {
        judgeReturn(config, serialAtOpen);
    } else if (phase == Phase::WaitReadBack) {
        if (sameSettings(config, fileRecord))
            finish(ExitDone);
        else
            finish(ExitNotConfirmed, QStringLiteral("The configuration read back from the pedal unit differs from %1.")
                                         .arg(toStandardStream() ? QStringLiteral("standard input") : request.file));
    }
}

void CommandRunner::sendFile()
{
    sentFor = openedConnection;
    ++sends;
    waitFor(Phase::WaitConfirm);
    worker->setWrite(fileRecord);
}

void CommandRunner::judgeReturn(const config_report_ &config, const QString &serial)
{
    // Two units without serial numbers are told apart by their records alone.
    if (serial.isEmpty() && !serialBefore.isEmpty()) {
        finish(ExitNotConfirmed, QStringLiteral("The pedal unit that came back after a reconnect during the write "
                                                "shows no serial number (it had %1); the file was not sent to it.")
                                     .arg(serialBefore));
        return;
    }
    if (serial != serialBefore) {
        finish(ExitNotConfirmed,
               QStringLiteral("Another pedal unit (serial number %1) came back after a reconnect during the write; "
                              "the file was not sent to it.")
                   .arg(serial));
        return;
    }
    // The unit took the write end before the link went.
    if (sameSettings(config, fileRecord)) {
        finish(ExitDone);
        return;
    }
    // Firmware and reserved bytes too: the same unit, and nothing changed it meanwhile.
    if (!equalButSequenceAndCrc(config, recordBefore)) {
        finish(ExitNotConfirmed, QStringLiteral("The pedal unit came back after a reconnect during the write "
                                                "holding another configuration than before; the file was not "
                                                "sent again."));
        return;
    }
    if (sends >= MaxSends) {
        finish(ExitNotConfirmed, QStringLiteral("The pedal unit reconnected during each of %1 writes of the "
                                                "configuration and holds its previous one.")
                                     .arg(MaxSends));
        return;
    }
    sendFile();
}

void CommandRunner::changeDropped()
{
    if (phase != Phase::WaitConfirm)
        return;
    // The next connection's record may have come before the news of the drop.
    if (latestRecordConnection > sentFor)
        judgeReturn(latestRecord, latestRecordSerial);
    else
        waitFor(Phase::WaitReturn);
}

void CommandRunner::writeDone()
{
    if (phase != Phase::WaitConfirm)
        return;
    waitFor(Phase::WaitReadBack);
    worker->requestConfig();
}

void CommandRunner::changeNotConfirmed()
{
    if (phase == Phase::WaitConfirm)
        finish(ExitNotConfirmed, QStringLiteral("The pedal unit did not confirm the configuration."));
}

void CommandRunner::configUnreadable()
{
    // The worker asks no more until the unit is plugged in again.
    if (phase == Phase::WaitUnit)
        finish(ExitNoUnit, QStringLiteral("The pedal unit's configuration could not be read."));
    else if (phase == Phase::WaitReadBack)
        finish(ExitNotConfirmed, QStringLiteral("The pedal unit's configuration could not be read back."));
    else if (phase == Phase::WaitReturn)
        finish(ExitNotConfirmed, QStringLiteral("The pedal unit's configuration could not be read after a "
                                                "reconnect during the write; the file was not sent again."));
}

void CommandRunner::dumpConfig(const config_report_ &config)
{
    QByteArray bytes;
    if (request.format == CommandLineRequest::Format::Text) {
        bytes = QByteArray::fromStdString(writeRecordText(config));
    } else {
        const config_report_ file = normalisedForFile(config);
        bytes = QByteArray(reinterpret_cast<const char *>(&file), int(sizeof file));
    }
    if (toStandardStream()) {
        if (!writeAll(*streams.out, bytes)) {
            finish(ExitUsageOrFile, outputFailure(*streams.out));
            return;
        }
        finish(ExitDone);
        return;
    }
    QString reason;
    if (!writeFileWhole(request.file, bytes, &reason)) {
        finish(ExitUsageOrFile, QStringLiteral("Unable to write %1: %2.").arg(request.file, reason));
        return;
    }
    finish(ExitDone);
}

void CommandRunner::gamepadArrived(GamepadPacket packet)
{
    if (!connected)
        return;
    live.takeGamepad(packet);
    liveArrived();
}

void CommandRunner::sensorArrived(SensorPacket packet)
{
    if (!connected)
        return;
    live.takeSensors(packet);
    liveArrived();
}

void CommandRunner::liveArrived()
{
    liveSeen = true;
    if (phase == Phase::Monitoring)
        waitTimer.stop();
}

void CommandRunner::printLine()
{
    if (interrupted) {
        finish(ExitDone);
        return;
    }
    if (phase != Phase::Monitoring || !liveSeen)
        return;
    const auto n = [](uint16_t v) { return QString::number(v); };
    const QString line = QStringLiteral("throttle raw %1 out %2, brake raw %3 out %4, clutch raw %5 out %6\n")
                             .arg(n(live.raw[0]), n(live.output[0]), n(live.raw[1]), n(live.output[1]),
                                  n(live.raw[2]), n(live.output[2]));
    // A script reading the lines has gone, or the disk is full: nobody sees them.
    if (!writeAll(*streams.out, line.toLatin1()))
        finish(ExitUsageOrFile, outputFailure(*streams.out));
}

void CommandRunner::waitExpired()
{
    const QString wait = seconds(request.timeoutSeconds);
    switch (phase) {
    case Phase::WaitUnit:
        if (connected)
            finish(ExitNoUnit,
                   QStringLiteral("The pedal unit did not send its configuration within %1.").arg(wait));
        else if (connection == ConnectionState::NoAccess)
            finish(ExitNoUnit, noAccessSentence());
        else
            finish(ExitNoUnit, QStringLiteral("%1 was found within %2.").arg(wantedUnit(), wait));
        return;
    case Phase::WaitConfirm:
        finish(ExitNotConfirmed, QStringLiteral("The pedal unit did not confirm the configuration within %1.").arg(wait));
        return;
    case Phase::WaitReturn:
        if (connected)
            finish(ExitNotConfirmed, QStringLiteral("The pedal unit reconnected during the write and did not send "
                                                    "its configuration within %1.")
                                         .arg(wait));
        else
            finish(ExitNotConfirmed,
                   QStringLiteral("The pedal unit was disconnected during the write and did not come back within %1.")
                       .arg(wait));
        return;
    case Phase::WaitReadBack:
        finish(ExitNotConfirmed,
               QStringLiteral("The pedal unit did not send its configuration back within %1.").arg(wait));
        return;
    case Phase::Monitoring:
        finish(ExitNoUnit, QStringLiteral("The pedal unit sent no live values within %1.").arg(wait));
        return;
    default:
        return;
    }
}

QString CommandRunner::noAccessSentence() const
{
    if (ThisPlatform == NoticePlatform::Windows)
        return QStringLiteral("A pedal unit is attached but could not be opened; another program may hold it.");
    return QStringLiteral("A pedal unit is attached (%1) but this user may not open it; the udev rule %2 gives access.")
        .arg(deviceNode.isEmpty() ? QStringLiteral("/dev/hidraw*") : deviceNode, QLatin1String(UdevRuleFile));
}

void CommandRunner::finish(int exitCode, const QString &sentence)
{
    if (done)
        return;
    done = true;
    phase = Phase::Done;
    code = exitCode;
    waitTimer.stop();
    lineTimer.stop();
    monitorEnd.stop();
    // Should standard error fail too, the exit code is all that is left.
    if (!sentence.isEmpty())
        writeAll(*streams.err, (sentence + QLatin1Char('\n')).toLocal8Bit());
    stopWorker();
    emit finished(code);
}

int runCommandLine(int argc, char **argv, const std::function<std::unique_ptr<HidLink>()> &makeLink)
{
#ifdef _WIN32
    useParentConsole();
#endif
    QCoreApplication app(argc, argv);
    // Unbuffered on the descriptors, so every failed write is seen where it happens.
    QFile in, out, err;
    in.open(descriptorOf(stdin), QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
    out.open(descriptorOf(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
    err.open(descriptorOf(stderr), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
    const CommandStreams streams{&in, &out, &err};
    const auto say = [&err](const QString &sentence) {
        writeAll(err, (sentence + QLatin1Char('\n')).toLocal8Bit());
    };
    const CommandLineRequest request = CommandLine::parse(QCoreApplication::arguments());
    switch (request.mode) {
    case CommandLineRequest::Mode::Help:
    case CommandLineRequest::Mode::Version: {
        const QString text =
            request.mode == CommandLineRequest::Mode::Help ? CommandLine::helpText() : CommandLine::versionText();
        if (writeAll(out, text.toLocal8Bit()))
            return ExitDone;
        say(outputFailure(out));
        return ExitUsageOrFile;
    }
    case CommandLineRequest::Mode::Error:
        say(request.error);
        return ExitUsageOrFile;
    default:
        break;
    }
#ifdef _WIN32
    // The record's bytes as they are: no CR added before a LF, no stop at ^Z.
    if (request.file == QLatin1String("-")) {
        _setmode(descriptorOf(stdin), _O_BINARY);
        _setmode(descriptorOf(stdout), _O_BINARY);
    }
#endif
    if (request.mode == CommandLineRequest::Mode::Monitor) {
        std::signal(SIGINT, onInterrupt);
        std::signal(SIGTERM, onInterrupt);
    }
    CommandRunner runner(request, makeLink(), streams);
    QObject::connect(&runner, &CommandRunner::finished, &app, [](int code) { QCoreApplication::exit(code); });
    runner.start();
    if (runner.isFinished())
        return runner.exitCode();
    return app.exec();
}
