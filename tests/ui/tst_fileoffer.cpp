// SPDX-License-Identifier: MIT
// The file the tool was started with: checked first, offered once the unit's record is in, sent only on Yes.

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <functional>
#include <memory>

#include "device/recordtext.h"
#include "tests/support/patience.h"
#include "tests/support/windowfixture.h"
#include "ui/filedialogs.h"
#include "ui/fileoffer.h"
#include "ui/unitrecord.h"

namespace {

// Checks how FileOffer takes a settings file through its steps: the file is read and checked in
// start(), held until the unit's record is in, compared with that record, and sent only after a
// Yes. Tests play the unit through WindowFixture, and AnsweringDialogs answers the boxes and
// writes what they showed into a DialogLog that the test shares. offer() ties these together, so a
// test sets the log's answer or hook, brings the record in, calls start() and runs the event loop
// until isDone(). What was sent is read from a spy on UnitRecord::sendToUnit, except in the last
// test, where a simulated unit takes the write.
struct Message {
    QString title;
    QString text;
};

// What the offer showed, kept past the dialogs' owner.
struct DialogLog {
    QVector<Message> messages;
    QVector<Message> questions;
    // No is the default answer, so a test that never sets this, such as
    // questionShowsTheChangesPedalByPedal(), reads the question without changing the record.
    bool answer = false;
    std::function<void()> whileAsking;
};

// Stands in for the real boxes, which would wait for a user. It holds only a share of the log, so
// a test can still read the entries however long the offer keeps its dialogs.
class AnsweringDialogs : public FileDialogs {
public:
    explicit AnsweringDialogs(std::shared_ptr<DialogLog> log) : log(std::move(log)) {}
    void information(QWidget *, const QString &title, const QString &text) override
    {
        log->messages.append({title, text});
    }
    bool question(QWidget *, const QString &title, const QString &text) override
    {
        // The question is logged before the hook runs, so a hook can tell from questions.size()
        // which question is open: it is 1 during the first.
        log->questions.append({title, text});
        if (log->whileAsking)
            log->whileAsking();
        // Read after the hook, so whatever the hook did to the unit has already happened when the
        // offer gets its answer.
        return log->answer;
    }

private:
    std::shared_ptr<DialogLog> log;
};

QByteArray bytesOf(const config_report_ &c)
{
    return QByteArray(reinterpret_cast<const char *>(&c), int(sizeof c));
}

QByteArray textOf(const config_report_ &c)
{
    // The same text form the tool writes, so the text rows follow writeRecordText() and need no
    // sample file of their own.
    return QByteArray::fromStdString(writeRecordText(c));
}

// The text with the line that gives `field` replaced (empty: removed).
QByteArray withLine(const QByteArray &text, const QByteArray &field, const QByteArray &replacement)
{
    // Splitting at the newline and joining again keeps a final newline, because the split then
    // ends in an empty piece. A field that isn't found leaves the text as it was.
    QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        // The " =" after the name keeps a longer name with the same beginning from matching.
        if (lines[i].startsWith(field + " =")) {
            if (replacement.isEmpty())
                lines.removeAt(i);
            else
                lines[i] = replacement;
            // Only the first match is changed. Leaving the loop here also means that no index is
            // used after removeAt() has shifted the list.
            break;
        }
    }
    return lines.join('\n');
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // Opening for writing empties an existing file. A short write counts as failure, as does a
    // file that can't be opened.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Equal in everything a user sets (framing, sequence, CRCs, firmware and reserved bytes aside).
bool sameSettings(const config_report_ &a, const config_report_ &b)
{
    // Both sides are brought to the same form on copies, so that one memcmp over the whole record
    // is left comparing just the settings. The arguments stay as they were, and a test can go on
    // using them.
    config_report_ x = a;
    takeUnnamedBytes(x, b);
    frameAsReadBack(x);
    config_report_ y = b;
    frameAsReadBack(y);
    return std::memcmp(&x, &y, sizeof x) == 0;
}

// The sample record with a few settings of each kind changed.
config_report_ changedRecord()
{
    config_report_ c = unitRecord();
    c.brake_high = 3000;
    c.gas_smoothing = 2;
    c.gas_profile = 0;
    c.clutch_enabled = 0;
    // The sum of a uint16_t and an int is an int, hence the cast. Together with the next line this
    // changes two separate points of one curve, which the question has to list as "points 8, 16".
    c.curve_2[7] = static_cast<uint16_t>(c.curve_2[7] + 5);
    c.curve_2[15] = 0;
    return c;
}

} // namespace

