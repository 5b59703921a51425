// SPDX-License-Identifier: MIT
// The headless modes: options, exit codes and what the unit holds, in-process and as programs with no display.

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

#include "app/commandline.h"
#include "app/commandrunner.h"
#include "device/protocol.h"
#include "device/recordtext.h"
#include "device/simulatedbus.h"
#include "device/simulatedunit.h"
#include "tests/support/forwardinglink.h"
#include "tests/support/records.h"
#include "tests/support/patience.h"

namespace {


// What a link between the worker and the simulated unit does to the host's reports.
enum class Fault {
    None,
    LoseReadRequests,   // HOST_READ_CONFIG never reaches the unit
    LoseWriteEnd,       // the write end is reported sent but never arrives
    FailWriteEnd,       // the write end fails at the link
    AlterBlock2,        // block 2 arrives with another knot (and a matching CRC)
    UnplugAtBlock2,     // the cable goes as block 2 is sent
};

// Changes the traffic in one direction only: write() is the one call it overrides, and the rest
// goes through ForwardingLink to the simulated unit. It keeps its own pointer to the unit because
// one fault has to pull the cable from outside the link.
class FaultyLink : public ForwardingLink {
public:
    FaultyLink(std::shared_ptr<SimulatedPedalUnit> unit, Fault fault)
        : ForwardingLink(makeSimulatedLink(unit)), unit(unit), fault(fault)
    {
    }
    int write(const uint8_t *report, size_t length) override
    {
        // Works on a zero-filled copy cut to the size of a report, so looking at the first two
        // bytes is defined even if a shorter report comes in. The copy is also what AlterBlock2
        // changes, since the caller's buffer is const.
        Report r{};
        std::memcpy(r.data(), report, std::min(length, r.size()));
        const bool host = r[0] == REPORT_HOST;
        // Returning the full length tells the caller that the report went out. It can notice the
        // loss only by the answer that does not come, which is a different path from the -1 of
        // FailWriteEnd.
        if (host && r[1] == HOST_READ_CONFIG && fault == Fault::LoseReadRequests)
            return static_cast<int>(length);
        if (host && r[1] == HOST_WRITE_END && fault == Fault::LoseWriteEnd)
            return static_cast<int>(length);
        if (host && r[1] == HOST_WRITE_END && fault == Fault::FailWriteEnd)
            return -1;
        // The cable is pulled before the failure is returned, so by the time the worker reacts the
        // unit is already gone and block 2 has not reached it.
        if (host && r[1] == BLOCK2 && fault == Fault::UnplugAtBlock2) {
            unit->unplug();
            return -1;
        }
        // Flipping the lowest bit always gives another value, 0x10 becoming 0x11 for example. The
        // CRC is then computed again, because the unit has to accept the block: this fault is
        // about a unit that ends up with another record, not about a damaged report.
        if (host && r[1] == BLOCK2 && fault == Fault::AlterBlock2) {
            r[2] ^= 0x01;
            storeBlockCrc(r.data());
            return inner->write(r.data(), r.size());
        }
        return inner->write(report, length);
    }

private:
    std::shared_ptr<SimulatedPedalUnit> unit;
    Fault fault;
};

// `code` keeps its -1 if the run did not finish in time. That is none of the exit codes, so a hung
// run fails the comparison of codes in each test.
struct Outcome {
    int code = -1;
    QString out;
    QString err;
    // Kept beside `out` because a binary dump does not survive decoding into a QString; tests of
    // binary dumps compare these bytes.
    QByteArray outBytes;   // standard output as written
};

// What a run gets besides its options and link.
struct RunSetup {
    // With a device of the caller's own the buffer stays untouched, so `out` and `outBytes` of the
    // Outcome are empty.
    QIODevice *out = nullptr;   // standard output, instead of a buffer
    QByteArray input;           // standard input
};

// A device every write to fails, as a full disk or a closed pipe does.
class FullDevice : public QIODevice {
public:
    // Opened at once, because write() on a device that is not open returns before it reaches
    // writeData, and the error text set there would never appear.
    FullDevice() { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64) override
    {
        // The text matters: monitorStopsWhenItsLinesCannotBeWritten expects to find it in the
        // runner's own message.
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
};

// Runs one command in this process: the options pass through the real parser, the runner gets
// in-memory streams and the given link, and the event loop turns until `finished` or until
// Patience runs out. The result is gathered only then, so the streams are complete when they are
// read.
Outcome run(const QStringList &options, std::unique_ptr<HidLink> link, const RunSetup &setup = {})
{
    Outcome o;
    // The parser expects the program's name first, as argv has it, so the options start at the
    // second element.
    const CommandLineRequest request = CommandLine::parse(QStringList{"Korvanta_app"} + options);
    QByteArray input = setup.input;
    // The buffers are declared before the runner and so destroyed after it; the runner holds
    // pointers to them for as long as it lives.
    QBuffer in(&input), outBuffer, err;
    in.open(QIODevice::ReadOnly);
    outBuffer.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    CommandRunner runner(request, std::move(link), CommandStreams{&in, setup.out ? setup.out : &outBuffer, &err});
    // The spy has to exist before start(), or a signal sent from within start() would be missed.
    QSignalSpy finished(&runner, &CommandRunner::finished);
    runner.start();
    // A run can be over when start() returns, a refused file being a likely case. Waiting then
    // would wait for a signal that has already been sent and spend the whole of Patience.
    if (!runner.isFinished())
        finished.wait(Patience);
    o.code = runner.isFinished() ? runner.exitCode() : -1;
    o.outBytes = outBuffer.data();
    o.out = QString::fromLocal8Bit(outBuffer.data());
    o.err = QString::fromLocal8Bit(err.data());
    return o;
}

// The usual way into a run: the unit is put behind a FaultyLink, which with Fault::None passes
// each report on unchanged.
Outcome run(const QStringList &options, const std::shared_ptr<SimulatedPedalUnit> &unit, Fault fault = Fault::None,
            const RunSetup &setup = {})
{
    return run(options, std::make_unique<FaultyLink>(unit, fault), setup);
}

// The sample record with every reserved byte set as well, so a dump that
// drops or zeroes any of them shows.
config_report_ unusualConfig()
{
    // Starts from a valid record and fills the reserved bytes with values that differ from
    // neighbour to neighbour, so a byte that is moved shows as well as one that is lost.
    config_report_ c = unitRecord();
    c.clutch_enabled = 0;
    for (size_t i = 0; i < sizeof c.reserved_1; ++i)
        c.reserved_1[i] = static_cast<uint8_t>(0xA0 + i);
    // One loop fills two fields and relies on reserved_3 being no shorter than reserved_2. The
    // patterns run 0x5A, 0x5B, 0x58 and 0xC3, 0xC2, 0xC1, so swapping the two fields would show
    // too.
    for (size_t i = 0; i < sizeof c.reserved_2; ++i) {
        c.reserved_2[i] = static_cast<uint8_t>(0x5A ^ i);
        c.reserved_3[i] = static_cast<uint8_t>(0xC3 - i);
    }
    return c;
}

// The record's memory is the file's content byte for byte, so this serves both for writing test
// files and for comparing records whole, transfer bytes included.
QByteArray bytesOf(const config_report_ &c)
{
    return QByteArray(reinterpret_cast<const char *>(&c), int(sizeof c));
}

// The sequence bytes and CRC words: each transfer's own.
bool transferByte(int i)
{
    // `i` counts through the whole record and is reduced to a place within its 64-byte block. Byte
    // 125, for example, is byte 61 of block 2; the payload ends before byte 60, so it belongs to
    // the CRC. The sequence byte's place is asked for each block by its number, counted from 1.
    const int inBlock = i % int(REPORT_SIZE);
    return inBlock == int(blockSequenceByte(i / int(REPORT_SIZE) + 1)) || inBlock >= int(BLOCK_CRC_BYTE);
}

// As a binary dump writes it: sequence numbers 0, each block's CRC over the block as written.
config_report_ normalised(config_report_ c)
{
    // `c` is the function's own copy, so the caller's record keeps its sequence numbers.
    uint8_t *b = reinterpret_cast<uint8_t *>(&c);
    for (int block = 0; block < 3; ++block) {
        // The sequence byte is cleared before the CRC is stored. The other way round the CRC would
        // cover the old number and blockCrcValid would refuse the block.
        b[blockOffset(block + 1) + blockSequenceByte(block + 1)] = 0;
        storeBlockCrc(b + blockOffset(block + 1));
    }
    return c;
}

bool normalisedFile(const QByteArray &bytes)
{
    // Reads at fixed offsets without looking at the size, so a caller has to pass a whole record
    // of 192 bytes.
    const uint8_t *b = reinterpret_cast<const uint8_t *>(bytes.constData());
    for (int block = 1; block <= 3; ++block)
        if (b[blockOffset(block) + blockSequenceByte(block)] != 0 || !blockCrcValid(b + blockOffset(block)))
            return false;
    return true;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // Opening for writing empties an existing file. An empty array also succeeds and leaves a file
    // of 0 bytes, which the "0 bytes" row of the refused files needs.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, just like one with nothing in it. The tests
    // compare the result with content known not to be empty, so a missing file still fails them.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Everything but the transfer's own bytes (framing, sequence, CRC) and fw_minor.
bool sameSettings(const config_report_ &a, config_report_ b)
{
    // `b` is a copy that takes over a's transfer fields, so the memcmp at the end covers the rest
    // of the record, reserved bytes included. fw_minor is levelled for the same reason: a unit
    // reports its own firmware, whatever the file said.
    b.sequence = a.sequence;
    b.sequence_2 = a.sequence_2;
    b.sequence_3 = a.sequence_3;
    b.crc = a.crc;
    b.crc_2 = a.crc_2;
    b.crc_3 = a.crc_3;
    b.fw_minor = a.fw_minor;
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The record's text form as --dump --format text writes it.
QByteArray textOf(const config_report_ &c)
{
    return QByteArray::fromStdString(writeRecordText(c));
}

// The text with the line that gives `field` replaced (empty: removed).
QByteArray withLine(const QByteArray &text, const QByteArray &field, const QByteArray &replacement)
{
    QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        // The name must stand at the start of the line and be followed by " =", so one name that
        // begins another does not match. If no line matches, the text comes back unchanged, and a
        // row built from a mistyped field would then test the plain text.
        if (lines[i].startsWith(field + " =")) {
            if (replacement.isEmpty())
                lines.removeAt(i);
            else
                lines[i] = replacement;
            // Leaving at the first match also keeps the index out of trouble after removeAt has
            // shortened the list.
            break;
        }
    }
    return lines.join('\n');
}

// The fields of a text, in their order.
QStringList fieldsOf(const QByteArray &text)
{
    QStringList names;
    // Blank lines and comment lines are passed over. What stands before " =" is taken as the name,
    // which fits the writer's spacing but not that of a line written by hand as gas_low=110.
    for (const QByteArray &line : text.split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            names << QString::fromLatin1(line.left(line.indexOf(" =")));
    return names;
}

// The settings a text form names, equal in both records.
bool sameNamedFields(const config_report_ &a, const config_report_ &b)
{
    config_report_ x = a;
    // Copies into `x` from `b` whatever the text form has no name for, so a difference left for
    // memcmp lies in a named field. This is the comparison for text files; binary ones carry the
    // whole record and are held to sameSettings.
    takeUnnamedBytes(x, b);
    return std::memcmp(&x, &b, sizeof x) == 0;
}

// Runs `hook` once, from the worker's thread: at the first close (the unit is
// lost, the reopen follows at once) or at the first open that fails.
class HookedLink : public ForwardingLink {
public:
    enum class At { FirstClose, FirstFailedOpen };
    HookedLink(std::unique_ptr<HidLink> inner, At at, std::function<void()> hook)
        : ForwardingLink(std::move(inner)), at(at), hook(std::move(hook))
    {
    }
    // The hook runs after the attempt has failed and the failure is still returned. What it
    // changes, such as plugging the unit in again, is therefore first seen by the next open.
    bool open() override
    {
        const bool opened = inner->open();
        if (!opened && at == At::FirstFailedOpen)
            runHook();
        return opened;
    }
    void close() override
    {
        // The inner link is closed before the hook runs, so the hook can exchange the unit while
        // nobody holds it and before the reopen looks for one.
        inner->close();
        if (at == At::FirstClose)
            runHook();
    }

private:
    void runHook()
    {
        if (!hook)
            return;
        // The hook is moved out and the member cleared before the call, so it runs once even if
        // the call itself leads back to open() or close(). The explicit nullptr is needed because
        // a std::function that was moved from is left in an unspecified state.
        const std::function<void()> once = std::move(hook);
        hook = nullptr;
        once();
    }
    At at;
    std::function<void()> hook;
};

// How the write of --apply is interrupted, in the simulated unit's faults.
enum class Interruption {
    Momentary,       // one read fails after the host report; the reopen succeeds at once
    EveryTime,       // the same at every send
    Swapped,         // another unit, with another record, is found at the reopen
    SwappedSerial,   // another unit with the same record but another serial number
    // Opens go on failing until the time-out given on the command line ends the run.
    UnpluggedForGood,
    UnpluggedAndBack,   // gone at the first reopen, back at the next (a second later)
};

// Two units on one bus, their configurations told apart by the brake's high pin.
struct TwoUnits {
    // The bus has to stay the first member: members are initialised in the order they are
    // declared, and the two units below come out of bus->add.
    std::shared_ptr<SimulatedBus> bus = std::make_shared<SimulatedBus>();
    std::shared_ptr<SimulatedPedalUnit> first = bus->add("/dev/hidraw4", "KV-0001");
    std::shared_ptr<SimulatedPedalUnit> second = bus->add("/dev/hidraw7", "KV-0002");
    TwoUnits()
    {
        config_report_ one = unusualConfig();
        one.brake_high = 3001;
        first->setConfig(one);
        config_report_ two = unusualConfig();
        two.brake_high = 3002;
        second->setConfig(two);
        // The throttle readings differ too, 1001 against 1002, so a monitor line tells which unit
        // it came from just as brake_high tells it for a dump.
        first->setPedals(1001, 0, 0);
        second->setPedals(1002, 0, 0);
    }
    // Each call makes a new link on the same bus. A test can thus run several commands one after
    // another and find the units as the last command left them.
    std::unique_ptr<HidLink> link() const { return makeSimulatedBusLink(bus); }
};

// Both paths are compile definitions supplied by the build, so the tests run the programs from the
// same build and not ones found on the search path.
QString demoProgram() { return QStringLiteral(KORVANTA_DEMO_PROGRAM); }
QString realProgram() { return QStringLiteral(KORVANTA_PROGRAM); }

// The program started as from a console with no graphical session at all.
struct ProcessOutcome {
    // Stays -1 if the program did not start, crashed or had to be killed.
    int code = -1;
    QString out;
    QString err;
    qint64 elapsedMs = 0;
    QByteArray outBytes;
};

// What a program run gets besides its arguments.
struct ProgramSetup {
    QString outputFile;                 // standard output goes there instead of to the test
    QByteArray input;                   // standard input
    QList<QPair<QString, QString>> env; // set on top of the environment without a display
};

ProcessOutcome runProgram(const QString &program, const QStringList &arguments, const ProgramSetup &setup = {})
{
    QProcess p;
    // QT_QPA_PLATFORM goes together with the display variables: a test machine often sets it to
    // offscreen, and the program could then open its window without any display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    // Applied after the removal, so a test may put back a variable that was just taken out.
    for (const auto &variable : setup.env)
        env.insert(variable.first, variable.second);
    p.setProcessEnvironment(env);
    if (!setup.outputFile.isEmpty())
        p.setStandardOutputFile(setup.outputFile);
    QElapsedTimer clock;
    clock.start();
    p.start(program, arguments);
    if (p.waitForStarted(Patience)) {
        p.write(setup.input);
        // Closing the channel gives the program the end of its input. Without it `--apply -` would
        // go on waiting for more bytes until Patience ran out.
        p.closeWriteChannel();
    }
    ProcessOutcome o;
    // A crash is treated like a time-out and leaves code at -1, since exitCode() means something
    // only after a normal exit.
    if (!p.waitForFinished(Patience) || p.exitStatus() != QProcess::NormalExit) {
        p.kill();
        // Waits for the killed program to be gone, because a QProcess should not be destroyed
        // while its child still runs.
        p.waitForFinished();
        return o;
    }
    o.elapsedMs = clock.elapsed();
    o.code = p.exitCode();
    // Reading empties the channel, so the bytes are fetched once and the text is decoded from
    // them. When the output went to a file, both stay empty.
    o.outBytes = p.readAllStandardOutput();
    o.out = QString::fromLocal8Bit(o.outBytes);
    o.err = QString::fromLocal8Bit(p.readAllStandardError());
    return o;
}

// One plain sentence, one line.
bool oneSentence(const QString &text)
{
    // trimmed() takes off the final newline. A further sentence is recognised by a full stop
    // followed by a space, so the dots in "setup.kcf" or '1.5' do no harm.
    const QString t = text.trimmed();
    return !t.isEmpty() && !t.contains('\n') && t.endsWith('.') && t.count(QStringLiteral(". ")) == 0;
}

// Groups 1, 3 and 5 are the raw readings of throttle, brake and clutch, groups 2, 4 and 6 their
// outputs. The pattern is anchored at both ends, so an added word or a negative number makes a
// line fail.
const QRegularExpression monitorLine(QStringLiteral(
    "^throttle raw (\\d+) out (\\d+), brake raw (\\d+) out (\\d+), clutch raw (\\d+) out (\\d+)$"));

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this first and gives up the whole class if it fails, so the tests below can use
    // `tmp` unchecked.
    void initTestCase() { QVERIFY(tmp.isValid()); }

    void parsing_data();
    void parsing();
    void usageErrorsSayWhatIsWrong_data();
    void usageErrorsSayWhatIsWrong();
    void aFileAloneIsOfferedToTheUnit_data();
    void aFileAloneIsOfferedToTheUnit();
    void windowStartsWithTheNamedUnit_data();
    void windowStartsWithTheNamedUnit();
    void toolOptionsSelectTheCommandLine_data();
    void toolOptionsSelectTheCommandLine();
    void helpListsOptionsAndExitCodes();
    void versionNamesProductAndRelease();

    void dumpKeepsEveryByteButTheTransfersOwn();
    void dumpReplacesAnExistingFileWhole();
    void dumpWithoutUnitWritesNothing_data();
    void dumpWithoutUnitWritesNothing();
    void dumpRefusesToReplaceWhatIsNoRegularFile();
    void dumpOnAFullDiskKeepsTheOldFile();
    void dumpToStandardOutput();
    void binaryDumpsOfOneSetupAreIdentical();
    void textDumpNamesEveryFieldInItsOrder();
    void textDumpAppliedAndDumpedAgainIsTheSame_data();
    void textDumpAppliedAndDumpedAgainIsTheSame();
    void applyTakesTextWrittenByHand_data();
    void applyTakesTextWrittenByHand();
    void applyRefusesBadTextsAndSendsNothing_data();
    void applyRefusesBadTextsAndSendsNothing();
    void applyFromStandardInput_data();
    void applyFromStandardInput();
    void pathsComeOutAsGiven_data();
    void pathsComeOutAsGiven();

    void applySendsTheFileAndReadsItBack();
    void applyRefusesBadFilesAndSendsNothing_data();
    void applyRefusesBadFilesAndSendsNothing();
    void applyOfAnUnreadableFileIsAFileError();
    void applyWithoutUnitSendsNothing();
    void applyUnconfirmedEndsWithFour_data();
    void applyUnconfirmedEndsWithFour();
    void applyAcrossAReconnectDuringTheWrite_data();
    void applyAcrossAReconnectDuringTheWrite();

    void monitorPrintsLinesForTheSeconds();
    void monitorEndsWithTwo_data();
    void monitorEndsWithTwo();
    void monitorStopsWhenItsLinesCannotBeWritten();
    void listShowsEachUnit_data();
    void listShowsEachUnit();
    void serialOrDeviceChoosesTheUnit_data();
    void serialOrDeviceChoosesTheUnit();
    void applyGoesOnlyToTheChosenUnit();
    void chosenUnitThatMayNotBeOpenedEndsWithTwo();

    void programsRunWithoutDisplay();
    void demoDumpsAndAppliesWithoutDisplay();
    void demoTakesStandardStreams();
    void demoListsTwoUnits();
    void windowWithoutDisplaySaysSo_data();
    void windowWithoutDisplaySaysSo();
    void outputThatCannotBeWrittenEndsWithOne_data();
    void outputThatCannotBeWrittenEndsWithOne();

private:
    QString path(const QString &name) const { return tmp.filePath(name); }
    // Shared by all tests and removed with the object. Files stay in it from one test to the next,
    // so each test needs names of its own wherever it checks that a file is absent.
    QTemporaryDir tmp;
};

void TestCommandLine::parsing_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("timeout");
    QTest::addColumn<double>("seconds");

    using M = CommandLineRequest::Mode;
    // Rows that end in an error fill the file and number columns only for form: parsing() returns
    // after checking the message.
    const int error = int(M::Error);
    QTest::newRow("help") << QStringList{"--help"} << int(M::Help) << "" << 5.0 << 0.0;
    QTest::newRow("-h") << QStringList{"-h"} << int(M::Help) << "" << 5.0 << 0.0;
    // A request for help is honoured although a complete --dump stands before it, so it cannot
    // start a transfer by accident.
    QTest::newRow("help wins over a mode") << QStringList{"--dump", "a.kcf", "--help"} << int(M::Help) << "" << 5.0 << 0.0;
    QTest::newRow("version") << QStringList{"--version"} << int(M::Version) << "" << 5.0 << 0.0;
    QTest::newRow("-v") << QStringList{"-v"} << int(M::Version) << "" << 5.0 << 0.0;
    QTest::newRow("dump") << QStringList{"--dump", "a.kcf"} << int(M::Dump) << "a.kcf" << 5.0 << 0.0;
    QTest::newRow("dump=") << QStringList{"--dump=b c.kcf"} << int(M::Dump) << "b c.kcf" << 5.0 << 0.0;
    // The 5 seconds in the rows without --timeout are the default; here 0.5 shows that fractions
    // are taken.
    QTest::newRow("apply, timeout") << QStringList{"--apply", "a.kcf", "--timeout", "0.5"} << int(M::Apply) << "a.kcf"
                                    << 0.5 << 0.0;
    QTest::newRow("monitor") << QStringList{"--monitor"} << int(M::Monitor) << "" << 5.0 << 0.0;
    QTest::newRow("monitor seconds") << QStringList{"--monitor", "--seconds", "3"} << int(M::Monitor) << "" << 5.0
                                     << 3.0;
    QTest::newRow("timeout first") << QStringList{"--timeout", "12", "--monitor"} << int(M::Monitor) << "" << 12.0
                                   << 0.0;

    QTest::newRow("nothing to do") << QStringList{"--timeout", "3"} << error << "" << 0.0 << 0.0;
    QTest::newRow("two modes") << QStringList{"--dump", "a", "--monitor"} << error << "" << 0.0 << 0.0;
    QTest::newRow("dump and apply") << QStringList{"--dump", "a", "--apply", "b"} << error << "" << 0.0 << 0.0;
    // Two file names for one option are an error; neither the first nor the last is silently
    // preferred.
    QTest::newRow("dump twice") << QStringList{"--dump", "a", "--dump", "b"} << error << "" << 0.0 << 0.0;
    QTest::newRow("seconds without monitor") << QStringList{"--dump", "a", "--seconds", "2"} << error << "" << 0.0
                                             << 0.0;
    QTest::newRow("seconds 0") << QStringList{"--monitor", "--seconds", "0"} << error << "" << 0.0 << 0.0;
    QTest::newRow("seconds text") << QStringList{"--monitor", "--seconds", "ten"} << error << "" << 0.0 << 0.0;
    QTest::newRow("timeout negative") << QStringList{"--monitor", "--timeout", "-1"} << error << "" << 0.0 << 0.0;
    // Qt's conversion from text to double accepts "inf", so being a number is not enough: the
    // parser has to refuse infinity by itself.
    QTest::newRow("timeout inf") << QStringList{"--monitor", "--timeout", "inf"} << error << "" << 0.0 << 0.0;
    // 3000000 seconds are 3000000000 ms, more than the 2147483647 that an int interval of a QTimer
    // can hold.
    QTest::newRow("timeout beyond a timer") << QStringList{"--monitor", "--timeout", "3000000"} << error << "" << 0.0
                                            << 0.0;
    QTest::newRow("value missing") << QStringList{"--dump"} << error << "" << 0.0 << 0.0;
    QTest::newRow("empty file name") << QStringList{"--apply", ""} << error << "" << 0.0 << 0.0;
    QTest::newRow("unknown option") << QStringList{"--bogus"} << error << "" << 0.0 << 0.0;
    QTest::newRow("stray argument") << QStringList{"--monitor", "extra"} << error << "" << 0.0 << 0.0;

    // The "--" ends the options, so the next word is taken as the file name of --dump although it
    // starts with a dash.
    QTest::newRow("-- before a file that starts with a dash") << QStringList{"--dump", "--", "-x.kcf"} << int(M::Dump)
                                                              << "-x.kcf" << 5.0 << 0.0;
    QTest::newRow("= with a file that starts with a dash") << QStringList{"--apply=-x.kcf"} << int(M::Apply)
                                                           << "-x.kcf" << 5.0 << 0.0;
    QTest::newRow("options before --") << QStringList{"--timeout", "2", "--apply", "--", "--x"} << int(M::Apply)
                                       << "--x" << 2.0 << 0.0;
    QTest::newRow("timeout=") << QStringList{"--monitor", "--timeout=7"} << int(M::Monitor) << "" << 7.0 << 0.0;
    // The word after --dump is a known option, so it is not swallowed as a file name; otherwise a
    // forgotten name would create a file called "--timeout".
    QTest::newRow("option as a file name") << QStringList{"--dump", "--timeout", "3"} << error << "" << 0.0 << 0.0;
    QTest::newRow("option as the seconds") << QStringList{"--monitor", "--seconds", "--dump", "a"} << error << ""
                                           << 0.0 << 0.0;
    QTest::newRow("nothing after --") << QStringList{"--apply", "--"} << error << "" << 0.0 << 0.0;
    // After "--" the word is no longer an option but a stray argument, so no mode is chosen and
    // the call is an error.
    QTest::newRow("option after --") << QStringList{"--", "--monitor"} << error << "" << 0.0 << 0.0;
    QTest::newRow("value to a switch") << QStringList{"--monitor=yes"} << error << "" << 0.0 << 0.0;
    // Qt's own options belong to the window. A run without one refuses them like any other unknown
    // option.
    QTest::newRow("Qt's option") << QStringList{"--monitor", "-platform", "offscreen"} << error << "" << 0.0 << 0.0;
    QTest::newRow("short option unknown") << QStringList{"-x"} << error << "" << 0.0 << 0.0;
    // A single dash is a value, not an option: it stands for standard output here and for standard
    // input with --apply.
    QTest::newRow("dump to standard output") << QStringList{"--dump", "-"} << int(M::Dump) << "-" << 5.0 << 0.0;
    QTest::newRow("apply standard input") << QStringList{"--apply", "-", "--timeout", "1"} << int(M::Apply) << "-"
                                          << 1.0 << 0.0;
    QTest::newRow("apply=-") << QStringList{"--apply=-"} << int(M::Apply) << "-" << 5.0 << 0.0;
    QTest::newRow("dump as text") << QStringList{"--dump", "a.txt", "--format", "text"} << int(M::Dump) << "a.txt"
                                  << 5.0 << 0.0;
    QTest::newRow("format first") << QStringList{"--format=binary", "--dump", "a"} << int(M::Dump) << "a" << 5.0
                                  << 0.0;
    QTest::newRow("list") << QStringList{"--list"} << int(M::List) << "" << 5.0 << 0.0;
    QTest::newRow("list one serial") << QStringList{"--list", "--serial", "K1"} << int(M::List) << "" << 5.0 << 0.0;
    QTest::newRow("dump from a node") << QStringList{"--dump", "a", "--device", "/dev/hidraw3"} << int(M::Dump) << "a"
                                      << 5.0 << 0.0;
    QTest::newRow("list and a mode") << QStringList{"--list", "--monitor"} << error << "" << 0.0 << 0.0;
    // Each of the two names a unit, and they might name different ones, so the pair is refused
    // rather than ranked.
    QTest::newRow("serial and device") << QStringList{"--list", "--serial", "K1", "--device", "/dev/hidraw3"} << error
                                       << "" << 0.0 << 0.0;
    QTest::newRow("serial without its value") << QStringList{"--list", "--serial"} << error << "" << 0.0 << 0.0;
    QTest::newRow("empty serial") << QStringList{"--list", "--serial="} << error << "" << 0.0 << 0.0;
    QTest::newRow("seconds with list") << QStringList{"--list", "--seconds", "2"} << error << "" << 0.0 << 0.0;
}

void TestCommandLine::usageErrorsSayWhatIsWrong_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("says");
    QTest::newRow("file missing before an option") << QStringList{"--dump", "--timeout", "3"}
                                                   << "--dump needs a file name, not the option --timeout";
    QTest::newRow("file missing at the end") << QStringList{"--apply"} << "--apply needs a file name.";
    QTest::newRow("file missing after --") << QStringList{"--dump", "--"} << "--dump needs a file name.";
    QTest::newRow("seconds missing") << QStringList{"--monitor", "--seconds"} << "--seconds needs a number of seconds.";
    // "-1" is taken as the value of --timeout and refused for being out of range, while "-x.kcf"
    // in the next row is taken for an option. A user who types a negative number is thus told
    // about the number.
    QTest::newRow("negative timeout is a number") << QStringList{"--monitor", "--timeout", "-1"} << "not '-1'";
    QTest::newRow("file that looks like an option") << QStringList{"--apply", "-x.kcf"} << "not the option -x.kcf";
    QTest::newRow("unknown long option") << QStringList{"--bogus=1"} << "Unknown option '--bogus'";
    QTest::newRow("unknown short option") << QStringList{"-x"} << "Unknown option '-x'";
    QTest::newRow("switch with a value") << QStringList{"--monitor=yes"} << "--monitor takes no value.";
    QTest::newRow("argument after --") << QStringList{"--", "--monitor"} << "Unexpected argument '--monitor'";
    // Both spellings count as the same option, so `--timeout 1` followed by `--timeout=2` is a
    // repetition.
    QTest::newRow("twice") << QStringList{"--monitor", "--timeout", "1", "--timeout=2"}
                           << "--timeout was given more than once.";
    QTest::newRow("format with apply") << QStringList{"--apply", "a", "--format", "text"}
                                       << "--format goes only with --dump";
    QTest::newRow("format unknown") << QStringList{"--dump", "a", "--format", "xml"}
                                    << "--format takes binary or text, not 'xml'.";
    QTest::newRow("format missing") << QStringList{"--dump", "a", "--format"} << "--format needs binary or text.";
    QTest::newRow("device missing") << QStringList{"--monitor", "--device"} << "--device needs a device node.";
    QTest::newRow("serial empty") << QStringList{"--monitor", "--serial="} << "--serial needs a serial number.";
    QTest::newRow("serial and device") << QStringList{"--monitor", "--serial", "K", "--device", "/dev/hidraw1"}
                                       << "Give only one of --serial and --device.";
    QTest::newRow("two modes with list") << QStringList{"--list", "--dump", "a"}
                                         << "Give only one of --dump, --apply, --monitor and --list.";
}

void TestCommandLine::usageErrorsSayWhatIsWrong()
{
    QFETCH(QStringList, options);
    QFETCH(QString, says);
    const CommandLineRequest r = CommandLine::parse(QStringList{"Korvanta_app"} + options);
    QCOMPARE(int(r.mode), int(CommandLineRequest::Mode::Error));
    // The row gives only a part of the message, so the wording around it may change, but it has to
    // remain a single sentence on a single line.
    QVERIFY2(oneSentence(r.error) && r.error.contains(says), qPrintable(r.error));
}

void TestCommandLine::toolOptionsSelectTheCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("commandLine");
    // With no arguments the window opens. The false rows are those that go to the window, among
    // them Qt's options and a plain file name.
    QTest::newRow("nothing") << QStringList{} << false;
    QTest::newRow("-platform xcb") << QStringList{"-platform", "xcb"} << false;
    QTest::newRow("--platform offscreen") << QStringList{"--platform", "offscreen"} << false;
    QTest::newRow("-style fusion") << QStringList{"-style", "fusion"} << false;
    QTest::newRow("-reverse") << QStringList{"-reverse"} << false;
    QTest::newRow("-session") << QStringList{"-session", "1234_5678"} << false;
    QTest::newRow("-stylesheet") << QStringList{"-stylesheet", "dark.qss"} << false;
    // An option nobody knows does not select the command line; windowWithoutDisplaySaysSo sees the
    // same choice from outside for --bogus.
    QTest::newRow("unknown long option") << QStringList{"--bogus"} << false;
    QTest::newRow("a file") << QStringList{"setup.kcf"} << false;
    QTest::newRow("Qt options and a file") << QStringList{"-style", "fusion", "setup.kcf"} << false;
    // Each of these is enough alone, even --seconds or --format, which make no complete command.
    // The parser can then explain what is missing instead of a window opening.
    for (const char *option : {"--dump", "--apply", "--monitor", "--seconds", "--timeout", "--format", "--list",
                               "--help", "-h", "--version", "-v", "--"})
        QTest::addRow("%s", option) << QStringList{QString::fromLatin1(option)} << true;
    // Alone, these choose the window's unit.
    QTest::newRow("--serial") << QStringList{"--serial", "KV-1"} << false;
    QTest::newRow("--device=") << QStringList{"--device=/dev/hidraw3"} << false;
    QTest::newRow("--serial and a file") << QStringList{"--serial", "KV-1", "setup.kcf"} << false;
    QTest::newRow("--serial with --dump") << QStringList{"--serial", "KV-1", "--dump", "a.kcf"} << true;
    QTest::newRow("--dump=") << QStringList{"--dump=a.kcf"} << true;
    QTest::newRow("after Qt's options") << QStringList{"-style", "fusion", "--monitor"} << true;
    // Names are matched whole: a longer word that begins with --dump is not the option, and
    // neither is -dump with one dash in the next row.
    QTest::newRow("a prefix is not the option") << QStringList{"--dumpster"} << false;
    QTest::newRow("single dash long name") << QStringList{"-dump", "a.kcf"} << false;
}

