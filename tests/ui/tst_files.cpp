// SPDX-License-Identifier: MIT
// Saving and loading configuration files from the main window. The file
// dialogs and the message box are answered by the test.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <functional>

#include "tests/support/windowfixture.h"
#include "ui/filedialogs.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#endif

namespace {

// Presses the window's Save and Load buttons and checks the file, the widgets and the unit
// afterwards. init() builds a window linked to a simulated unit and gives it AnsweringDialogs,
// which log each request, run an optional hook while the dialog counts as open, and return a
// prepared answer. A test sets the answers first and then clicks; the click returns when the
// window has finished, so logs and signal spies can be read straight away. Only what reaches the
// unit has to be waited for, in unitAfterWrite(). The last test uses the real FileDialogs instead,
// driven by a timer.
struct Asked {
    QWidget *parent;
    QString caption;
    QString filter;
};

struct Message {
    QWidget *parent;
    QString title;
    QString text;
};

// Owned by the window once init() has handed it over; the tests reach it through a plain pointer.
class AnsweringDialogs : public FileDialogs {
public:
    // Left empty, a file name answer means that the user cancelled, as with Qt's own file dialogs.
    QString saveAnswer;
    QString openAnswer;
    QVector<Asked> saves;
    QVector<Asked> opens;
    QVector<Message> messages;
    QVector<Message> questions;
    bool questionAnswer = false;
    // Run while the dialog is "open", before it returns its answer.
    std::function<void()> whileSaving, whileOpening, whileAsking;

    QString getSaveFileName(QWidget *parent, const QString &caption, const QString &filter) override
    {
        // Logged first, then the hook, then the answer. The hook can run the event loop, so the
        // window may change between asking for a name and getting it.
        saves.append({parent, caption, filter});
        if (whileSaving)
            whileSaving();
        return saveAnswer;
    }
    QString getOpenFileName(QWidget *parent, const QString &caption, const QString &filter) override
    {
        opens.append({parent, caption, filter});
        if (whileOpening)
            whileOpening();
        return openAnswer;
    }
    void information(QWidget *parent, const QString &title, const QString &text) override
    {
        messages.append({parent, title, text});
    }
    bool question(QWidget *parent, const QString &title, const QString &text) override
    {
        questions.append({parent, title, text});
        if (whileAsking)
            whileAsking();
        return questionAnswer;
    }
};

#ifdef Q_OS_LINUX
// While alive, this thread's file access is held to the permission bits even
// when the tests run as root.
class PermissionBitsApply {
public:
    // Only the effective set is reduced. The permitted set stays, which is what lets the
    // destructor take the capabilities back.
    PermissionBitsApply()
    {
        ok = syscall(SYS_capget, &header, saved) == 0;
        __user_cap_data_struct reduced[2];
        std::memcpy(reduced, saved, sizeof reduced);
        // Each capability is one bit in an array of 32-bit words. CAP_DAC_OVERRIDE is 1 and
        // CAP_DAC_READ_SEARCH is 2, so both lie in word 0 and clear the masks 0x2 and 0x4. Either
        // one alone would let root read a file without read permission.
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            reduced[cap / 32].effective &= ~(1u << (cap % 32));
        ok = ok && syscall(SYS_capset, &header, reduced) == 0;
    }
    ~PermissionBitsApply() { syscall(SYS_capset, &header, saved); }
    bool ok = false;

private:
    // Version 3 of the interface passes 64 capabilities as two 32-bit words, hence the arrays of
    // two. The 0 means the calling thread, so the file has to be opened on the thread that created
    // this object.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2]{};
};
#endif

const QString filter = QStringLiteral("Korvanta Config Files (*.kcf);;All Files (*)");

QByteArray bytesOf(const config_report_ &c)
{
    return QByteArray(reinterpret_cast<const char *>(&c), sizeof c);
}

// The caller must pass at least sizeof(config_report_) bytes, as nothing is checked here.
config_report_ recordOf(const QByteArray &bytes)
{
    config_report_ c;
    std::memcpy(&c, bytes.constData(), sizeof c);
    return c;
}

// A file that can't be opened gives the same empty array as an empty file, so callers compare the
// content or size.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A record unlike unitRecord() in every field the window shows.
config_report_ otherConfig()
{
    // The values differ from unitRecord() but stay within what the pedals accept, since
    // inRangeFileIsSentWithoutAQuestion() needs a file that raises no question. Tests for odd
    // values start from this record and spoil single fields.
    config_report_ c = unitRecord();
    c.gas_low = 1111;
    c.gas_high = 2222;
    c.brake_low = 333;
    c.brake_high = 3333;
    c.clutch_low = 44;
    c.clutch_high = 4044;
    fillKnots(c.curve_1, 4095, -100);
    fillKnots(c.curve_2, 10, 250);
    fillKnots(c.curve_3, 2000, 5);
    c.gas_profile = 0;
    c.brake_profile = 2;
    c.clutch_profile = 1;
    c.gas_smoothing = 2;
    c.brake_smoothing = 0;
    c.clutch_smoothing = 1;
    c.clutch_enabled = 0;
    c.sequence = c.sequence_2 = c.sequence_3 = 9;
    return c;
}

} // namespace

class FilesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;
    // Not owned: the object belongs to the window, so the pointer is good only while the window of
    // the current test exists.
    AnsweringDialogs *dialogs = nullptr;
    std::unique_ptr<QTemporaryDir> dir;

    QString path(const QString &name) const { return dir->filePath(name); }
    // click() runs the button's handler before it returns, and does nothing on a disabled button.
    // The unit must therefore be connected when a test calls this.
    void save() { f->button("pushButton_save")->click(); }
    void load() { f->button("pushButton_load")->click(); }

    // What a user sees of the record in the widgets.
    void compareWidgetsWith(const config_report_ &c)
    {
        // A failed QCOMPARE in a helper marks the test as failed but leaves only the helper; the
        // calling test runs on.
        QCOMPARE(knotsOf(f->curve("widget_ro_1")), knotsOf(c.curve_1));
        QCOMPARE(knotsOf(f->curve("widget_ro_2")), knotsOf(c.curve_2));
        QCOMPARE(knotsOf(f->curve("widget_ro_3")), knotsOf(c.curve_3));
        QCOMPARE(f->axis("widget_axis_gas")->lowPin(), c.gas_low);
        QCOMPARE(f->axis("widget_axis_brake")->highPin(), c.brake_high);
        QCOMPARE(f->axis("widget_axis_clutch")->lowPin(), c.clutch_low);
        QCOMPARE(f->combo("comboBox_gas_profile")->currentIndex(), int(c.gas_profile));
        QCOMPARE(f->combo("comboBox_clutch_profile")->currentIndex(), int(c.clutch_profile));
    }

    // Nothing reached the unit: it still holds the record the window shows.
    void unitAndWindowUnchanged(const QSignalSpy &sent)
    {
        // The spy is the prompt proof that nothing was sent. The write count alone could still be
        // 0 while a write was on its way to the unit.
        QCOMPARE(sent.count(), 0);
        QVERIFY(sameBytes(f->config(), unitRecord()));
        compareWidgetsWith(unitRecord());
        QCOMPARE(f->unit->writesTaken(), 0u);
        QVERIFY(samePayload(f->unit->config(), unitRecord()));
    }

    // Waits for the unit to take a write and returns what it holds.
    config_report_ unitAfterWrite()
    {
        // The macro leaves its function with a plain return when it fails, which wouldn't compile
        // in a function that returns a record, hence the lambda. After a timeout the test is
        // marked failed and the unit's current record is still returned.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(f->unit->writesTaken(), 1u, 20000); }();
        return f->unit->config();
    }

    // Waits until the window has noticed, which shows in Save being disabled. Hooks call this from
    // inside load() or save(), and the wait runs the event loop there, as a real open dialog
    // would.
    void unplugAndWait()
    {
        f->unit->unplug();
        QTRY_VERIFY_WITH_TIMEOUT(!f->button("pushButton_save")->isEnabled(), 20000);
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        f = std::make_unique<WindowFixture>();
        auto unit = std::make_shared<SimulatedPedalUnit>();
        // The unit gets its record before it is linked to the window, so the first read already
        // finds it.
        unit->setConfig(unitRecord());
        QVERIFY(f->startWithUnit(unit));
        auto answering = std::make_unique<AnsweringDialogs>();
        // The plain pointer has to be taken before the move, which leaves the unique_ptr empty.
        dialogs = answering.get();
        f->window->setFileDialogs(std::move(answering));
        // Delivered by hand so that the window holds unitRecord() byte for byte, which the
        // sameBytes() checks count on. Records that have passed through the unit are compared by
        // payload only.
        f->deliver(unitRecord());
    }
    void cleanup()
    {
        // The window goes first, and the dialogs with it, so the pointer is cleared next. The
        // folder is removed last, when no window is left to use it.
        f.reset();
        dialogs = nullptr;
        dir.reset();
    }

    void cancellingChangesNothing_data()
    {
        QTest::addColumn<bool>("saving");
        QTest::newRow("save") << true;
        QTest::newRow("load") << false;
    }
    void cancellingChangesNothing()
    {
        // Neither answer is set, so both dialogs return an empty name, which counts as cancelled.
        QFETCH(bool, saving);
        QSignalSpy sent(f->window.get(), &MainThread::putConfigPacket);
        saving ? save() : load();

        const QVector<Asked> &asked = saving ? dialogs->saves : dialogs->opens;
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].parent, static_cast<QWidget *>(f->window.get()));
        QCOMPARE(asked[0].caption, saving ? QString("Save Config File") : QString("Open Config File"));
        QCOMPARE(asked[0].filter, filter);
        QVERIFY(dialogs->messages.isEmpty());
        QCOMPARE(sent.count(), 0);
        QVERIFY(sameBytes(f->config(), unitRecord()));
        QVERIFY(QDir(dir->path()).isEmpty());
    }

    void savedFileIsTheFramedRecord()
    {
        config_report_ c = unitRecord();
        // The record arrives with wrong report ids and block numbers on purpose. The saved file
        // must still carry 3 as the id and 1, 2, 3 as the numbers, or Load would refuse it.
        c.report_id = c.report_id_2 = c.report_id_3 = 0;
        c.block_no = c.block_no_2 = c.block_no_3 = 9;
        f->deliver(c);
        QSignalSpy sent(f->window.get(), &MainThread::putConfigPacket);
        dialogs->saveAnswer = path("pedals.kcf");
        save();

        QVERIFY(dialogs->messages.isEmpty());
        QCOMPARE(sent.count(), 0);
        const QByteArray file = readAll(dialogs->saveAnswer);
        QCOMPARE(file.size(), 192);
        for (int block = 0; block < 3; ++block) {
            // A plain char may be signed, so the byte goes through quint8 before it is compared as
            // a number.
            QCOMPARE(int(quint8(file[block * 64])), 3);
            QCOMPARE(int(quint8(file[block * 64 + 1])), block + 1);
        }
        // The window's own record must have the right framing as well, not just the copy in the
        // file.
        QCOMPARE(file, bytesOf(f->config()));
        // Everything but the framing is the record as it came.
        QCOMPARE(file, bytesOf(unitRecord()));
    }

    void saveThenLoadSendsTheSameRecordOnce()
    {
        dialogs->saveAnswer = dialogs->openAnswer = path("round.kcf");
        save();
        // Taken before load(), so the comparison is with what was saved and not with what loading
        // made of it.
        const config_report_ saved = f->config();
        QSignalSpy sent(f->window.get(), &MainThread::putConfigPacket);
        load();

        QVERIFY(dialogs->messages.isEmpty());
        QCOMPARE(sent.count(), 1);
        QVERIFY(sameBytes(sentRecord(sent, 0), saved));
        QVERIFY(sameBytes(f->config(), saved));
    }

    void loadRefusesWithTheReason_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString notLoaded = QStringLiteral("Configuration file not loaded");
        const auto size = [](int n) {
            return QStringLiteral("A configuration file is exactly 192 bytes long; this file is %1 bytes long").arg(n);
        };
        const QString framing = QStringLiteral("This is not a pedal configuration file: its block headers are wrong");
        const QString notRegular = QStringLiteral("This is not a regular file");
        const QByteArray good = bytesOf(otherConfig());
        // Cut from a good record or padded after it, so the length is wrong while the bytes
        // present are right: 100 keeps the first 100 bytes, and 193 adds one filler byte to the
        // full 192. The 10 MiB row is refused for its length like the others.
        for (int n : {0, 100, 191, 193, 10 * 1024 * 1024})
            QTest::addRow("%d bytes", n) << "file" << (good + QByteArray(n, '\x01')).left(n) << notLoaded << size(n);
        // Each block starts at a multiple of 64 with its report id, followed by its block number.
        // Adding one spoils a single byte per row, such as 3 → 4 at offset 0 or 2 → 3 at offset
        // 65, so each of the six has to be checked.
        for (int offset : {0, 1, 64, 65, 128, 129}) {
            QByteArray bad = good;
            bad[offset] = char(bad[offset] + 1);
            QTest::addRow("framing byte %d", offset) << "file" << bad << notLoaded << framing;
        }
        // The right length with the wrong content, so the length check alone can't refuse it.
        QTest::newRow("192 zero bytes") << "file" << QByteArray(192, '\0') << notLoaded << framing;
        QTest::newRow("text") << "file" << QByteArray(192, 'n') << notLoaded << framing;
        QTest::newRow("directory") << "directory" << QByteArray() << notLoaded << notRegular;