// Qt Test runs each test slot between init() and cleanup(), and runs a slot with a _data partner
// once for every row of it. Tests therefore share nothing but the temporary folder.
class TestFileOffer : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nothingIsAskedBeforeTheRecordIsIn();
    void yesSendsTheFile_data();
    void yesSendsTheFile();
    void noSendsNothing();
    void questionShowsTheChangesPedalByPedal();
    void aFileTheUnitAlreadyHoldsSendsNothing_data();
    void aFileTheUnitAlreadyHoldsSendsNothing();
    void refusedFileShowsWhyAndSendsNothing_data();
    void refusedFileShowsWhyAndSendsNothing();
    void unitGoneDuringTheQuestionSendsNothing();
    void anotherRecordDuringTheQuestionIsAskedAgain();
    void theSimulatedUnitTakesTheFile();

private:
    // An offer of the file at `name` (written with `bytes` unless empty) on the window's record.
    FileOffer *offer(const QString &name, const QByteArray &bytes);
    // Fetched through the current window on each call, because init() and
    // theSimulatedUnitTakesTheFile() put a new window in place. Don't keep the reference across
    // such a change.
    UnitRecord &record() { return f.window->unitRecord(); }
    QString path(const QString &name) const { return tmp.filePath(name); }

    // One folder serves the whole run and isn't emptied between tests, so each test and row uses a
    // file name of its own. The "missing" row depends on nobody writing not-there.kcf.
    QTemporaryDir tmp;
    WindowFixture f;
    std::shared_ptr<DialogLog> log;
};

void TestFileOffer::init()
{
    // A failed check in init() makes Qt Test skip the test itself, so the tests can take a started
    // window for granted.
    QVERIFY(tmp.isValid());
    f = WindowFixture();
    QVERIFY(f.start());
    // A new log per test puts the answer back to No, drops the last hook and empties both lists,
    // which the exact counts rely on.
    log = std::make_shared<DialogLog>();
}

void TestFileOffer::cleanup()
{
    f.window.reset();
}

FileOffer *TestFileOffer::offer(const QString &name, const QByteArray &bytes)
{
    // Empty bytes mean that nothing is written: the path stays missing, or stays the folder that
    // the caller made there.
    if (!bytes.isEmpty())
        writeFile(path(name), bytes);
    auto *o = new FileOffer(record(), path(name), f.window.get());
    // The dialogs have to be in place before start(), which may show a message before it returns,
    // as it does for a refused file.
    o->setDialogs(std::make_unique<AnsweringDialogs>(log));
    return o;
}

void TestFileOffer::nothingIsAskedBeforeTheRecordIsIn()
{
    // The answer stays No throughout, so the offer finishes after its one question with nothing
    // sent.
    FileOffer *o = offer("early.kcf", bytesOf(changedRecord()));
    QSignalSpy sent(&record(), &UnitRecord::sendToUnit);
    o->start();
    QCoreApplication::processEvents();
    // Connected, but this connection's record has not come.
    f.connected(true);
    QCoreApplication::processEvents();
    QVERIFY(log->questions.isEmpty());
    QVERIFY(log->messages.isEmpty());
    QVERIFY(!o->isDone());

    f.deliver(unitRecord());
    QVERIFY(QTest::qWaitFor([&] { return o->isDone(); }, Patience));
    QCOMPARE(log->questions.size(), 1);
    QCOMPARE(sent.count(), 0);
    // Asked once: another record of the unit asks nothing more.
    f.deliver(unitRecord());
    QCoreApplication::processEvents();
    QCOMPARE(log->questions.size(), 1);
}

void TestFileOffer::yesSendsTheFile_data()
{
    QTest::addColumn<bool>("text");
    QTest::newRow("binary") << false;
    QTest::newRow("text") << true;
}