void TestCommandLine::aFileAloneIsOfferedToTheUnit_data()
{
    QTest::addColumn<QStringList>("arguments");   // as QApplication leaves them
    QTest::addColumn<QString>("file");
    // A name comes back only if it is the single argument and not an option. Two files give the
    // empty string rather than the first of them, since it is not clear which one was meant.
    QTest::newRow("nothing") << QStringList{} << "";
    QTest::newRow("a .kcf file") << QStringList{"setup.kcf"} << "setup.kcf";
    QTest::newRow("a text file") << QStringList{"rally setup.txt"} << "rally setup.txt";
    QTest::newRow("two files") << QStringList{"a.kcf", "b.kcf"} << "";
    QTest::newRow("an option Qt left") << QStringList{"-nograb"} << "";
    QTest::newRow("a file and an option") << QStringList{"a.kcf", "-nograb"} << "";
}

void TestCommandLine::aFileAloneIsOfferedToTheUnit()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QCOMPARE(CommandLine::fileToOffer(QStringList{"Korvanta_app"} + arguments), file);
}

void TestCommandLine::windowStartsWithTheNamedUnit_data()
{
    QTest::addColumn<QStringList>("arguments");   // as QApplication leaves them
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("error");
    QTest::newRow("nothing") << QStringList{} << "" << "" << "" << "";
    QTest::newRow("--serial S") << QStringList{"--serial", "KV-1"} << "KV-1" << "" << "" << "";
    QTest::newRow("--serial=S") << QStringList{"--serial=KV-1"} << "KV-1" << "" << "" << "";
    QTest::newRow("--device P") << QStringList{"--device", "/dev/hidraw3"} << "" << "/dev/hidraw3" << "" << "";
    QTest::newRow("a file after") << QStringList{"--serial", "KV-1", "a.kcf"} << "KV-1" << "" << "a.kcf" << "";
    QTest::newRow("a file before") << QStringList{"a.kcf", "--device=/dev/hidraw3"} << "" << "/dev/hidraw3"
                                   << "a.kcf" << "";
    // Two files beside a serial number are no error: the unit is still chosen and no file is
    // offered.
    QTest::newRow("two files") << QStringList{"--serial", "KV-1", "a.kcf", "b.kcf"} << "KV-1" << "" << "" << "";
    // In the rows with an error the serial and device columns are never compared, because the test
    // returns once the message has matched.
    QTest::newRow("no value") << QStringList{"--serial"} << "" << "" << "" << "--serial needs a serial number.";
    QTest::newRow("an option for a value") << QStringList{"--device", "-nograb"} << "" << "" << ""
                                           << "--device needs a device node.";
    QTest::newRow("empty value") << QStringList{"--serial="} << "" << "" << "" << "--serial needs a serial number.";
    QTest::newRow("both") << QStringList{"--serial", "KV-1", "--device", "/dev/hidraw3"} << "KV-1" << "/dev/hidraw3"
                          << "" << "Give only one of --serial and --device.";
    QTest::newRow("twice") << QStringList{"--serial", "KV-1", "--serial", "KV-2"} << "KV-1" << "" << ""
                           << "--serial was given more than once.";
}