#ifdef Q_OS_UNIX
        // Opening a pipe for reading normally blocks until someone opens it for writing. The
        // window has to refuse it without waiting, or this row would hang.
        QTest::newRow("named pipe") << "pipe" << QByteArray() << notLoaded << notRegular;
        // This device delivers zeros without end, so reading it to the end would never finish. The
        // next row reaches it through a link, which shows that the link's target is judged and not
        // the link.
        QTest::newRow("/dev/zero") << "/dev/zero" << QByteArray() << notLoaded << notRegular;
        QTest::newRow("link to /dev/zero") << "link" << QByteArray() << notLoaded << notRegular;
        QTest::newRow("no read permission") << "unreadable" << good << "Unable to open file"
                                            << QString::fromLocal8Bit(std::strerror(EACCES));
#endif
        QTest::newRow("missing") << "missing" << QByteArray() << "Unable to open file"
                                 << QString::fromLocal8Bit(std::strerror(ENOENT));
    }
    void loadRefusesWithTheReason()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QString file = path("chosen.kcf");
        if (kind == "file" || kind == "unreadable")
            QVERIFY(writeAll(file, content));
        else if (kind == "directory")
            QVERIFY(QDir(dir->path()).mkdir("chosen.kcf"));
#ifdef Q_OS_UNIX
        else if (kind == "pipe")
            QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        else if (kind == "link")
            QVERIFY(QFile::link("/dev/zero", file));
        else if (kind == "/dev/zero")
            file = kind;
