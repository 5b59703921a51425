// Saving and loading configuration files from the main window. The file
// dialogs and the message box are answered by the test.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#include "tests/support/windowfixture.h"
#include "ui/filedialogs.h"

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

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

class AnsweringDialogs : public FileDialogs {
public:
    QString saveAnswer;
    QString openAnswer;
    QVector<Asked> saves;
    QVector<Asked> opens;
    QVector<Message> messages;

    QString getSaveFileName(QWidget *parent, const QString &caption, const QString &filter) override
    {
        saves.append({parent, caption, filter});
        return saveAnswer;
    }
    QString getOpenFileName(QWidget *parent, const QString &caption, const QString &filter) override
    {
        opens.append({parent, caption, filter});
        return openAnswer;
    }
    void information(QWidget *parent, const QString &title, const QString &text) override
    {
        messages.append({parent, title, text});
    }
};

const QString filter = QStringLiteral("Korvanta Config Files (*.kcf);;All Files (*)");

QByteArray bytesOf(const config_report_ &c)
{
    return QByteArray(reinterpret_cast<const char *>(&c), sizeof c);
}

config_report_ recordOf(const QByteArray &bytes)
{
    config_report_ c;
    std::memcpy(&c, bytes.constData(), sizeof c);
    return c;
}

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
    AnsweringDialogs *dialogs = nullptr;
    std::unique_ptr<QTemporaryDir> dir;

    QString path(const QString &name) const { return dir->filePath(name); }
    void save() { f->button("pushButton_save")->click(); }
    void load() { f->button("pushButton_load")->click(); }

    // What a user sees of the record in the widgets.
    void compareWidgetsWith(const config_report_ &c)
    {
        QCOMPARE(knotsOf(f->curve("widget_ro_1")), knotsOf(c.curve_1));
        QCOMPARE(knotsOf(f->curve("widget_ro_2")), knotsOf(c.curve_2));
        QCOMPARE(knotsOf(f->curve("widget_ro_3")), knotsOf(c.curve_3));
        QCOMPARE(f->axis("widget_axis_gas")->lowPin(), c.gas_low);
        QCOMPARE(f->axis("widget_axis_brake")->highPin(), c.brake_high);
        QCOMPARE(f->axis("widget_axis_clutch")->lowPin(), c.clutch_low);
        QCOMPARE(f->combo("comboBox_gas_profile")->currentIndex(), int(c.gas_profile));
        QCOMPARE(f->combo("comboBox_clutch_profile")->currentIndex(), int(c.clutch_profile));
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        f = std::make_unique<WindowFixture>();
        QVERIFY(f->startWithUnit());
        auto answering = std::make_unique<AnsweringDialogs>();
        dialogs = answering.get();
        f->window->setFileDialogs(std::move(answering));
        f->deliver(unitRecord());
    }
    void cleanup()
    {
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
            QCOMPARE(int(quint8(file[block * 64])), 3);
            QCOMPARE(int(quint8(file[block * 64 + 1])), block + 1);
        }
        QCOMPARE(file, bytesOf(f->config()));
        // Everything but the framing is the record as it came.
        QCOMPARE(file, bytesOf(unitRecord()));
    }

    void saveThenLoadSendsTheSameRecordOnce()
    {
        dialogs->saveAnswer = dialogs->openAnswer = path("round.kcf");
        save();
        const config_report_ saved = f->config();
        QSignalSpy sent(f->window.get(), &MainThread::putConfigPacket);
        load();

        QVERIFY(dialogs->messages.isEmpty());
        QCOMPARE(sent.count(), 1);
        QVERIFY(sameBytes(sentRecord(sent, 0), saved));
        QVERIFY(sameBytes(f->config(), saved));
    }

    void loadTakesAtMostOneRecord_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("100 bytes") << 100;
        QTest::newRow("192 bytes") << 192;
        QTest::newRow("300 bytes") << 300;
        QTest::newRow("empty") << 0;
    }
    void loadTakesAtMostOneRecord()
    {
        QFETCH(int, size);
        QByteArray file = bytesOf(otherConfig()) + QByteArray(108, '\xee');
        file.truncate(size);
        dialogs->openAnswer = path("part.kcf");
        QVERIFY(writeAll(dialogs->openAnswer, file));
        QByteArray expectedBytes = bytesOf(unitRecord());
        expectedBytes.replace(0, qMin(size, 192), file.left(192));
        const config_report_ expected = recordOf(expectedBytes);
        QSignalSpy sent(f->window.get(), &MainThread::putConfigPacket);
        load();

        QVERIFY(dialogs->messages.isEmpty());
        QCOMPARE(bytesOf(f->config()), expectedBytes);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(bytesOf(sentRecord(sent, 0)), expectedBytes);
        compareWidgetsWith(expected);
    }

    void outOfRangeValuesAreSentAsTheyAre()
    {
        config_report_ c = otherConfig();
        c.gas_smoothing = 7;
        c.brake_profile = 5;
        c.clutch_enabled = 2;
        dialogs->openAnswer = path("odd.kcf");
        QVERIFY(writeAll(dialogs->openAnswer, bytesOf(c)));
        QSignalSpy sent(f->window.get(), &MainThread::putConfigPacket);
        load();

        QCOMPARE(sent.count(), 1);
        QCOMPARE(bytesOf(sentRecord(sent, 0)), bytesOf(c));
        for (const char *name : {"pushButton_gs_ns", "pushButton_gs_ls", "pushButton_gs_hs"})
            QVERIFY(!f->button(name)->isChecked());
        QCOMPARE(f->combo("comboBox_brake_profile")->currentIndex(), -1);
        QVERIFY(!f->clutchBox()->isChecked());
    }

    void unopenableFileLeavesEverythingAlone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "missing.kcf";
        QTest::newRow("a directory") << "folder.kcf";
    }
    void unopenableFileLeavesEverythingAlone()
    {
        QFETCH(QString, name);
        QVERIFY(QDir(dir->path()).mkdir("folder.kcf"));
        dialogs->openAnswer = path(name);
        QFile probe(dialogs->openAnswer);
        QVERIFY(!probe.open(QIODevice::ReadOnly));
        QSignalSpy sent(f->window.get(), &MainThread::putConfigPacket);
        load();

        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages[0].parent, static_cast<QWidget *>(f->window.get()));
        QCOMPARE(dialogs->messages[0].title, QString("Unable to open file"));
        QCOMPARE(dialogs->messages[0].text, probe.errorString());
        QCOMPARE(sent.count(), 0);
        QVERIFY(sameBytes(f->config(), unitRecord()));
        compareWidgetsWith(unitRecord());
    }

    void unwritableTargetShowsTheReason()
    {
        QVERIFY(QDir(dir->path()).mkdir("folder.kcf"));
        dialogs->saveAnswer = path("folder.kcf");
        save();

        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages[0].title, QString("Unable to open file"));
        QVERIFY(!dialogs->messages[0].text.isEmpty());
        QVERIFY(QFileInfo(dialogs->saveAnswer).isDir());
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
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 100;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        save();
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages[0].title, QString("Unable to open file"));
        QCOMPARE(dialogs->messages[0].text, QString::fromLocal8Bit(std::strerror(EFBIG)));
        QCOMPARE(readAll(dialogs->saveAnswer), old);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.kcf"});
#else
        QSKIP("needs a per-process file size limit");
#endif
    }
};

QTEST_MAIN(FilesTest)
#include "tst_files.moc"