void TestCommandLine::windowStartsWithTheNamedUnit()
{
    QFETCH(QStringList, arguments);
    const WindowStart start = CommandLine::windowStart(QStringList{"Korvanta_app"} + arguments);
    // QTEST compares with the column of that name in the current row. The error goes first, since
    // the other fields are checked only when it is empty.
    QTEST(start.error, "error");
    if (!start.error.isEmpty())
        return;
    QTEST(start.serial, "serial");
    QTEST(start.device, "device");
    QTEST(start.file, "file");
}

void TestCommandLine::toolOptionsSelectTheCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, commandLine);
    QCOMPARE(CommandLine::wanted(QStringList{"Korvanta_app"} + arguments), commandLine);
    // The same from main()'s argv.
    QVector<QByteArray> bytes{"Korvanta_app"};
    // The vector of bytes is filled completely before any pointer into it is taken; adding to it
    // afterwards could move the arrays that argv refers to.
    for (const QString &a : arguments)
        bytes << a.toLocal8Bit();
    QVector<char *> argv;
    for (QByteArray &b : bytes)
        argv << b.data();
    // The array has no null pointer at its end, unlike a real argv, so wanted() has to go by the
    // count.
    QCOMPARE(CommandLine::wanted(argv.size(), argv.data()), commandLine);
}