void TestFileOffer::yesSendsTheFile()
{
    QFETCH(bool, text);
    config_report_ file = changedRecord();
    // The firmware number and this reserved byte are marked to see what comes of them: the number
    // must not reach the unit, while the byte must come through from a binary file but not from a
    // text.
    file.fw_minor = 77;
    file.reserved_2[5] = 0x6B;
    FileOffer *o = offer(text ? "yes.txt" : "yes.kcf", text ? textOf(file) : bytesOf(file));
    log->answer = true;
    f.ready(unitRecord());
    // Made after ready(), so it counts only what is sent from here on.
    QSignalSpy sent(&record(), &UnitRecord::sendToUnit);
    o->start();
    QVERIFY(QTest::qWaitFor([&] { return o->isDone(); }, Patience));
    QCOMPARE(log->questions.size(), 1);
    QVERIFY(log->messages.isEmpty());
    QCOMPARE(sent.count(), 1);
    const config_report_ out = sent.at(0).at(0).value<config_report_>();
    QVERIFY(sameSettings(out, file));
    QVERIFY(sameSettings(record().edited(), file));
    // The firmware number is the unit's, as after Load.
    QCOMPARE(out.fw_minor, unitRecord().fw_minor);
    // A text names no reserved byte: the unit keeps its own; a binary file brings its own.
    QCOMPARE(out.reserved_2[5], text ? unitRecord().reserved_2[5] : uint8_t(0x6B));
    QCOMPARE(out.reserved_3[24], text ? unitRecord().reserved_3[24] : file.reserved_3[24]);
}

void TestFileOffer::noSendsNothing()
{
    FileOffer *o = offer("no.kcf", bytesOf(changedRecord()));
    log->answer = false;
    f.ready(unitRecord());
    QSignalSpy sent(&record(), &UnitRecord::sendToUnit);
    o->start();
    QVERIFY(QTest::qWaitFor([&] { return o->isDone(); }, Patience));
    QCOMPARE(log->questions.size(), 1);
    QCOMPARE(sent.count(), 0);
    QVERIFY(sameSettings(record().edited(), unitRecord()));
}

void TestFileOffer::questionShowsTheChangesPedalByPedal()
{
    FileOffer *o = offer("changes.kcf", bytesOf(changedRecord()));
    f.ready(unitRecord());
    o->start();
    QVERIFY(QTest::qWaitFor([&] { return o->isDone(); }, Patience));
    QCOMPARE(log->questions.size(), 1);
    QCOMPARE(log->questions[0].title, QStringLiteral("Send the file to the pedals?"));
    // Profiles and points are counted from one here: gas_profile 0 reads as 1, and curve_2[7] and
    // [15] as points 8 and 16. Pins and smoothing appear as stored. Curves 1 and 3 are left out
    // because they don't change, whereas a pedal without changes is still named.
    const QString expected = QStringLiteral("The file %1 changes the pedals' settings:\n"
                                            "Throttle: smoothing 1 → 2; profile 3 → 1\n"
                                            "Brake: high pin 3820 → 3000\n"
                                            "Clutch: pedal turned off\n"
                                            "Curve 2: points 8, 16 change\n"
                                            "Send it to the pedals?")
                                 .arg(path("changes.kcf"));
    QCOMPARE(log->questions[0].text, expected);

    // Only the brake: the other pedals are named unchanged.
    config_report_ brake = unitRecord();
    brake.brake_low = 0;
    // The second offer gets a log of its own, so its question is again number 0. The unit's record
    // is still in and unchanged after the No, so no further ready() is needed.
    log = std::make_shared<DialogLog>();
    FileOffer *second = offer("brake.kcf", bytesOf(brake));
    second->start();
    QVERIFY(QTest::qWaitFor([&] { return second->isDone(); }, Patience));
    QCOMPARE(log->questions.size(), 1);
    QCOMPARE(log->questions[0].text, QStringLiteral("The file %1 changes the pedals' settings:\n"
                                                    "Throttle: unchanged\n"
                                                    "Brake: low pin 220 → 0\n"
                                                    "Clutch: unchanged\n"
                                                    "Send it to the pedals?")
                                         .arg(path("brake.kcf")));
}

void TestFileOffer::aFileTheUnitAlreadyHoldsSendsNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    config_report_ stamped = unitRecord();
    // Only the transfer's own bytes and the firmware differ.
    stamped.sequence = stamped.sequence_2 = stamped.sequence_3 = 3;
    stamped.crc = 1;
    stamped.fw_minor = 2;
    QTest::newRow("binary") << bytesOf(stamped) << "same.kcf";
    QTest::newRow("text") << textOf(unitRecord()) << "same.txt";
}