#endif
#ifdef Q_OS_LINUX
        std::unique_ptr<PermissionBitsApply> asUser;
        if (kind == "unreadable") {
            // The permission is taken away after the file has been written. Root could read it all
            // the same, which is why the capabilities are dropped as well.
            QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
            asUser = std::make_unique<PermissionBitsApply>();
            QVERIFY(asUser->ok);
        }
#endif
        dialogs->openAnswer = file;
        QSignalSpy sent(f->window.get(), &MainThread::putConfigPacket);
        load();
#ifdef Q_OS_LINUX
        // The capabilities come back right after load(), so the checks below and the removal of
        // the folder run with the usual rights.
        asUser.reset();
#endif

        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages[0].parent, static_cast<QWidget *>(f->window.get()));
        QCOMPARE(dialogs->messages[0].title, title);
        QCOMPARE(dialogs->messages[0].text, text);
        QVERIFY(dialogs->questions.isEmpty());
        unitAndWindowUnchanged(sent);
    }

    void outOfRangeValuesAskFirst_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<bool>("yes");
        config_report_ pin = otherConfig();
        // One above the limit, which catches a check that is off by one.
        pin.brake_high = 4096;
        config_report_ knot = otherConfig();
        knot.curve_2[7] = 0xFFFF;
        config_report_ levels = otherConfig();
        levels.gas_smoothing = 7;
        // Stored from zero but shown from one: 3 reads as "4 (at most 3)". Smoothing and the
        // clutch flag are shown as stored.
        levels.clutch_profile = 3;
        levels.clutch_enabled = 2;
        const QStringList pinLines{"Brake, high pin: 4096 (at most 4095)"};
        const QStringList knotLines{"Curve 2, point 8: 65535 (at most 4095)"};
        // One question lists all the values, one line each, in this order.
        const QStringList levelLines{"Throttle, smoothing: 7 (at most 2)", "Clutch, profile: 4 (at most 3)",
                                     "Clutch pedal: 2 (at most 1)"};
        for (bool yes : {true, false}) {
            const char *answer = yes ? "Yes" : "No";
            QTest::addRow("pin, %s", answer) << bytesOf(pin) << pinLines << yes;
            QTest::addRow("knot, %s", answer) << bytesOf(knot) << knotLines << yes;
            QTest::addRow("levels and clutch flag, %s", answer) << bytesOf(levels) << levelLines << yes;
        }
    }
    void outOfRangeValuesAskFirst()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, listed);
        QFETCH(bool, yes);
        dialogs->openAnswer = path("odd.kcf");
        QVERIFY(writeAll(dialogs->openAnswer, content));
        dialogs->questionAnswer = yes;
        QSignalSpy sent(f->window.get(), &MainThread::putConfigPacket);
        load();

        QCOMPARE(dialogs->questions.size(), 1);
        QCOMPARE(dialogs->questions[0].title, QString("Values out of range"));
        const QString expected = QStringLiteral("The file holds values the pedals do not accept:\n%1\nSend the file to "
                                                "the pedals anyway?")
                                     .arg(listed.join('\n'));
        QCOMPARE(dialogs->questions[0].text, expected);
        QVERIFY(dialogs->messages.isEmpty());
        // After No, the window must not even show the file's values, and the unit keeps its
        // record.
        if (!yes) {
            unitAndWindowUnchanged(sent);
            return;
        }
        QCOMPARE(sent.count(), 1);
        // After Yes, the file is sent as it is, odd values included; nothing is cut down to the
        // limit.
        QCOMPARE(bytesOf(sentRecord(sent, 0)), content);
        QCOMPARE(bytesOf(f->config()), content);
        QVERIFY(samePayload(unitAfterWrite(), recordOf(content)));
    }

    void inRangeFileIsSentWithoutAQuestion()
    {
        dialogs->openAnswer = path("good.kcf");
        QVERIFY(writeAll(dialogs->openAnswer, bytesOf(otherConfig())));
        QSignalSpy sent(f->window.get(), &MainThread::putConfigPacket);
        load();

        QVERIFY(dialogs->questions.isEmpty());
        QVERIFY(dialogs->messages.isEmpty());
        QCOMPARE(sent.count(), 1);
        QVERIFY(sameBytes(f->config(), otherConfig()));
        compareWidgetsWith(otherConfig());
        QVERIFY(samePayload(unitAfterWrite(), otherConfig()));
    }

    // The unit leaves while a dialog of Load waits for the user.
    void unplugDuringLoadSendsNothing_data()
    {
        QTest::addColumn<bool>("inQuestion");
        QTest::newRow("file dialog") << false;
        QTest::newRow("question box") << true;
    }
    void unplugDuringLoadSendsNothing()
    {
        QFETCH(bool, inQuestion);
        config_report_ c = otherConfig();
        // 5000 is above the limit of 4095, so Load reaches the question box. Without it the hook
        // in whileAsking would never run.
        if (inQuestion)
            c.gas_low = 5000;
        dialogs->openAnswer = path("late.kcf");
        QVERIFY(writeAll(dialogs->openAnswer, bytesOf(c)));
        // The user says Yes, so only the missing unit can be what stops the send.
        dialogs->questionAnswer = true;
        (inQuestion ? dialogs->whileAsking : dialogs->whileOpening) = [this] { unplugAndWait(); };
        QSignalSpy sent(f->window.get(), &MainThread::putConfigPacket);
        load();

        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages[0].title, QString("Configuration file not loaded"));
        QCOMPARE(dialogs->messages[0].text, QString("The pedals are not connected"));
        QCOMPARE(sent.count(), 0);
        // Plugged in again, the unit shows its own record, which nothing changed.
        f->unit->replug();
        // An enabled Save shows that the window has read the unit's record again. Comparing before
        // that would meet the empty record of the unplugged state.
        QTRY_VERIFY_WITH_TIMEOUT(f->button("pushButton_save")->isEnabled(), 20000);
        QVERIFY(samePayload(f->config(), unitRecord()));
        compareWidgetsWith(unitRecord());
        QCOMPARE(f->unit->writesTaken(), 0u);
    }

    void unplugDuringSaveSavesWhatWasShown()
    {
        dialogs->saveAnswer = path("shown.kcf");
        // Unplugging replaces the window's record with the empty one while the dialog is open. The
        // file must hold the record from the moment of the click, so Save has to take its copy
        // before it asks for a name.
        dialogs->whileSaving = [this] { unplugAndWait(); };
        save();

        QVERIFY(dialogs->messages.isEmpty());
        QCOMPARE(readAll(dialogs->saveAnswer), bytesOf(unitRecord()));
    }

    void unopenableFileLeavesEverythingAlone()
    {
        dialogs->openAnswer = path("missing.kcf");
        // Opening the same path here gives the system's wording for the error, so the expected
        // text fits the machine the test runs on.
        QFile probe(dialogs->openAnswer);
        QVERIFY(!probe.open(QIODevice::ReadOnly));
        QSignalSpy sent(f->window.get(), &MainThread::putConfigPacket);
        load();

        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages[0].title, QString("Unable to open file"));
        QCOMPARE(dialogs->messages[0].text, probe.errorString());
        unitAndWindowUnchanged(sent);
    }

    void saveReplacesOnlyRegularFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("directory") << "directory";