void TestCommandLine::parsing()
{
    QFETCH(QStringList, options);
    QFETCH(int, mode);
    QFETCH(QString, file);
    QFETCH(double, timeout);
    QFETCH(double, seconds);

    const CommandLineRequest r = CommandLine::parse(QStringList{"Korvanta_app"} + options);
    QCOMPARE(int(r.mode), mode);
    if (r.mode == CommandLineRequest::Mode::Error) {
        // An error must come with a message that can be printed as it is.
        QVERIFY2(oneSentence(r.error), qPrintable(r.error));
        return;
    }
    QVERIFY(r.error.isEmpty());
    QCOMPARE(r.file, file);
    // Help and version use neither number, so what the parser leaves in them is not fixed by the
    // test.
    if (r.mode != CommandLineRequest::Mode::Help && r.mode != CommandLineRequest::Mode::Version) {
        QCOMPARE(r.timeoutSeconds, timeout);
        QCOMPARE(r.seconds, seconds);
    }
}

void TestCommandLine::helpListsOptionsAndExitCodes()
{
    const QString help = CommandLine::helpText();
    for (const char *option : {"--help", "--version", "--dump <file>", "--apply <file>", "--monitor", "--seconds <N>",
                               "--timeout <seconds>"})
        QVERIFY2(help.contains(QLatin1String(option)), option);
    // Looks for each code from 0 to 4 at the start of an indented line with some text after it. A
    // digit elsewhere in the help, such as the one in "default 5", does not satisfy it.
    for (int code = 0; code <= 4; ++code)
        QVERIFY2(help.contains(QRegularExpression(QStringLiteral("\\n\\s+%1\\s+\\S").arg(code))),
                 qPrintable(QString::number(code)));
    QVERIFY(help.contains("default 5"));
}

void TestCommandLine::versionNamesProductAndRelease()
{
    QCOMPARE(CommandLine::versionText(), QStringLiteral("Korvanta Pedal Tuning Utility 1.2\n"));
}

void TestCommandLine::dumpKeepsEveryByteButTheTransfersOwn()
{
    auto unit = std::make_shared<SimulatedPedalUnit>();
    unit->setConfig(unusualConfig());
    const QString file = path("reserved.kcf");

    const Outcome o = run({"--dump", file}, unit);
    QCOMPARE(o.code, int(ExitDone));
    QVERIFY(o.err.isEmpty());
    QVERIFY(o.out.isEmpty());
    const QByteArray written = readFile(file);
    QCOMPARE(written.size(), 192);
    const QByteArray sent = bytesOf(unit->config());
    // Compared byte by byte first, so a failure names the place. The comparison of the whole file
    // further down then also fixes the bytes skipped here.
    for (int i = 0; i < 192; ++i)
        if (!transferByte(i))
            QVERIFY2(written[i] == sent[i], qPrintable(QStringLiteral("byte %1").arg(i)));
    QVERIFY(normalisedFile(written));
    QCOMPARE(written, bytesOf(normalised(unit->config())));
    // Nothing was written to the unit: a dump only reads.
    QCOMPARE(unit->writesTaken(), 0u);
    QCOMPARE(unit->hostCodeCount(BLOCK1), size_t(0));
}

void TestCommandLine::dumpReplacesAnExistingFileWhole()
{
    auto unit = std::make_shared<SimulatedPedalUnit>();
    const QString file = path("existing.kcf");
    // The old file is longer than a record. Writing over it in place would leave 808 of its 1000
    // bytes behind the new 192.
    QVERIFY(writeFile(file, QByteArray(1000, 'x')));
    QCOMPARE(run({"--dump", file}, unit).code, int(ExitDone));
    QCOMPARE(readFile(file), bytesOf(normalised(unit->config())));
}

void TestCommandLine::dumpWithoutUnitWritesNothing_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("badBlock");   // read-back block sent with a wrong CRC, 0 none, -1 no access
    QTest::addColumn<QString>("says");
    QTest::newRow("no unit") << false << int(Fault::None) << 0 << "No pedal unit";
    QTest::newRow("unit never answers a read") << true << int(Fault::LoseReadRequests) << 0 << "did not send";
    QTest::newRow("unit may not be opened") << true << int(Fault::None) << -1 << SimulatedPedalUnit::DeviceNode;
    // A wrong CRC in any one block spoils the whole read-back, so each of the three is tried
    // alone.
    for (int block = 1; block <= 3; ++block)
        QTest::addRow("block %d of every read-back broken", block) << true << int(Fault::None) << block
                                                                   << "could not be read";
}

void TestCommandLine::dumpWithoutUnitWritesNothing()
{
    QFETCH(bool, present);
    QFETCH(int, fault);
    QFETCH(int, badBlock);
    QFETCH(QString, says);
    auto unit = std::make_shared<SimulatedPedalUnit>();
    unit->setPresent(present);
    // The one column serves two settings: -1 means that access is denied, and max() then turns it
    // into 0, no broken block.
    unit->setAccessDenied(badBlock < 0);
    unit->setBadCrcBlock(std::max(badBlock, 0));
    // Each row gets a file of its own, named after its tag, so a file left by one row cannot hide
    // a failure in the next. The prefix is what the last check filters by.
    const QString file = path(QStringLiteral("none-%1.kcf").arg(QTest::currentDataTag()).replace(' ', '-'));

    QElapsedTimer clock;
    clock.start();
    // Long enough for the worker's read-back attempts to run out first.
    const Outcome o = run({"--dump", file, "--timeout", badBlock > 0 ? "30" : "1"}, unit, Fault(fault));
    QCOMPARE(o.code, int(ExitNoUnit));
    // Where no bad block is involved the run has to use up its 1 second before it gives up; 900 ms
    // leaves some room for the timer. With a bad block it may end earlier, as soon as the attempts
    // are used up.
    if (badBlock <= 0)
        QVERIFY(clock.elapsed() >= 900);
    QVERIFY2(oneSentence(o.err) && o.err.contains(says), qPrintable(o.err));
    QVERIFY(!QFile::exists(file));
    // Not even a temporary file is left behind.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden).filter("none-").size(), 0);
}

void TestCommandLine::dumpRefusesToReplaceWhatIsNoRegularFile()
{
    auto unit = std::make_shared<SimulatedPedalUnit>();
    const QString folder = path("a-folder");
    QVERIFY(QDir().mkpath(folder));
    const Outcome o = run({"--dump", folder}, unit);
    QCOMPARE(o.code, int(ExitUsageOrFile));
    QVERIFY2(oneSentence(o.err), qPrintable(o.err));
    QVERIFY(QFileInfo(folder).isDir());
    // The target is judged before the unit is touched: a dump that cannot be stored opens nothing.
    QCOMPARE(unit->openCount(), 0u);

    // The folder that would hold the file does not exist, and the dump does not create it.
    const Outcome missing = run({"--dump", path("no-such-folder/x.kcf")}, unit);
    QCOMPARE(missing.code, int(ExitUsageOrFile));
    QVERIFY2(oneSentence(missing.err), qPrintable(missing.err));
}

void TestCommandLine::dumpOnAFullDiskKeepsTheOldFile()
{
    if (::geteuid() != 0)
        QSKIP("a full disk is a small tmpfs here, and only root may mount one");
    const QString disk = path("full-disk");
    QVERIFY(QDir().mkpath(disk));
    QProcess mount;
    // 12 KiB are three pages of 4096 bytes: one goes to the old file and the filler takes what is
    // left.
    mount.start(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=12k", "tmpfs", disk});
    if (!mount.waitForFinished(Patience) || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0)
        QSKIP("this machine refuses to mount a tmpfs (a container without the right to)");
    // Unmounts when the function is left. QVERIFY and QCOMPARE return from it at the first
    // failure, so a plain call at the end would leave the disk mounted.
    struct Unmount {
        QString where;
        ~Unmount() { QProcess::execute(QStringLiteral("umount"), {where}); }
    } unmount{disk};

    const QString file = disk + QStringLiteral("/setup.kcf");
    const QByteArray old = bytesOf(unitRecord());
    QVERIFY(writeFile(file, old));
    {
        // Whatever room is left goes to a filler.
        QFile filler(disk + QStringLiteral("/filler"));
        // Unbuffered, so a write reports the result of the disk itself. With Qt's buffer the loop
        // below would count bytes that never arrived.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) > 0) {
        }
    }
    auto unit = std::make_shared<SimulatedPedalUnit>();
    unit->setConfig(unusualConfig());
    const Outcome o = run({"--dump", file}, unit);
    // With no room for a second copy the dump fails as a whole. The old file has to be intact,
    // which rules out emptying it before the new content is stored.
    QCOMPARE(o.code, int(ExitUsageOrFile));
    QVERIFY2(oneSentence(o.err) && o.err.contains(file), qPrintable(o.err));
    QCOMPARE(readFile(file), old);
    // No partial copy is left beside it.
    QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{"filler", "setup.kcf"}));
}

void TestCommandLine::dumpToStandardOutput()
{
    auto unit = std::make_shared<SimulatedPedalUnit>();
    unit->setConfig(unusualConfig());
    // The folder is listed before and after the run, which catches any file the dump leaves there
    // under whatever name.
    const QStringList before = QDir::current().entryList(QDir::AllEntries | QDir::Hidden);
    const Outcome o = run({"--dump", "-"}, unit);
    QCOMPARE(o.code, int(ExitDone));
    QVERIFY2(o.err.isEmpty(), qPrintable(o.err));
    QCOMPARE(o.outBytes, bytesOf(normalised(unit->config())));
    // No file called "-" instead.
    QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::Hidden), before);
}

void TestCommandLine::binaryDumpsOfOneSetupAreIdentical()
{
    auto unit = std::make_shared<SimulatedPedalUnit>();
    unit->setConfig(unusualConfig());
    const QString first = path("same-1.kcf");
    QCOMPARE(run({"--dump", first}, unit).code, int(ExitDone));

    // The same setup sent again: the unit now holds another sequence number and CRCs.
    const config_report_ before = unit->config();
    config_report_ again = unusualConfig();
    // 0x99 in all three blocks gives the file sequence numbers of its own. They must not reach a
    // later dump.
    again.sequence = again.sequence_2 = again.sequence_3 = 0x99;
    const QString file = path("same-again.kcf");
    QVERIFY(writeFile(file, bytesOf(again)));
    QCOMPARE(run({"--apply", file}, unit).code, int(ExitDone));
    const config_report_ after = unit->config();
    // Makes sure the premise holds: if the unit's bytes had stayed the same, two equal dumps would
    // prove nothing.
    QVERIFY(std::memcmp(&before, &after, sizeof before) != 0);

    const QString second = path("same-2.kcf");
    QCOMPARE(run({"--dump", second}, unit).code, int(ExitDone));
    QCOMPARE(readFile(second), readFile(first));

    // Another unit with the same setup under other sequence numbers.
    auto other = std::make_shared<SimulatedPedalUnit>();
    config_report_ stamped = unusualConfig();
    // Three different numbers, so a dump that cleared only the first block's sequence would show
    // as well.
    stamped.sequence = 7;
    stamped.sequence_2 = 8;
    stamped.sequence_3 = 9;
    other->setConfig(stamped);
    const Outcome o = run({"--dump", "-"}, other);
    QCOMPARE(o.code, int(ExitDone));
    QCOMPARE(o.outBytes, readFile(first));
    QVERIFY(normalisedFile(o.outBytes));
}

void TestCommandLine::textDumpNamesEveryFieldInItsOrder()
{
    auto unit = std::make_shared<SimulatedPedalUnit>();
    unit->setConfig(unusualConfig());
    const QString file = path("named.txt");
    const Outcome o = run({"--dump", file, "--format", "text"}, unit);
    QCOMPARE(o.code, int(ExitDone));
    QVERIFY2(o.err.isEmpty(), qPrintable(o.err));
    const QByteArray text = readFile(file);
    // Pedal by pedal, then the curves. This is the writer's order; the reader does not depend on
    // it, as the row with the fields in another order shows.
    const QStringList order{"gas_low",        "gas_high",     "gas_smoothing",     "gas_profile",
                            "brake_low",      "brake_high",   "brake_smoothing",   "brake_profile",
                            "clutch_low",     "clutch_high",  "clutch_smoothing",  "clutch_profile",
                            "clutch_enabled", "curve_1",      "curve_2",           "curve_3"};
    QCOMPARE(fieldsOf(text), order);
    const config_report_ c = unusualConfig();
    QVERIFY(text.contains("\ngas_low = 110\n"));
    QVERIFY(text.contains("\nbrake_high = 3820\n"));
    QVERIFY(text.contains("\ngas_profile = 2\n"));
    QVERIFY(text.contains("\nbrake_smoothing = 2\n"));
    QVERIFY(text.contains("\nclutch_enabled = 0\n"));
    // Each knot is preceded by one space and the newline follows the last directly, so this also
    // fixes the spacing within the line.
    QByteArray curve3 = "\ncurve_3 =";
    for (uint16_t knot : c.curve_3)
        curve3 += ' ' + QByteArray::number(knot);
    QVERIFY(text.contains(curve3 + '\n'));
    // To standard output alike.
    const Outcome out = run({"--format=text", "--dump", "-"}, unit);
    QCOMPARE(out.code, int(ExitDone));
    QCOMPARE(out.outBytes, text);
}