void TestFileOffer::aFileTheUnitAlreadyHoldsSendsNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    FileOffer *o = offer(name, bytes);
    // With Yes as the answer, a question asked by mistake would also show up as a send.
    log->answer = true;
    f.ready(unitRecord());
    QSignalSpy sent(&record(), &UnitRecord::sendToUnit);
    o->start();
    QVERIFY(QTest::qWaitFor([&] { return o->isDone(); }, Patience));
    QVERIFY(log->questions.isEmpty());
    QCOMPARE(log->messages.size(), 1);
    QCOMPARE(log->messages[0].text, QStringLiteral("The pedals already hold the settings of %1").arg(path(name)));
    QCOMPARE(sent.count(), 0);
}

void TestFileOffer::refusedFileShowsWhyAndSendsNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");   // written unless empty; "folder" makes a folder
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("says");

    const QString notLoaded = QStringLiteral("Configuration file not loaded");
    const QByteArray good = bytesOf(changedRecord());
    QByteArray framing = good;
    // Byte 65 is the block number of the second 64-byte block, which is 2 in a good file. The
    // length stays right, so only the framing can be the reason for refusal.
    framing[65] = 7;
    config_report_ range = changedRecord();
    // Too large for a pin but still a valid 16-bit number. Load in the main window asks about such
    // values; the offer refuses them outright.
    range.brake_high = 5000;
    const QByteArray text = textOf(changedRecord());

    QTest::newRow("short") << "short.kcf" << good.left(100) << notLoaded
                           << "A configuration file is exactly 192 bytes long; this file is 100 bytes long";
    QTest::newRow("framing") << "framing.kcf" << framing << notLoaded
                             << "This is not a pedal configuration file: its block headers are wrong";
    QTest::newRow("out of range") << "range.kcf" << bytesOf(range) << notLoaded
                                  << "The file holds values the pedals do not accept:\nBrake, high pin: 5000 (at most "
                                     "4095)";
    QTest::newRow("text out of range") << "range.txt" << withLine(text, "curve_1", "curve_1 = 0 0 0 0 0 0 0 0 0 0 0 0 "
                                                                                   "0 0 0 9999")
                                       << notLoaded
                                       << "The file holds values the pedals do not accept:\nCurve 1, point 16: 9999 "
                                          "(at most 4095)";
    // Profiles as the window numbers them, as Load's question does.
    QTest::newRow("text, profile out of range")
        << "profile.txt" << withLine(text, "clutch_profile", "clutch_profile = 3") << notLoaded
        << "The file holds values the pedals do not accept:\nClutch, profile: 4 (at most 3)";
    // Renaming the line also leaves gas_low missing. The expected text fixes which is reported:
    // the unknown field, with its line.
    QTest::newRow("text, unknown field") << "unknown.txt" << withLine(text, "gas_low", "gas_lo = 1") << notLoaded
                                         << "Line 4: unknown field gas_lo";
    QTest::newRow("text, missing field") << "missing.txt" << withLine(text, "clutch_enabled", "") << notLoaded
                                         << "The field clutch_enabled is missing";
    QTest::newRow("text, field twice") << "twice.txt" << text + "gas_low = 1\n" << notLoaded
                                       << "Line 20: the field gas_low was already given on line 4";
    // The range named here is that of the 16-bit field. The limit of 4095 is a separate check with
    // a message of its own, as in the rows above.
    QTest::newRow("text, not a number") << "number.txt" << withLine(text, "brake_low", "brake_low = soft")
                                        << notLoaded
                                        << "Line 8: the value soft of brake_low is not a whole number from 0 to 65535";
    QTest::newRow("text, knots missing") << "knots.txt" << withLine(text, "curve_3", "curve_3 = 1 2") << notLoaded
                                         << "Line 19: the field curve_3 takes 16 values, not 2";
    QTest::newRow("text, no equals sign") << "equals.txt" << withLine(text, "gas_high", "gas_high 1") << notLoaded
                                          << "Line 5 is not of the form “name = value”: gas_high 1";
    QTest::newRow("folder") << "a-folder.kcf" << QByteArray("folder") << notLoaded << "This is not a regular file";
    // The empty text stands for the system's own wording, which differs between machines; the test
    // then asks only that some reason is given.
    QTest::newRow("missing") << "not-there.kcf" << QByteArray() << "Unable to open file" << "";
}