#ifdef Q_OS_UNIX
        QTest::newRow("named pipe") << "pipe";
#endif
    }
    void saveReplacesOnlyRegularFiles()
    {
        QFETCH(QString, kind);
        const QString target = path("target.kcf");
        if (kind == "directory")
            QVERIFY(QDir(dir->path()).mkdir("target.kcf"));
#ifdef Q_OS_UNIX
        else
            QCOMPARE(mkfifo(QFile::encodeName(target).constData(), 0600), 0);
#endif
        dialogs->saveAnswer = target;
        save();

        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages[0].title, QString("Unable to open file"));
        QCOMPARE(dialogs->messages[0].text, QString("This is not a regular file"));
        const QFileInfo after(target);
        // Still there and still not a regular file: the save neither removed the target nor put a
        // file in its place.
        QVERIFY(after.exists() && !after.isFile());
        // System is needed for the pipe to be listed, and Hidden would bring up a temporary file
        // left behind under a dotted name.
        QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"target.kcf"});
    }

    void failedSaveKeepsTheOldFile()
    {
#ifdef Q_OS_LINUX
        const QByteArray old(192, '\xaa');
        dialogs->saveAnswer = path("old.kcf");
        QVERIFY(writeAll(dialogs->saveAnswer, old));

        // Any file grown past 100 bytes fails to write, as on a full disk.
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // A write past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored the write fails with EFBIG instead, and the window can report it.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Only the soft limit is lowered, so the process may raise it again without special
        // rights. A record takes 192 bytes and so can't be written in full.
        small.rlim_cur = 100;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        save();
        // The limit holds for the whole process, and a failed QCOMPARE returns at once. Both
        // settings are therefore put back before the first check.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages[0].title, QString("Unable to open file"));
        QCOMPARE(dialogs->messages[0].text, QString::fromLocal8Bit(std::strerror(EFBIG)));
        // The old content must survive in full, which rules out emptying the file before the new
        // one is written. The next check finds any half-written file left beside it.
        QCOMPARE(readAll(dialogs->saveAnswer), old);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.kcf"});
#else
        QSKIP("needs a per-process file size limit");
#endif
    }

    // The real save dialog, answered by typing a name: one without a suffix
    // gets .kcf, one with a suffix keeps it.
    void saveDialogAddsTheDefaultSuffix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no suffix") << "tuned" << "tuned.kcf";
        QTest::newRow("kcf") << "tuned.kcf" << "tuned.kcf";
        QTest::newRow("other suffix") << "tuned.bin" << "tuned.bin";
    }
    void saveDialogAddsTheDefaultSuffix()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QString suffix;
        // getSaveFileName() doesn't return until its dialog is closed, so the answer has to come
        // from a timer that fires in the dialog's own event loop.
        QTimer answer;
        // Asked again on every tick until the dialog is gone: selectFile()
        // leaves the name box alone once it has the focus, and an accept
        // with an empty box only opens the directory.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            // Null until the dialog is up and after it has closed; such ticks do nothing.
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // This is the name box of Qt's own dialog. A native dialog has no such child, and the
            // check below would then fail.
            auto *nameBox = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(nameBox);
            suffix = dialog->defaultSuffix();
            dialog->setDirectory(dir->path());
            nameBox->setText(typed);
            // accept() is protected in QFileDialog; the slot is reachable by name.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        answer.start(20);
        // The real class, which hides the member of the same name: the suffix is added by the
        // dialog itself, so a prepared answer would show nothing.
        FileDialogs dialogs;
        const QString name = dialogs.getSaveFileName(nullptr, QStringLiteral("Save Config File"),
                                                     QStringLiteral("Korvanta Config Files (*.kcf);;All Files (*)"));
        answer.stop();
        QCOMPARE(suffix, QStringLiteral("kcf"));
        QCOMPARE(QFileInfo(name).fileName(), saved);
        // Both sides are made absolute, so a different way of writing the same folder doesn't
        // matter.
        QCOMPARE(QFileInfo(name).absolutePath(), QDir(dir->path()).absolutePath());
    }
};

// Creates the application object that widgets need before any window is built, then runs the slots
// of the class.
QTEST_MAIN(FilesTest)
#include "tst_files.moc"