void TestCommandLine::textDumpAppliedAndDumpedAgainIsTheSame_data()
{
    QTest::addColumn<bool>("throughStandardStreams");
    QTest::newRow("files") << false;
    QTest::newRow("standard output and input") << true;
}

void TestCommandLine::textDumpAppliedAndDumpedAgainIsTheSame()
{
    QFETCH(bool, throughStandardStreams);
    auto from = std::make_shared<SimulatedPedalUnit>();
    from->setConfig(unusualConfig());
    const QString file = path("round.txt");
    const QString target = throughStandardStreams ? QStringLiteral("-") : file;
    const Outcome dumped = run({"--dump", target, "--format", "text"}, from);
    QCOMPARE(dumped.code, int(ExitDone));
    const QByteArray text = throughStandardStreams ? dumped.outBytes : readFile(file);

    // A unit of its own: its reserved bytes and firmware stay its own.
    auto to = std::make_shared<SimulatedPedalUnit>();
    // The target unit starts from another record and has two marked reserved bytes. The text form
    // has no name for them, so after the apply they must still be 0x42 and 0x24 and not the values
    // of the unit that was dumped.
    config_report_ own = SimulatedPedalUnit::factoryConfig();
    own.reserved_2[0] = 0x42;
    own.reserved_1[4] = 0x24;
    to->setConfig(own);
    RunSetup setup;
    // Set in both rows; when a file is named, the run takes its text from there.
    setup.input = text;
    const Outcome applied = run({"--apply", target}, to, Fault::None, setup);
    QCOMPARE(applied.code, int(ExitDone));
    QVERIFY2(applied.err.isEmpty(), qPrintable(applied.err));
    QVERIFY(sameNamedFields(to->config(), unusualConfig()));
    QCOMPARE(to->config().reserved_2[0], uint8_t(0x42));
    QCOMPARE(to->config().reserved_1[4], uint8_t(0x24));
    QCOMPARE(to->config().fw_minor, own.fw_minor);

    const Outcome again = run({"--dump", "-", "--format", "text"}, to);
    QCOMPARE(again.code, int(ExitDone));
    // Equal to the byte although the second unit kept reserved bytes and firmware of its own: the
    // text depends on the named settings alone.
    QCOMPARE(again.outBytes, text);
}

void TestCommandLine::applyTakesTextWrittenByHand_data()
{
    QTest::addColumn<QByteArray>("text");
    const QByteArray written = textOf(unusualConfig());
    QTest::newRow("as written") << written;
    QByteArray crlf = written;
    crlf.replace("\n", "\r\n");
    QTest::newRow("CR LF lines") << crlf;
    // No spaces around the equals sign, spaces before the name and a comment after the value, all
    // in one line.
    QByteArray commented = withLine(written, "gas_low", "  gas_low=110   # the throttle's rest, in sensor counts");
    commented = "\n\n# setup for the rally game\n\t\n" + commented + "\n# end";
    QTest::newRow("comments, blanks, spacing") << commented;
    // Splitting at the newlines gives the lines, and reversing them turns the comment lines and
    // the empty last piece round as well. No line depends on its neighbour.
    QList<QByteArray> lines = written.split('\n');
    std::reverse(lines.begin(), lines.end());
    QTest::newRow("fields in another order") << lines.join('\n');
    // 03820 is read as decimal 3820; the leading zero does not make it octal. trimmed() takes away
    // the newline at the end of the last line.
    QTest::newRow("leading zeros, no last newline") << withLine(written, "brake_high", "brake_high = 03820").trimmed();
    QTest::newRow("UTF-8 in a comment") << "# Педали для ралли, pédalier\n" + written;
}

void TestCommandLine::applyTakesTextWrittenByHand()
{
    QFETCH(QByteArray, text);
    const QString file = path("by-hand.txt");
    QVERIFY(writeFile(file, text));
    auto unit = std::make_shared<SimulatedPedalUnit>();
    const Outcome o = run({"--apply", file}, unit);
    QCOMPARE(o.code, int(ExitDone));
    QVERIFY2(o.err.isEmpty(), qPrintable(o.err));
    QCOMPARE(unit->writesTaken(), 1u);
    // Only the named fields are compared, since the unit keeps its own reserved bytes and the text
    // says nothing about them.
    QVERIFY(sameNamedFields(unit->config(), unusualConfig()));
}

void TestCommandLine::applyRefusesBadTextsAndSendsNothing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("says");
    const QByteArray t = textOf(unusualConfig());
    // The writer's three comment lines come first: gas_low is on line 4, curve_3 on 19.
    QTest::newRow("unknown field") << withLine(t, "gas_low", "gas_lo = 110")
                                   << "is not a configuration text: line 4 names the unknown field 'gas_lo'.";
    QTest::newRow("missing field") << withLine(t, "clutch_enabled", "") << "no line gives clutch_enabled.";
    QTest::newRow("field twice") << t + "gas_low = 5\n" << "line 20 gives gas_low again (first on line 4).";
    // 70000 does not fit the 16 bits of a value and is an error of the text, reported with its
    // line. 5000 further down fits them and is refused by the range check instead, with other
    // words.
    QTest::newRow("above 65535") << withLine(t, "gas_low", "gas_low = 70000")
                                 << "line 4 gives gas_low '70000', not a whole number from 0 to 65535.";
    QTest::newRow("not a number") << withLine(t, "brake_low", "brake_low = ten")
                                  << "line 8 gives brake_low 'ten', not a whole number";
    QTest::newRow("negative") << withLine(t, "brake_low", "brake_low = -1") << "line 8 gives brake_low '-1'";
    QTest::newRow("fraction") << withLine(t, "brake_low", "brake_low = 1.5") << "line 8 gives brake_low '1.5'";
    QTest::newRow("hexadecimal") << withLine(t, "brake_low", "brake_low = 0x10") << "line 8 gives brake_low '0x10'";
    QTest::newRow("knot missing") << withLine(t, "curve_2", "curve_2 = 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15")
                                  << "line 18 gives curve_2 15 values, not 16.";
    QTest::newRow("two values") << withLine(t, "gas_high", "gas_high = 1 2") << "line 5 gives gas_high 2 values, not 1.";
    QTest::newRow("no value") << withLine(t, "gas_high", "gas_high =") << "line 5 gives gas_high 0 values, not 1.";
    QTest::newRow("no equals sign") << withLine(t, "gas_high", "gas_high 3910")
                                    << "line 5 is not 'name = value' but 'gas_high 3910'.";
    QTest::newRow("only comments") << QByteArray("# nothing\n") << "no line gives gas_low.";
    // Beyond the unit's ranges: the same check, and words, as a binary file's.
    QTest::newRow("pin above full scale") << withLine(t, "gas_high", "gas_high = 5000")
                                          << "holds values outside the unit's ranges: gas_high 5000.";
    // The fifth of the sixteen values is too large. Knots are counted from 1 in the message, so
    // index 4 appears as knot 5.
    QTest::newRow("knot above full scale")
        << withLine(t, "curve_3", "curve_3 = 0 0 0 0 4096 0 0 0 0 0 0 0 0 0 0 0") << "curve_3 knot 5 4096.";
    QTest::newRow("profile 3") << withLine(t, "clutch_profile", "clutch_profile = 3") << "clutch_profile 3.";
    // The record holds smoothing in a single byte, where 300 would become 44. The check has to see
    // the number before it is narrowed, and the message has to show 300.
    QTest::newRow("smoothing beyond a byte") << withLine(t, "brake_smoothing", "brake_smoothing = 300")
                                             << "brake_smoothing 300.";
    QTest::newRow("clutch flag 2") << withLine(t, "clutch_enabled", "clutch_enabled = 2") << "clutch_enabled 2.";
    // The text itself adds a few hundred bytes to the 70000, so only the first two digits of the
    // reported size are expected.
    QTest::newRow("longer than any") << t + QByteArray(70000, '#') << "holds 70";
}

void TestCommandLine::applyRefusesBadTextsAndSendsNothing()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, says);
    const QString file = path("bad.txt");
    QVERIFY(writeFile(file, text));
    // Each text is tried as a file and through standard input, with a fresh unit each time, since
    // both ways must refuse it alike.
    for (const QString &target : {file, QStringLiteral("-")}) {
        auto unit = std::make_shared<SimulatedPedalUnit>();
        const config_report_ before = unit->config();
        RunSetup setup;
        setup.input = text;
        const Outcome o = run({"--apply", target}, unit, Fault::None, setup);
        QCOMPARE(o.code, int(ExitFileRefused));
        // Standard input holding more than any file is refused before it is looked at.
        const QString expected = target == "-" && text.size() > 65536 ? QStringLiteral("more than 65536") : says;
        QVERIFY2(oneSentence(o.err) && o.err.contains(expected), qPrintable(o.err));
        // The message opens with the source of the text, so a user with several files knows which
        // one was meant.
        QVERIFY2(o.err.startsWith(target == "-" ? QStringLiteral("Standard input") : file), qPrintable(o.err));
        // The refusal comes before the unit is opened, so nothing can have been sent.
        QCOMPARE(unit->openCount(), 0u);
        QVERIFY(unit->hostReports().empty());
        QCOMPARE(bytesOf(unit->config()), bytesOf(before));
    }
}

void TestCommandLine::applyFromStandardInput_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("says");
    const QByteArray good = bytesOf(unusualConfig());
    // Valid in size and framing, with one value above the range, so the refusal has to come from
    // the range check and not from an earlier one.
    config_report_ range = unusualConfig();
    range.gas_high = 5000;
    QTest::newRow("a record") << good << int(ExitDone) << "";
    QTest::newRow("nothing") << QByteArray() << int(ExitFileRefused) << "Standard input holds 0 bytes";
    QTest::newRow("100 bytes") << good.left(100) << int(ExitFileRefused) << "Standard input holds 100 bytes";
    QTest::newRow("193 bytes") << good + 'x' << int(ExitFileRefused) << "Standard input holds 193 bytes";
    QTest::newRow("zeros") << QByteArray(192, '\0') << int(ExitFileRefused) << "Standard input is not a configuration";
    QTest::newRow("out of range") << bytesOf(range) << int(ExitFileRefused) << "gas_high 5000";
    // Far above the limit of 65536 bytes: the runner stops reading there and reports the limit,
    // because it does not know the full size.
    QTest::newRow("endless") << QByteArray(200000, '\x03') << int(ExitFileRefused) << "more than 65536 bytes";
}

void TestCommandLine::applyFromStandardInput()
{
    QFETCH(QByteArray, input);
    QFETCH(int, code);
    QFETCH(QString, says);
    auto unit = std::make_shared<SimulatedPedalUnit>();
    const config_report_ before = unit->config();
    RunSetup setup;
    setup.input = input;
    const Outcome o = run({"--apply", "-"}, unit, Fault::None, setup);
    QCOMPARE(o.code, code);
    // A successful run says nothing on standard error, and the unit has taken exactly one record.
    if (code == ExitDone) {
        QVERIFY2(o.err.isEmpty(), qPrintable(o.err));
        QCOMPARE(unit->writesTaken(), 1u);
        QVERIFY(sameSettings(unit->config(), unusualConfig()));
        return;
    }
    QVERIFY2(oneSentence(o.err) && o.err.contains(says), qPrintable(o.err));
    // Refused input never leads to an open, so the unit keeps even its sequence numbers, which is
    // why the whole record is compared.
    QCOMPARE(unit->openCount(), 0u);
    QCOMPARE(bytesOf(unit->config()), bytesOf(before));
}

void TestCommandLine::pathsComeOutAsGiven_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("name");     // under the temporary folder
    QTest::addColumn<QByteArray>("bytes"); // written there first, unless empty
    QTest::addColumn<int>("code");

    const QByteArray good = bytesOf(unusualConfig());
    // The names contain %1 and %2, the place markers of QString::arg. A message put together by
    // chained arg() calls would fill them in, and the path would come out altered.
    QTest::newRow("short file") << "--apply" << "short-%2-%1.kcf" << good.left(100) << int(ExitFileRefused);
    QTest::newRow("framing") << "--apply" << "framing-%1%2.kcf" << QByteArray(192, '\0') << int(ExitFileRefused);
    config_report_ range = unusualConfig();
    range.gas_high = 5000;
    QTest::newRow("out of range") << "--apply" << "range-%2.kcf" << bytesOf(range) << int(ExitFileRefused);
    QTest::newRow("missing") << "--apply" << "missing-%1-%2.kcf" << QByteArray() << int(ExitUsageOrFile);
    QTest::newRow("no folder") << "--dump" << "no-%2-folder/%1.kcf" << QByteArray() << int(ExitUsageOrFile);
}