void TestFileOffer::refusedFileShowsWhyAndSendsNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QFETCH(QString, says);
    if (bytes == "folder")
        QVERIFY(QDir().mkpath(path(name)));
    // The word "folder" is a mark for the test and not file content, so it is turned into empty
    // bytes and offer() writes nothing over the folder.
    FileOffer *o = offer(name, bytes == "folder" ? QByteArray() : bytes);
    log->answer = true;
    QSignalSpy sent(&record(), &UnitRecord::sendToUnit);
    o->start();
    // Told at once, before any unit is there.
    QVERIFY(o->isDone());
    QCOMPARE(log->messages.size(), 1);
    QCOMPARE(log->messages[0].title, title);
    if (says.isEmpty())
        QVERIFY(!log->messages[0].text.isEmpty());
    else
        QCOMPARE(log->messages[0].text, says);
    // The unit comes: still nothing is asked or sent.
    f.ready(unitRecord());
    QCoreApplication::processEvents();
    QVERIFY(log->questions.isEmpty());
    QCOMPARE(sent.count(), 0);
}

void TestFileOffer::unitGoneDuringTheQuestionSendsNothing()
{
    FileOffer *o = offer("gone.kcf", bytesOf(changedRecord()));
    log->answer = true;
    // The unit leaves while the question is open, so the Yes comes back to an offer that has
    // nobody to send to.
    log->whileAsking = [this] { f.connected(false); };
    f.ready(unitRecord());
    QSignalSpy sent(&record(), &UnitRecord::sendToUnit);
    o->start();
    QVERIFY(QTest::qWaitFor([&] { return o->isDone(); }, Patience));
    QCOMPARE(log->questions.size(), 1);
    QCOMPARE(log->messages.size(), 1);
    QCOMPARE(log->messages[0].text, QStringLiteral("The pedals are not connected"));
    QCOMPARE(sent.count(), 0);
}

void TestFileOffer::anotherRecordDuringTheQuestionIsAskedAgain()
{
    config_report_ other = unitRecord();
    other.gas_low = 5;
    FileOffer *o = offer("again.kcf", bytesOf(changedRecord()));
    log->answer = true;
    // While the first question is open the unit is plugged in anew with another record.
    log->whileAsking = [&] {
        // Only the first question triggers the swap. Without this condition every new question
        // would bring another record and with it another question.
        if (log->questions.size() == 1) {
            f.connected(false);
            f.ready(other);
        }
    };
    f.ready(unitRecord());
    QSignalSpy sent(&record(), &UnitRecord::sendToUnit);
    o->start();
    QVERIFY(QTest::qWaitFor([&] { return o->isDone(); }, Patience));
    // Both questions are answered Yes, yet one send is expected: the first Yes was given for a
    // record that has since been replaced. The second question compares with the new record, hence
    // 5 → 110 for the low pin.
    QCOMPARE(log->questions.size(), 2);
    QVERIFY(log->questions[1].text.contains(QStringLiteral("Throttle: low pin 5 → 110")));
    QCOMPARE(sent.count(), 1);
    QVERIFY(sameSettings(sent.at(0).at(0).value<config_report_>(), changedRecord()));
}

void TestFileOffer::theSimulatedUnitTakesTheFile()
{
    // init() started a window without a simulated unit, so it is taken down and a fixture with one
    // is built. From here the record comes over the link, which is why ready() isn't called.
    f.window.reset();
    f = WindowFixture();
    f.constructWithUnit();
    const config_report_ file = changedRecord();
    FileOffer *o = offer("unit.txt", textOf(file));
    log->answer = true;
    o->start();
    QVERIFY(QTest::qWaitFor([&] { return o->isDone(); }, Patience));
    QCOMPARE(log->questions.size(), 1);
    // The offer is done once it has sent the record, but the unit takes the write later, so this
    // needs a wait of its own.
    QVERIFY(QTest::qWaitFor([&] { return f.unit->writesTaken() == 1; }, Patience));
    QVERIFY(sameSettings(f.unit->config(), file));
    // What the unit keeps for itself stays its own.
    QCOMPARE(f.unit->config().fw_minor, SimulatedPedalUnit::FirmwareMinor);
}

QTEST_MAIN(TestFileOffer)
#include "tst_fileoffer.moc"