void TestCommandLine::pathsComeOutAsGiven()
{
    QFETCH(QString, mode);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    const QString file = path(name);
    if (!bytes.isEmpty())
        QVERIFY(writeFile(file, bytes));
    auto unit = std::make_shared<SimulatedPedalUnit>();
    const Outcome o = run({mode, file}, unit);
    QCOMPARE(o.code, code);
    // For a dump into a folder that does not exist the message names the folder; for an apply it
    // names the file.
    const QString named = mode == "--dump" ? QFileInfo(file).absolutePath() : file;
    QVERIFY2(oneSentence(o.err) && o.err.contains(named), qPrintable(o.err));
    QCOMPARE(unit->openCount(), 0u);
}

void TestCommandLine::applySendsTheFileAndReadsItBack()
{
    auto unit = std::make_shared<SimulatedPedalUnit>();
    const config_report_ before = unit->config();
    config_report_ wanted = unusualConfig();
    // The file carries sequence numbers of its own. The write uses the worker's, so sameSettings
    // leaves them out of the comparison.
    wanted.sequence = wanted.sequence_2 = wanted.sequence_3 = 0x77;
    const QString file = path("apply.kcf");
    QVERIFY(writeFile(file, bytesOf(wanted)));

    const Outcome o = run({"--apply", file}, unit);
    QCOMPARE(o.code, int(ExitDone));
    QVERIFY(o.err.isEmpty());
    QCOMPARE(unit->writesTaken(), 1u);
    QVERIFY(sameSettings(unit->config(), wanted));
    // The unit must not have held these settings from the start, or the check above would pass
    // without any write.
    QVERIFY(!sameSettings(before, wanted));
    // The unit was asked again after the write end: its first answer came before.
    QVERIFY(unit->hostCodeCount(HOST_WRITE_END) >= 1);
    // Applying only reads the file; it is not brought into the normalised form on the way.
    QCOMPARE(readFile(file), bytesOf(wanted));
}

void TestCommandLine::applyRefusesBadFilesAndSendsNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("kind");   // how the path is made: file, folder, fifo, missing
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("says");

    const QByteArray good = bytesOf(unusualConfig());
    QByteArray framing = good;
    // Byte 64 opens block 2 and is 3, the report id, in a good record.
    framing[64] = 2;
    QByteArray blockNumber = good;
    // Byte 129 is the block number of block 3. With 2 there the file would hold block 2 twice and
    // no block 3.
    blockNumber[129] = 2;
    config_report_ range = unusualConfig();
    // Two faults in different blocks: the message has to list both, not stop at the first.
    range.gas_high = 5000;
    range.curve_3[4] = 4096;
    config_report_ profile = unusualConfig();
    profile.clutch_profile = 3;
    config_report_ smoothing = unusualConfig();
    smoothing.brake_smoothing = 7;
    config_report_ clutch = unusualConfig();
    clutch.clutch_enabled = 2;

    QTest::newRow("0 bytes") << QByteArray() << "file" << int(ExitFileRefused) << "0 bytes";
    QTest::newRow("100 bytes") << good.left(100) << "file" << int(ExitFileRefused) << "100 bytes";
    QTest::newRow("191 bytes") << good.left(191) << "file" << int(ExitFileRefused) << "191 bytes";
    QTest::newRow("193 bytes") << good + 'x' << "file" << int(ExitFileRefused) << "193 bytes";
    QTest::newRow("zeros") << QByteArray(192, '\0') << "file" << int(ExitFileRefused) << "framing";
    QTest::newRow("report id of block 2") << framing << "file" << int(ExitFileRefused) << "framing";
    QTest::newRow("number of block 3") << blockNumber << "file" << int(ExitFileRefused) << "framing";
    QTest::newRow("pin and knot above full scale") << bytesOf(range) << "file" << int(ExitFileRefused)
                                                   << "gas_high 5000, curve_3 knot 5 4096";
    QTest::newRow("profile 3") << bytesOf(profile) << "file" << int(ExitFileRefused) << "clutch_profile 3";
    QTest::newRow("smoothing 7") << bytesOf(smoothing) << "file" << int(ExitFileRefused) << "brake_smoothing 7";
    QTest::newRow("clutch flag 2") << bytesOf(clutch) << "file" << int(ExitFileRefused) << "clutch_enabled 2";
    QTest::newRow("folder") << QByteArray() << "folder" << int(ExitFileRefused) << "not a regular file";
    // Opening a pipe nobody writes to would block, so the kind of the path has to be checked
    // before it is read.
    QTest::newRow("named pipe") << QByteArray() << "fifo" << int(ExitFileRefused) << "not a regular file";
    // A missing file is a file error, not a refused file, and so ends with another code than the
    // rows above.
    QTest::newRow("missing") << QByteArray() << "missing" << int(ExitUsageOrFile) << "refused-missing";
}

void TestCommandLine::applyRefusesBadFilesAndSendsNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kind);
    QFETCH(int, code);
    QFETCH(QString, says);

    const QString file = path(QStringLiteral("refused-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
    // Nothing is made for the kind "missing", so the path simply does not exist.
    if (kind == "file")
        QVERIFY(writeFile(file, bytes));
    else if (kind == "folder")
        QVERIFY(QDir().mkpath(file));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);

    auto unit = std::make_shared<SimulatedPedalUnit>();
    const config_report_ before = unit->config();
    const Outcome o = run({"--apply", file}, unit);
    QCOMPARE(o.code, code);
    QVERIFY2(oneSentence(o.err) && o.err.contains(says), qPrintable(o.err));
    QCOMPARE(unit->openCount(), 0u);
    QVERIFY(unit->hostReports().empty());
    QCOMPARE(bytesOf(unit->config()), bytesOf(before));
}

void TestCommandLine::applyOfAnUnreadableFileIsAFileError()
{
    // The permission bits below do not hold root back, so as root the file would be read and the
    // unit written.
    if (::geteuid() == 0)
        QSKIP("root reads any file");
    const QString file = path("unreadable.kcf");
    QVERIFY(writeFile(file, bytesOf(unusualConfig())));
    QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
    auto unit = std::make_shared<SimulatedPedalUnit>();
    const Outcome o = run({"--apply", file}, unit);
    QCOMPARE(o.code, int(ExitUsageOrFile));
    QVERIFY2(oneSentence(o.err), qPrintable(o.err));
    QCOMPARE(unit->openCount(), 0u);
}

void TestCommandLine::applyWithoutUnitSendsNothing()
{
    auto unit = std::make_shared<SimulatedPedalUnit>();
    unit->setPresent(false);
    const QString file = path("nounit.kcf");
    QVERIFY(writeFile(file, bytesOf(unusualConfig())));
    const Outcome o = run({"--apply", file, "--timeout", "1"}, unit);
    QCOMPARE(o.code, int(ExitNoUnit));
    QVERIFY2(oneSentence(o.err), qPrintable(o.err));
    // The unit is absent for the whole run, so the time-out ends it with ExitNoUnit and not a
    // single report has gone out.
    QVERIFY(unit->hostReports().empty());
}

void TestCommandLine::applyUnconfirmedEndsWithFour_data()
{
    QTest::addColumn<int>("missingAck");   // block whose acknowledgement never comes, 0 none
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("says");

    QTest::newRow("no acknowledgement at all") << 0 << int(Fault::None) << "did not confirm";
    QTest::newRow("block 1 never acknowledged") << 1 << int(Fault::None) << "did not confirm";
    QTest::newRow("block 2 never acknowledged") << 2 << int(Fault::None) << "did not confirm";
    QTest::newRow("block 3 never acknowledged") << 3 << int(Fault::None) << "did not confirm";
    // -1 leaves the unit's acknowledgements alone, so from here on only the link's fault is at
    // work. The rows from 0 up hand their number to setAckFault.
    QTest::newRow("write end fails at the link") << -1 << int(Fault::FailWriteEnd) << "did not confirm";
    // The worker believes that the write was completed and reads the unit again. The old record
    // comes back, so the message speaks of a difference and not of a missing confirmation.
    QTest::newRow("write end lost on the way") << -1 << int(Fault::LoseWriteEnd) << "differs";
    QTest::newRow("unit takes something else") << -1 << int(Fault::AlterBlock2) << "differs";
    // The cable goes before the write end, so the unit has no whole record to take.
    QTest::newRow("unplugged mid-transfer") << -1 << int(Fault::UnplugAtBlock2) << "disconnected";
}

void TestCommandLine::applyUnconfirmedEndsWithFour()
{
    QFETCH(int, missingAck);
    QFETCH(int, fault);
    QFETCH(QString, says);

    auto unit = std::make_shared<SimulatedPedalUnit>();
    if (missingAck >= 0)
        unit->setAckFault(SimulatedPedalUnit::AckFault::Missing, missingAck);
    const config_report_ before = unit->config();
    const config_report_ wanted = unusualConfig();
    const QString file = path("unconfirmed.kcf");
    QVERIFY(writeFile(file, bytesOf(wanted)));

    const Outcome o = run({"--apply", file, "--timeout", "1"}, unit, Fault(fault));
    QCOMPARE(o.code, int(ExitNotConfirmed));
    QVERIFY2(oneSentence(o.err) && o.err.contains(says), qPrintable(o.err));
    // The unit holds its old record whole, never a part of the file.
    QVERIFY(!sameSettings(unit->config(), wanted));
    // In the altered case the unit did take a record, only not the one in the file, so its bytes
    // may have changed. In each other case the old record must be there down to its sequence
    // numbers.
    if (Fault(fault) != Fault::AlterBlock2)
        QCOMPARE(bytesOf(unit->config()), bytesOf(before));
}

void TestCommandLine::applyAcrossAReconnectDuringTheWrite_data()
{
    QTest::addColumn<int>("interruption");
    QTest::addColumn<int>("code");      // the host report after which it happens
    QTest::addColumn<bool>("onBus");    // the unit on a bus that lists it with serial number KV-0001
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("text");     // the file in the text form
    QTest::addColumn<int>("exit");
    QTest::addColumn<QString>("says");  // on standard error; empty for nothing
    QTest::addColumn<uint>("taken");    // records the first unit took

    using I = Interruption;
    const QStringList none;
    const QStringList bySerial{"--serial", "KV-0001"};
    const int done = int(ExitDone);
    const int four = int(ExitNotConfirmed);
    // The connection is lost after each kind of report in turn. Wherever it happens, the command
    // has to write again after the reopen and end with the record taken once.
    QTest::newRow("momentary after block 1") << int(I::Momentary) << int(BLOCK1) << false << none << false << done
                                             << "" << 1u;
    QTest::newRow("momentary after block 2") << int(I::Momentary) << int(BLOCK2) << false << none << false << done
                                             << "" << 1u;
    QTest::newRow("momentary after block 3, text") << int(I::Momentary) << int(BLOCK3) << false << none << true
                                                   << done << "" << 1u;
    QTest::newRow("momentary after the write end") << int(I::Momentary) << int(HOST_WRITE_END) << false << none
                                                   << false << done << "" << 1u;
    QTest::newRow("momentary, listed with its serial") << int(I::Momentary) << int(BLOCK2) << true << none << false
                                                       << done << "" << 1u;
    QTest::newRow("momentary, chosen by serial") << int(I::Momentary) << int(BLOCK2) << true << bySerial << true
                                                 << done << "" << 1u;
    // The write is tried three times in all. Each attempt loses its connection after block 2, so
    // the unit never receives a complete record.
    QTest::newRow("at every send") << int(I::EveryTime) << int(BLOCK2) << false << none << false << four
                                   << "reconnected during each of 3 writes" << 0u;
    QTest::newRow("swapped unit at the reopen") << int(I::Swapped) << int(BLOCK2) << false << none << false << four
                                                << "holding another configuration than before" << 0u;
    // After the reopen the unit answers with another record than before the write. It is taken for
    // a different unit, and the file is not sent to it.
    QTest::newRow("swapped, same record, another serial") << int(I::SwappedSerial) << int(BLOCK2) << true << none
                                                          << false << four << "(serial number KV-0002)" << 0u;
    // The record is the same here, so comparing configurations would not notice the exchange; the
    // serial number does.
    QTest::newRow("unplugged for good") << int(I::UnpluggedForGood) << int(BLOCK2) << false << none << false << four
                                        << "disconnected during the write and did not come back within" << 0u;
    QTest::newRow("unplugged and back") << int(I::UnpluggedAndBack) << int(BLOCK2) << false << none << false << done
                                        << "" << 1u;
}

void TestCommandLine::applyAcrossAReconnectDuringTheWrite()
{
    QFETCH(int, interruption);
    QFETCH(int, code);
    QFETCH(bool, onBus);
    QFETCH(QStringList, options);
    QFETCH(bool, text);
    QFETCH(int, exit);
    QFETCH(QString, says);
    QFETCH(uint, taken);
    using I = Interruption;
    const I how = I(interruption);

    auto bus = std::make_shared<SimulatedBus>();
    // Off the bus the unit has no listed serial number, so the command can recognise it only by
    // its configuration.
    const std::shared_ptr<SimulatedPedalUnit> unit =
        onBus ? bus->add("/dev/hidraw4", "KV-0001") : std::make_shared<SimulatedPedalUnit>();
    unit->setConfig(unusualConfig());
    const config_report_ before = unit->config();
    // Another unit holding the same record: only its serial number tells it apart.
    const auto twin = std::make_shared<SimulatedPedalUnit>();
    twin->setConfig(before);
    // Differs clearly from the first unit's record, so a read after the exchange cannot be
    // mistaken for the old unit.
    config_report_ other = SimulatedPedalUnit::factoryConfig();
    other.brake_high = 2999;

    std::unique_ptr<HidLink> link = onBus ? makeSimulatedBusLink(bus) : makeSimulatedLink(unit);
    switch (how) {
    case I::Momentary:
        unit->failReadOnHostCode(uint8_t(code));
        break;
    case I::EveryTime:
        // With -1 the failure is not used up by the first hit but comes back at each further send
        // of that block.
        unit->failReadOnHostCode(uint8_t(code), -1);
        break;
    case I::Swapped:
        unit->failReadOnHostCode(uint8_t(code));
        // Not before: the first open would find the other unit already.
        link = std::make_unique<HookedLink>(std::move(link), HookedLink::At::FirstClose,
                                            [unit, other] { unit->swapUnitAtReopen(other); });
        break;
    case I::SwappedSerial:
        unit->failReadOnHostCode(uint8_t(code));
        link = std::make_unique<HookedLink>(std::move(link), HookedLink::At::FirstClose, [bus, twin] {
            // The first unit leaves the bus and the twin appears at another node, so the reopen
            // finds the twin alone.
            bus->setPresent("/dev/hidraw4", false);
            bus->add("/dev/hidraw5", "KV-0002", twin);
        });
        break;
    case I::UnpluggedForGood:
        unit->unplugOnHostCode(uint8_t(code));
        break;
    case I::UnpluggedAndBack:
        unit->unplugOnHostCode(uint8_t(code));
        link = std::make_unique<HookedLink>(std::move(link), HookedLink::At::FirstFailedOpen, [unit] {
            // The trigger is disarmed before the unit comes back. Otherwise block 2 of the second
            // attempt would unplug it again.
            unit->unplugOnHostCode(0);
            unit->replug();
        });
        break;
    }

    // Two settings differ from what the unit holds, one pin and one knot of a curve. A record that
    // was never written, or written only in part, is therefore seen.
    config_report_ wanted = unusualConfig();
    wanted.gas_high = 3333;
    wanted.curve_2[7] = 1234;
    const QString file = path(text ? "reconnect.txt" : "reconnect.kcf");
    QVERIFY(writeFile(file, text ? textOf(wanted) : bytesOf(wanted)));
    // Each step's time-out ends only the unplugged run; the others end on
    // what the unit does, however loaded the machine (and the worker waits
    // a second between opens).
    const QString timeout = how == I::UnpluggedForGood ? QStringLiteral("1") : QStringLiteral("20");

    const Outcome o = run(QStringList{"--apply", file, "--timeout", timeout} + options, std::move(link));
    QCOMPARE(o.code, exit);
    if (says.isEmpty())
        QVERIFY2(o.err.isEmpty(), qPrintable(o.err));
    else
        QVERIFY2(oneSentence(o.err) && o.err.contains(says), qPrintable(o.err));
    QCOMPARE(unit->writesTaken(), taken);
    if (taken) {
        QVERIFY(sameSettings(unit->config(), wanted));
        // Once to the unit, after it came back: never a second time once taken.
        QCOMPARE(unit->openCount(), 2u);
        return;
    }
    // Whichever unit came back holds its own record whole, and no block of the file reached another unit.
    QCOMPARE(twin->writesTaken(), 0u);
    QCOMPARE(twin->hostCodeCount(BLOCK1), size_t(0));
    // In the swapped case the same simulated object now stands for the other unit, so it has to
    // hold `other` and not the record from before.
    if (how == I::Swapped)
        QVERIFY(sameSettings(unit->config(), other));
    else
        QCOMPARE(bytesOf(unit->config()), bytesOf(before));
    // Block 1 goes out once for each of the three attempts.
    if (how == I::EveryTime)
        QCOMPARE(unit->hostCodeCount(BLOCK1), size_t(3));
    // The one block 1 belongs to the attempt before the exchange; after it nothing of the file was
    // sent.
    if (how == I::Swapped)
        QCOMPARE(unit->hostCodeCount(BLOCK1), size_t(1));
}

void TestCommandLine::monitorPrintsLinesForTheSeconds()
{
    auto unit = std::make_shared<SimulatedPedalUnit>();
    unit->setPedals(1000, 2000, 3000);
    QElapsedTimer clock;
    clock.start();
    const Outcome o = run({"--monitor", "--seconds", "1"}, unit);
    QCOMPARE(o.code, int(ExitDone));
    // The run must last its full second; a monitor that stopped after its first line would
    // otherwise pass the checks on the format.
    QVERIFY(clock.elapsed() >= 1000);
    QVERIFY(o.err.isEmpty());
    const QStringList lines = o.out.split('\n', Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    // The pedals do not move during the run, so the outputs read now are those the last line was
    // made from.
    const SimulatedPedalUnit::Outputs outputs = unit->currentOutputs();
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = monitorLine.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
    }
    // The last line shows what the unit measured and put out.
    const QRegularExpressionMatch last = monitorLine.match(lines.last());
    QCOMPARE(last.captured(1).toInt(), 1000);
    QCOMPARE(last.captured(3).toInt(), 2000);
    QCOMPARE(last.captured(5).toInt(), 3000);
    QCOMPARE(last.captured(2).toInt(), int(outputs.throttle));
    QCOMPARE(last.captured(4).toInt(), int(outputs.brake));
    QCOMPARE(last.captured(6).toInt(), int(outputs.clutch));
}

void TestCommandLine::monitorEndsWithTwo_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("streaming");
    QTest::addColumn<QString>("says");
    QTest::newRow("no unit") << false << true << "No pedal unit";
    QTest::newRow("unplugged while monitoring") << true << true << "disconnected";
    QTest::newRow("unit sends no live values") << true << false << "no live values";
}

void TestCommandLine::monitorEndsWithTwo()
{
    QFETCH(bool, present);
    QFETCH(bool, streaming);
    QFETCH(QString, says);
    auto unit = std::make_shared<SimulatedPedalUnit>();
    unit->setPresent(present);
    if (!streaming)
        unit->setReportRate(0);
    std::unique_ptr<QTimer> unplug;
    if (present && streaming) {
        unplug = std::make_unique<QTimer>();
        // Asked again every 300 ms and driven by the event loop that run() turns while it waits.
        // Pulling the plug after a fixed time could hit a slow machine before it had connected,
        // and the message would be the one for no unit.
        QObject::connect(unplug.get(), &QTimer::timeout, [unit] {
            // Once live values have gone out, the connection has reached the runner.
            if (unit->isOpen() && unit->newestTickHandedOut() > 0)
                unit->unplug();
        });
        unplug->start(300);
    }
    const Outcome o = run({"--monitor", "--timeout", "1"}, unit);
    QCOMPARE(o.code, int(ExitNoUnit));
    QVERIFY2(oneSentence(o.err) && o.err.contains(says), qPrintable(o.err));
}

void TestCommandLine::monitorStopsWhenItsLinesCannotBeWritten()
{
    auto unit = std::make_shared<SimulatedPedalUnit>();
    FullDevice full;
    // Without --seconds: only the failed write ends it.
    RunSetup setup;
    setup.out = &full;
    const Outcome o = run({"--monitor"}, unit, Fault::None, setup);
    QCOMPARE(o.code, int(ExitUsageOrFile));
    // Both parts are needed: where the write failed and the reason the device gave.
    QVERIFY2(oneSentence(o.err) && o.err.contains("standard output") && o.err.contains("No space left"),
             qPrintable(o.err));
}

void TestCommandLine::listShowsEachUnit_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("denied");    // nodes this user may not open
    QTest::addColumn<QStringList>("absent");    // nodes unplugged
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("says");

    // One line per unit with tabs between its fields: node, serial number, firmware and whether it
    // can be opened. The last field is added by each row.
    const QString one = QStringLiteral("/dev/hidraw4\tserial KV-0001\tfirmware 1.7\t");
    const QString two = QStringLiteral("/dev/hidraw7\tserial KV-0002\tfirmware 1.7\t");
    const QString noAccess =
        QStringLiteral("no access (the udev rule /usr/lib/udev/rules.d/70-korvanta-pedals.rules gives it; plug the "
                       "unit in again once it is installed)");
    const QStringList none;
    QTest::newRow("two units") << QStringList{"--list"} << none << none << QStringList{one + "ok", two + "ok"}
                               << int(ExitDone) << "";
    // A unit without access is still listed, with the remedy beside it. One unit that can be
    // opened is enough for ExitDone.
    QTest::newRow("one may not be opened") << QStringList{"--list"} << QStringList{"/dev/hidraw4"} << none
                                           << QStringList{one + noAccess, two + "ok"} << int(ExitDone) << "";
    // Both lines are printed and the run still ends with ExitNoUnit: the list goes to standard
    // output, the reason to standard error.
    QTest::newRow("neither may be opened") << QStringList{"--list"} << QStringList{"/dev/hidraw4", "/dev/hidraw7"}
                                           << none << QStringList{one + noAccess, two + noAccess} << int(ExitNoUnit)
                                           << "This user may open none of the attached pedal units.";
    QTest::newRow("none attached") << QStringList{"--list"} << none << QStringList{"/dev/hidraw4", "/dev/hidraw7"}
                                   << QStringList{} << int(ExitNoUnit) << "No pedal unit is attached.";
    QTest::newRow("one unplugged") << QStringList{"--list"} << none << QStringList{"/dev/hidraw4"}
                                   << QStringList{two + "ok"} << int(ExitDone) << "";
    QTest::newRow("by serial") << QStringList{"--list", "--serial", "KV-0002"} << none << none
                               << QStringList{two + "ok"} << int(ExitDone) << "";
    QTest::newRow("by node") << QStringList{"--list", "--device", "/dev/hidraw4"} << none << none
                             << QStringList{one + "ok"} << int(ExitDone) << "";
    QTest::newRow("by a serial nobody has") << QStringList{"--list", "--serial", "KV-9"} << none << none
                                            << QStringList{} << int(ExitNoUnit)
                                            << "No pedal unit with serial number KV-9 is attached.";
    // The choice narrows the list first, so the other unit, which could be opened, does not turn
    // the result into a success.
    QTest::newRow("the chosen one may not be opened") << QStringList{"--list", "--serial", "KV-0001"}
                                                      << QStringList{"/dev/hidraw4"} << none
                                                      << QStringList{one + noAccess} << int(ExitNoUnit)
                                                      << "This user may open none of the attached pedal units.";
}

void TestCommandLine::listShowsEachUnit()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, denied);
    QFETCH(QStringList, absent);
    QFETCH(QStringList, lines);
    QFETCH(int, code);
    QFETCH(QString, says);
    TwoUnits units;
    for (const QString &node : denied)
        units.bus->setAccessDenied(node.toStdString(), true);
    for (const QString &node : absent)
        units.bus->setPresent(node.toStdString(), false);
    const Outcome o = run(options, units.link());
    QCOMPARE(o.code, code);
    // Empty pieces are dropped because the newline after the last line would leave one. The order
    // of the lines is part of the comparison.
    QCOMPARE(o.out.split('\n', Qt::SkipEmptyParts), lines);
    if (says.isEmpty())
        QVERIFY2(o.err.isEmpty(), qPrintable(o.err));
    else
        QCOMPARE(o.err, says + '\n');
    // Listing opens nothing.
    QCOMPARE(units.first->openCount() + units.second->openCount(), 0u);
}

void TestCommandLine::serialOrDeviceChoosesTheUnit_data()
{
    QTest::addColumn<QStringList>("choice");
    QTest::addColumn<int>("unit");   // 1 or 2; 0 for none
    QTest::newRow("first by serial") << QStringList{"--serial", "KV-0001"} << 1;
    QTest::newRow("second by serial") << QStringList{"--serial", "KV-0002"} << 2;
    QTest::newRow("first by node") << QStringList{"--device", "/dev/hidraw4"} << 1;
    QTest::newRow("second by node") << QStringList{"--device=/dev/hidraw7"} << 2;
    QTest::newRow("no choice: the first listed") << QStringList{} << 1;
    QTest::newRow("a serial nobody has") << QStringList{"--serial", "KV-9"} << 0;
    QTest::newRow("a node of no unit") << QStringList{"--device", "/dev/hidraw0"} << 0;
}

void TestCommandLine::serialOrDeviceChoosesTheUnit()
{
    QFETCH(QStringList, choice);
    QFETCH(int, unit);
    TwoUnits units;
    // For a choice that fits no unit these two are not used; the test returns before it comes to
    // them.
    const std::shared_ptr<SimulatedPedalUnit> chosen = unit == 1 ? units.first : units.second;
    const std::shared_ptr<SimulatedPedalUnit> other = unit == 1 ? units.second : units.first;

    const Outcome dump = run(QStringList{"--dump", "-", "--timeout", "1"} + choice, units.link());
    if (unit == 0) {
        QCOMPARE(dump.code, int(ExitNoUnit));
        // The two failing rows give option and value as separate words, so choice[1] exists for
        // them. A row written with "=" would need the value cut out here.
        const QString what = choice[0].startsWith("--serial") ? QStringLiteral("with serial number ")
                                                              : QStringLiteral("at ");
        // Both texts go in with a single arg() call, so a marker inside the value would not be
        // replaced. The number of seconds is 1, hence the singular.
        QCOMPARE(dump.err, QStringLiteral("No pedal unit %1%2 was found within 1 second.\n").arg(what, choice[1]));
        QVERIFY(dump.outBytes.isEmpty());
        QCOMPARE(units.first->openCount() + units.second->openCount(), 0u);
        return;
    }
    QCOMPARE(dump.code, int(ExitDone));
    QCOMPARE(dump.outBytes, bytesOf(normalised(chosen->config())));
    // The unit that was not chosen must not even be opened: a look at its configuration to find
    // the right one would already count.
    QCOMPARE(other->openCount(), 0u);

    const Outcome monitor = run(QStringList{"--monitor", "--seconds", "0.5"} + choice, units.link());
    QCOMPARE(monitor.code, int(ExitDone));
    const QStringList lines = monitor.out.split('\n', Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    const QRegularExpressionMatch last = monitorLine.match(lines.last());
    QVERIFY2(last.hasMatch(), qPrintable(lines.last()));
    // The throttle reading that TwoUnits gave each unit shows whose live values arrived.
    QCOMPARE(last.captured(1).toInt(), unit == 1 ? 1001 : 1002);
    QCOMPARE(other->openCount(), 0u);
}

void TestCommandLine::applyGoesOnlyToTheChosenUnit()
{
    TwoUnits units;
    const config_report_ before = units.first->config();
    config_report_ wanted = SimulatedPedalUnit::factoryConfig();
    // Differs from the records of both units, so the write shows in the second one and would show
    // in the first.
    wanted.gas_high = 2000;
    const QString file = path("chosen.txt");
    QVERIFY(writeFile(file, textOf(wanted)));
    const Outcome o = run({"--apply", file, "--serial", "KV-0002"}, units.link());
    QCOMPARE(o.code, int(ExitDone));
    QVERIFY2(o.err.isEmpty(), qPrintable(o.err));
    QCOMPARE(units.second->writesTaken(), 1u);
    QVERIFY(sameNamedFields(units.second->config(), wanted));
    // The first unit is the one taken when nothing is chosen, so this shows that --serial was
    // heeded for writing as well.
    QCOMPARE(units.first->openCount(), 0u);
    QCOMPARE(bytesOf(units.first->config()), bytesOf(before));
}

void TestCommandLine::chosenUnitThatMayNotBeOpenedEndsWithTwo()
{
    TwoUnits units;
    // The chosen unit is locked while the other is free. The command has to fail rather than fall
    // back on the one it could open.
    units.bus->setAccessDenied("/dev/hidraw7", true);
    const Outcome o = run({"--dump", "-", "--device", "/dev/hidraw7", "--timeout", "1"}, units.link());
    QCOMPARE(o.code, int(ExitNoUnit));
    QVERIFY2(oneSentence(o.err) && o.err.contains("/dev/hidraw7") && o.err.contains("may not open"),
             qPrintable(o.err));
    // The unit that could be opened was left alone.
    QCOMPARE(units.first->openCount(), 0u);
}

void TestCommandLine::programsRunWithoutDisplay()
{
    // The real program takes part here because none of these three calls needs a unit, so the
    // result does not depend on what is plugged in.
    for (const QString &program : {realProgram(), demoProgram()}) {
        const ProcessOutcome version = runProgram(program, {"--version"});
        QCOMPARE(version.code, int(ExitDone));
        QCOMPARE(version.out, QStringLiteral("Korvanta Pedal Tuning Utility 1.2\n"));

        const ProcessOutcome help = runProgram(program, {"--help"});
        QCOMPARE(help.code, int(ExitDone));
        QVERIFY(help.out.contains("--apply <file>"));
        QVERIFY(help.out.contains("Exit codes"));

        const ProcessOutcome usage = runProgram(program, {"--dump"});
        QCOMPARE(usage.code, int(ExitUsageOrFile));
        // Usage errors go to standard error alone, so a script that reads the output gets nothing
        // it could take for a result.
        QVERIFY(usage.out.isEmpty());
        QVERIFY2(oneSentence(usage.err), qPrintable(usage.err));
    }
}

void TestCommandLine::demoDumpsAndAppliesWithoutDisplay()
{
    const QString file = path("demo.kcf");
    const ProcessOutcome dump = runProgram(demoProgram(), {"--dump", file});
    QCOMPARE(dump.code, int(ExitDone));
    QVERIFY2(dump.err.isEmpty(), qPrintable(dump.err));
    // The expected bytes are not normalised first, so this holds only while the factory record
    // itself has sequence numbers 0 and valid CRCs.
    QCOMPARE(readFile(file), bytesOf(SimulatedPedalUnit::factoryConfig()));

    config_report_ edited = SimulatedPedalUnit::factoryConfig();
    edited.brake_high = 3000;
    edited.gas_smoothing = 2;
    const QString editedFile = path("demo-edited.kcf");
    QVERIFY(writeFile(editedFile, bytesOf(edited)));
    const ProcessOutcome apply = runProgram(demoProgram(), {"--apply", editedFile});
    QCOMPARE(apply.code, int(ExitDone));
    QVERIFY2(apply.err.isEmpty(), qPrintable(apply.err));

    const QString refusedFile = path("demo-short.kcf");
    // Cut to 100 of 192 bytes: the demo has to apply the same size check as the real program.
    QVERIFY(writeFile(refusedFile, bytesOf(edited).left(100)));
    const ProcessOutcome refused = runProgram(demoProgram(), {"--apply", refusedFile});
    QCOMPARE(refused.code, int(ExitFileRefused));
    QVERIFY2(oneSentence(refused.err), qPrintable(refused.err));

    const ProcessOutcome monitor = runProgram(demoProgram(), {"--monitor", "--seconds", "1"});
    QCOMPARE(monitor.code, int(ExitDone));
    // Includes the time to start the program, so only a lower bound makes sense.
    QVERIFY(monitor.elapsedMs >= 1000);
    const QStringList lines = monitor.out.split('\n', Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    for (const QString &line : lines)
        QVERIFY2(monitorLine.match(line).hasMatch(), qPrintable(line));
}

void TestCommandLine::demoTakesStandardStreams()
{
    const ProcessOutcome dump = runProgram(demoProgram(), {"--dump", "-"});
    QCOMPARE(dump.code, int(ExitDone));
    QVERIFY2(dump.err.isEmpty(), qPrintable(dump.err));
    QCOMPARE(dump.outBytes, bytesOf(SimulatedPedalUnit::factoryConfig()));

    config_report_ edited = SimulatedPedalUnit::factoryConfig();
    edited.clutch_high = 2500;
    ProgramSetup setup;
    setup.input = bytesOf(edited);
    const ProcessOutcome apply = runProgram(demoProgram(), {"--apply", "-"}, setup);
    QCOMPARE(apply.code, int(ExitDone));
    QVERIFY2(apply.err.isEmpty(), qPrintable(apply.err));

    // Ten bytes of a good record; the message has to count what arrived.
    setup.input = bytesOf(edited).left(10);
    const ProcessOutcome refused = runProgram(demoProgram(), {"--apply", "-"}, setup);
    QCOMPARE(refused.code, int(ExitFileRefused));
    QVERIFY2(oneSentence(refused.err) && refused.err.contains("Standard input holds 10 bytes"),
             qPrintable(refused.err));
}

void TestCommandLine::demoListsTwoUnits()
{
    const ProcessOutcome list = runProgram(demoProgram(), {"--list"});
    QCOMPARE(list.code, int(ExitDone));
    QCOMPARE(list.out, QStringLiteral("simulated-1\tserial KSIM-0001\tfirmware 1.7\tok\n"
                                      "simulated-2\tserial KSIM-0002\tfirmware 1.7\tok\n"));
    const ProcessOutcome one = runProgram(demoProgram(), {"--list", "--serial", "KSIM-0002"});
    QCOMPARE(one.code, int(ExitDone));
    QCOMPARE(one.out, QStringLiteral("simulated-2\tserial KSIM-0002\tfirmware 1.7\tok\n"));
    // The node names of simulated units are accepted by --device just like those of real ones.
    const ProcessOutcome dump = runProgram(demoProgram(), {"--dump", "-", "--device", "simulated-2"});
    QCOMPARE(dump.code, int(ExitDone));
    QCOMPARE(dump.outBytes.size(), 192);
    const ProcessOutcome missing = runProgram(demoProgram(), {"--list", "--serial", "nope"});
    QCOMPARE(missing.code, int(ExitNoUnit));
    QVERIFY(missing.out.isEmpty());
    QVERIFY2(oneSentence(missing.err), qPrintable(missing.err));
}

void TestCommandLine::windowWithoutDisplaySaysSo_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("says");
    // The three sentences are compared whole, so changing the text or a translation in the program
    // means changing it here too.
    const QString en = QStringLiteral("No display: the window cannot open; see --help for the command line.\n");
    const QString de = QStringLiteral("Keine Anzeige: Das Fenster kann sich nicht öffnen; die Befehlszeile beschreibt "
                                      "--help.\n");
    const QString ru = QStringLiteral("Нет дисплея: окно не может открыться; командную строку описывает --help.\n");
    for (const QString &program : {realProgram(), demoProgram()}) {
        const QByteArray name = QFileInfo(program).fileName().toLatin1();
        QTest::addRow("%s, no arguments", name.constData()) << program << QStringList{} << "en_GB.UTF-8" << en;
        QTest::addRow("%s, German", name.constData()) << program << QStringList{} << "de_DE.UTF-8" << de;
        QTest::addRow("%s, Russian", name.constData()) << program << QStringList{} << "ru_RU.UTF-8" << ru;
        // A locale without a translation gets the English text.
        QTest::addRow("%s, a language not shipped", name.constData()) << program << QStringList{} << "C" << en;
        // Qt's options are the window's, never a usage error of the command line.
        QTest::addRow("%s -style fusion", name.constData()) << program << QStringList{"-style", "fusion"}
                                                           << "en_GB.UTF-8" << en;
        QTest::addRow("%s -reverse -session", name.constData()) << program << QStringList{"-reverse", "-session", "x"}
                                                               << "en_GB.UTF-8" << en;
        QTest::addRow("%s --bogus", name.constData()) << program << QStringList{"--bogus"} << "en_GB.UTF-8" << en;
        QTest::addRow("%s setup.kcf", name.constData()) << program << QStringList{"setup.kcf"} << "en_GB.UTF-8" << en;
    }
}

void TestCommandLine::windowWithoutDisplaySaysSo()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(QString, says);
    ProgramSetup setup;
    // LC_ALL outranks the other locale variables, but Qt looks at LANGUAGE first for the language
    // of the interface. It is set empty so that the value of the machine running the test does not
    // win.
    setup.env = {{"LC_ALL", locale}, {"LANGUAGE", ""}};
    const ProcessOutcome o = runProgram(program, arguments, setup);
    QCOMPARE(o.code, int(ExitUsageOrFile));
    // The sentence goes to standard error, and standard output stays empty even in this case.
    QVERIFY(o.out.isEmpty());
    QCOMPARE(o.err, says);
}

void TestCommandLine::outputThatCannotBeWrittenEndsWithOne_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    for (const QString &program : {realProgram(), demoProgram()}) {
        const QString name = QFileInfo(program).fileName();
        // Help and version print their text and end, so a failed write is easily overlooked there:
        // the exit code has to tell of it.
        QTest::addRow("%s --help", qPrintable(name)) << program << QStringList{"--help"};
        QTest::addRow("%s --version", qPrintable(name)) << program << QStringList{"--version"};
    }
    // Long enough that only the failed write can end it in time.
    QTest::newRow("demo --monitor") << demoProgram() << QStringList{"--monitor", "--seconds", "600"};
    QTest::newRow("demo --dump -") << demoProgram() << QStringList{"--dump", "-"};
}

void TestCommandLine::outputThatCannotBeWrittenEndsWithOne()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    // On Linux each write to this device fails as if the disk were full, which gives a real
    // program the failure that FullDevice gives a run in this process.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full on this system");
    ProgramSetup setup;
    setup.outputFile = QStringLiteral("/dev/full");
    const ProcessOutcome o = runProgram(program, arguments, setup);
    QCOMPARE(o.code, int(ExitUsageOrFile));
    QVERIFY2(oneSentence(o.err) && o.err.contains("standard output"), qPrintable(o.err));
}

// This main creates only a QCoreApplication, so the tests themselves need no display either.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
