// SPDX-License-Identifier: MIT
// Unplugs and replugs simulated pedal units over and over while the real
// worker loop runs against them: every replug must bring the unit's current
// configuration to the receiver, live reports must flow again, and every
// worker must stop when asked. Under the sanitizer builds LSan checks that
// nothing leaks. Several units run at once so the cycles (each waits out the
// worker's open retry) fit the test's time.
//
// Then one window against one simulated unit, for a seeded number of rounds:
// each round a random user action meets a random fault of the unit or the
// cable, sometimes while the window's thread is held. Every record the unit
// commits is judged, and after each round the window must come to rest
// showing what the unit holds (or saying why it cannot).
//   KORVANTA_SOAK_SEED (default 20261219), KORVANTA_SOAK_ROUNDS (default 60)

#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "device/configfile.h"
#include "device/metatypes.h"
#include "device/pedal.h"
#include "device/protocol.h"
#include "device/simulatedunit.h"
#include "device/worker.h"
#include "tests/device/cases.h"
#include "tests/support/forwardinglink.h"
#include "tests/support/mouse.h"
#include "tests/support/patience.h"
#include "tests/support/shownrecord.h"
#include "tests/support/windowfixture.h"
#include "ui/calibrationdialog.h"
#include "ui/curvepresets.h"
#include "ui/filedialogs.h"
#include "ui/unitrecord.h"

namespace {

int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

// A configuration that tells cycle n of unit u from every other one.
config_report_ markedConfig(int unit, int cycle)
{
    config_report_ c = SimulatedPedalUnit::factoryConfig();
    c.gas_low = static_cast<uint16_t>(cycle % 2000);
    c.brake_low = static_cast<uint16_t>(unit);
    c.clutch_high = static_cast<uint16_t>(FULL_SCALE - cycle % 2000);
    c.curve_3[7] = static_cast<uint16_t>((unit * 131 + cycle) % (FULL_SCALE + 1));
    c.gas_smoothing = static_cast<uint8_t>(cycle % 3);
    return c;
}

// One unit, its worker thread, and the receiving end of the worker's signals.
class Rig : public QObject {
public:
    enum class Phase { WaitConfig, WaitLive, Unplugged, Replugged, Done };

    Rig(int index, int cycles) : index(index), cycles(cycles), unit(std::make_shared<SimulatedPedalUnit>())
    {
        unit->setConfig(markedConfig(index, 0));
        expected = unit->config();
        worker = new Worker(makeSimulatedLink(unit));
        worker->moveToThread(&thread);
        connect(&thread, &QThread::started, worker, &Worker::processData);
        connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        connect(worker, &Worker::putConnectedDeviceInfo, this, &Rig::onConnected);
        connect(worker, &Worker::gotConfig, this, &Rig::onConfig);
        connect(worker, &Worker::putSensorPacket, this, &Rig::onSensors);
        thread.start();
    }

    ~Rig() override { stop(); }

    bool stop()
    {
        if (thread.isRunning()) {
            worker->requestStop();
            thread.quit();
            return thread.wait(30000);
        }
        return true;
    }

    void onConnected(bool connected)
    {
        if (connected || phase != Phase::Unplugged)
            return;
        // The worker has seen the unit gone; change what it stores and plug it in.
        ++cycle;
        unit->setConfig(markedConfig(index, cycle));
        expected = unit->config();
        phase = Phase::Replugged;
        unit->replug();
    }

    void onConfig(config_report_ c)
    {
        if (phase != Phase::WaitConfig && phase != Phase::Replugged)
            return;
        if (!cases::sameBytes(c, expected)) {
            ++wrongConfigs;
            return;
        }
        ++configsRead;
        phase = Phase::WaitLive;
    }

    // A streamed report of the open connection (the packets sent while no unit
    // is there are all zeros) ends the cycle.
    void onSensors(SensorPacket p)
    {
        if (phase != Phase::WaitLive || p.bytes[0] != REPORT_DEVICE || p.bytes[1] != DEV_SENSORS)
            return;
        if (le32(&p.bytes[SimulatedPedalUnit::TickByte]) == 0)
            return;
        if (cycle == cycles) {
            phase = Phase::Done;
            return;
        }
        phase = Phase::Unplugged;
        unit->unplug();
    }

    const int index;
    const int cycles;
    std::shared_ptr<SimulatedPedalUnit> unit;
    QThread thread;
    Worker *worker = nullptr;
    config_report_ expected{};
    Phase phase = Phase::WaitConfig;
    int cycle = 0;
    int configsRead = 0;
    int wrongConfigs = 0;
};

// The window soak.

const QString unreadableText = QStringLiteral("The pedals' configuration could not be read");

// Same numbers on every platform: std::mt19937's output is fixed by the
// standard, the distributions are not.
class Dice {
public:
    explicit Dice(uint32_t seed) : engine(seed) {}
    int below(int n) { return static_cast<int>(engine() % static_cast<uint32_t>(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T, size_t N> const T &pick(const T (&items)[N]) { return items[below(int(N))]; }

private:
    std::mt19937 engine;
};

// A record with every value in range; the firmware number names the unit.
config_report_ randomRecord(Dice &d, uint8_t firmware)
{
    config_report_ c = framedRecord();
    for (const PedalFields &p : PEDAL_FIELDS) {
        const int low = d.between(0, 2500);
        c.*p.low = static_cast<uint16_t>(low);
        c.*p.high = static_cast<uint16_t>(d.between(low + 200, FULL_SCALE));
        c.*p.profile = static_cast<uint8_t>(d.below(PROFILE_COUNT));
        c.*p.smoothing = static_cast<uint8_t>(d.below(SMOOTHING_LEVELS));
    }
    for (uint8_t profile = 0; profile < PROFILE_COUNT; ++profile)
        for (int k = 0; k < CURVE_KNOTS; ++k)
            profileCurve(c, profile)[k] = static_cast<uint16_t>(d.between(0, FULL_SCALE));
    c.clutch_enabled = static_cast<uint8_t>(d.below(2));
    c.fw_minor = firmware;
    // The window keeps what it does not know.
    for (uint8_t &b : c.reserved_1)
        b = static_cast<uint8_t>(d.below(256));
    c.reserved_2[d.below(int(sizeof c.reserved_2))] = static_cast<uint8_t>(d.below(256));
    c.reserved_3[d.below(int(sizeof c.reserved_3))] = static_cast<uint8_t>(d.below(256));
    return c;
}

// A record the unit committed, with the connection and the unit it was committed on.
struct Commit {
    config_report_ record;
    uint32_t connection;
    uint8_t unitFirmware;
};

// What the worker's link saw, written on the worker's thread.
struct Ledger {
    std::mutex mutex;
    // Successful opens so far: the worker numbers its connections the same way.
    uint32_t connection = 0;
    // The firmware number of the unit behind the link now.
    uint8_t unitFirmware = 0;
    // A unit swapped in at a coming reopen, not yet found.
    bool swapDue = false;
    config_report_ swapRecord{};
    std::vector<Commit> commits;
};

class WatchedLink : public ForwardingLink {
public:
    WatchedLink(std::shared_ptr<SimulatedPedalUnit> unit, std::shared_ptr<Ledger> ledger)
        : ForwardingLink(makeSimulatedLink(unit)), unit(std::move(unit)), ledger(std::move(ledger))
    {
    }
    bool open() override
    {
        if (!inner->open())
            return false;
        std::lock_guard<std::mutex> lock(ledger->mutex);
        ++ledger->connection;
        // Only this thread writes to the unit, so its record now is the one found at the open.
        if (ledger->swapDue && samePayload(unit->config(), ledger->swapRecord)) {
            ledger->swapDue = false;
            ledger->unitFirmware = ledger->swapRecord.fw_minor;
        }
        return true;
    }
    int write(const uint8_t *report, size_t length) override
    {
        const bool end = length >= 2 && report[0] == REPORT_HOST && report[1] == HOST_WRITE_END;
        const uint32_t before = end ? unit->writesTaken() : 0;
        const int n = inner->write(report, length);
        if (end && unit->writesTaken() != before) {
            std::lock_guard<std::mutex> lock(ledger->mutex);
            ledger->commits.push_back({unit->takenConfigs().back(), ledger->connection, ledger->unitFirmware});
        }
        return n;
    }

private:
    std::shared_ptr<SimulatedPedalUnit> unit;
    std::shared_ptr<Ledger> ledger;
};

// Load answers with the file the round wrote; nothing else is asked for.
class SoakDialogs : public FileDialogs {
public:
    QString openAnswer;
    QString getSaveFileName(QWidget *, const QString &, const QString &) override { return QString(); }
    QString getOpenFileName(QWidget *, const QString &, const QString &) override { return openAnswer; }
    void information(QWidget *, const QString &, const QString &) override {}
    bool question(QWidget *, const QString &, const QString &) override { return false; }
};

// Each sends the unit's reply to one host report: the fault set on it hits
// whichever of them comes next.
const uint8_t hostCodes[] = {BLOCK1,          BLOCK2,          BLOCK3,          HOST_WRITE_END, HOST_HEARTBEAT,
                             HOST_READ_CONFIG, HOST_ACK_BLOCK1, HOST_ACK_BLOCK2, HOST_ACK_BLOCK3};
const char *const axisNames[] = {"widget_axis_gas", "widget_axis_brake", "widget_axis_clutch"};
const char *const profileBoxes[] = {"comboBox_gas_profile", "comboBox_brake_profile", "comboBox_clutch_profile"};
const char *const calibrateButtons[] = {"pushButton_gs_calibrate", "pushButton_br_calibrate",
                                        "pushButton_cl_calibrate"};
constexpr uint16_t Resting = 1500;

class WindowSoak {
public:
    explicit WindowSoak(uint32_t seed) : seed(seed), d(seed) {}

    // Empty once every round passed, else what went wrong, where.
    QString run(int rounds)
    {
        if (!dir.isValid())
            return QStringLiteral("no temporary directory");
        unit->setPedals(Resting, Resting, Resting);
        ledger->unitFirmware = nextFirmware();
        unit->setConfig(randomRecord(d, ledger->unitFirmware));
        f.constructWithLink(std::make_unique<WatchedLink>(unit, ledger));
        MainThread *window = f.window.get();
        auto answering = std::make_unique<SoakDialogs>();
        dialogs = answering.get();
        window->setFileDialogs(std::move(answering));
        // Which connection each record the window sends is for.
        QObject::connect(&window->unitRecord(), &UnitRecord::writesFor, window,
                         [this](quint32 connection) { writesFor = connection; });
        QObject::connect(window, &MainThread::putConfigPacket, window,
                         [this](config_report_ record) { sent.push_back({record, writesFor}); });
        window->show();
        if (!QTest::qWaitForWindowExposed(window, Patience) || !f.waitUntilEditable())
            return failure(0, QStringLiteral("the window did not come up editable"));
        const bool verbose = qEnvironmentVariableIsSet("KORVANTA_SOAK_VERBOSE");
        for (int round = 1; round <= rounds; ++round) {
            const QString why = playRound();
            if (!why.isEmpty())
                return failure(round, why);
            if (verbose)
                qInfo("round %d: %s", round, qPrintable(plan.join(QStringLiteral(", "))));
        }
        qInfo("window soak: %zu records sent, %zu committed, %u connections, %d units", sent.size(), judged,
              unit->openCount(), units);
        return {};
    }

private:
    struct Sent {
        config_report_ record;
        quint32 connection;
    };
    enum Fault {
        NoFault, BadCrc, LostBlock, LostAck, MutedAck, FailedSend, Unplug, UnplugOnCode, Reconnect,
        SwapAtReconnect, SwapAtReplug, UnaskedRecord, FaultCount
    };
    enum Action {
        PinDrag, KnobDrag, Smoothing, AxisProfile, EditedCurve, Preset, ClutchBox, Undo, Redo, LoadFile,
        Calibrate, FactoryReset, ActionCount
    };

    QString failure(int round, const QString &why) const
    {
        return QStringLiteral("seed %1 round %2 (%3): %4").arg(seed).arg(round).arg(plan.join(QStringLiteral(", ")), why);
    }

    uint8_t nextFirmware()
    {
        // 1 is the empty record's: a unit never has it.
        return static_cast<uint8_t>(2 + (units++ % 250));
    }

    void note(const QString &what) { plan << what; }

    QString playRound()
    {
        plan.clear();
        unitAtStart = unit->config();
        {
            std::lock_guard<std::mutex> lock(ledger->mutex);
            commitsAtStart = ledger->commits.size();
        }
        unit->clearHostReports();
        sentAtStart = sent.size();
        const Fault fault = static_cast<Fault>(d.below(FaultCount));
        const Action action = static_cast<Action>(d.below(ActionCount));
        const bool held = d.chance(30);
        const bool faultFirst = held || d.chance(70);
        if (faultFirst)
            arm(fault, held);
        if (held) {
            // The worker goes on; what it sends waits until the action is handled.
            const int ms = d.between(20, 900);
            note(QStringLiteral("window held %1 ms").arg(ms));
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        }
        if (const QString why = act(action); !why.isEmpty())
            return why;
        if (!faultFirst)
            arm(fault, held);
        QTest::qWait(d.between(0, 400));
        disarm();
        const QString rest = waitForRest();
        // A wrong commit may be why the window found no rest: it is told first.
        if (const QString why = judgeCommits(); !why.isEmpty())
            return why;
        return rest;
    }

    void arm(Fault fault, bool held)
    {
        const int block = d.between(1, 3);
        const int times = d.between(1, 3);
        // A held window meets a reconnect best at a heartbeat, which comes whatever it does.
        const uint8_t code = held && d.chance(60) ? HOST_HEARTBEAT : d.pick(hostCodes);
        switch (fault) {
        case NoFault:
            note(QStringLiteral("no fault"));
            break;
        case BadCrc:
            note(QStringLiteral("bad CRC in read-back block %1 x%2").arg(block).arg(times));
            unit->setBadCrcBlock(block, times);
            break;
        case LostBlock:
            note(QStringLiteral("read-back block %1 lost x%2").arg(block).arg(times));
            unit->setDroppedBlock(block, times);
            break;
        case LostAck:
        case MutedAck: {
            // Enough times, and the write is given up.
            const int ackTimes = d.between(1, 5);
            const int ackBlock = d.between(0, 3);
            const bool lost = fault == LostAck;
            note(QStringLiteral("ack of block %1 %2 x%3").arg(ackBlock).arg(lost ? "lost" : "stale").arg(ackTimes));
            unit->setAckFault(lost ? SimulatedPedalUnit::AckFault::Missing : SimulatedPedalUnit::AckFault::Stale,
                              ackBlock, ackTimes);
            break;
        }
        case FailedSend:
            note(QStringLiteral("send of %1 fails x%2").arg(code, 2, 16, QLatin1Char('0')).arg(times));
            unit->failHostWrites(code, times);
            break;
        case Unplug:
            note(QStringLiteral("unplugged"));
            unit->unplug();
            break;
        case UnplugOnCode:
            note(QStringLiteral("unplugged after %1").arg(code, 2, 16, QLatin1Char('0')));
            unit->unplugOnHostCode(code);
            break;
        case Reconnect:
            note(QStringLiteral("momentary reconnect after %1").arg(code, 2, 16, QLatin1Char('0')));
            unit->failReadOnHostCode(code, 1);
            break;
        case SwapAtReconnect:
        case SwapAtReplug: {
            const config_report_ other = randomRecord(d, nextFirmware());
            {
                std::lock_guard<std::mutex> lock(ledger->mutex);
                ledger->swapDue = true;
                ledger->swapRecord = other;
            }
            unit->swapUnitAtReopen(other);
            if (fault == SwapAtReplug) {
                note(QStringLiteral("unplugged, another unit (1.%1) at the replug").arg(other.fw_minor));
                unit->unplug();
            } else {
                note(QStringLiteral("reconnect after %1 to another unit (1.%2)")
                         .arg(code, 2, 16, QLatin1Char('0'))
                         .arg(other.fw_minor));
                unit->failReadOnHostCode(code, 1);
            }
            break;
        }
        case UnaskedRecord:
            note(QStringLiteral("the unit sends its record unasked"));
            unit->sendConfig();
            break;
        case FaultCount:
            break;
        }
    }

    // Faults not met by now are not met; an unplugged unit comes back.
    void disarm()
    {
        unit->setBadCrcBlock(0, 0);
        unit->setDroppedBlock(0, 0);
        unit->setAckFault(SimulatedPedalUnit::AckFault::None, 0, 0);
        unit->failHostWrites(0, 0);
        unit->unplugOnHostCode(0);
        unit->failReadOnHostCode(0, 0);
        unit->replug();
    }

    QTabWidget *tabs() const { return f.child<QTabWidget>("tabWidget"); }

    QString act(Action action)
    {
        switch (action) {
        case PinDrag: {
            tabs()->setCurrentIndex(0);
            const int pedal = d.below(PedalCount);
            const bool high = d.chance(50);
            AxisCalibrationWidget *axis = f.axis(axisNames[pedal]);
            QPoint at(axis->width() / 6, pinRow(axis, high ? axis->highPin() : axis->lowPin()));
            const int moves = d.between(1, 4);
            note(QStringLiteral("drag %1 %2 pin, %3 moves").arg(axisNames[pedal]).arg(high ? "high" : "low").arg(moves));
            TestMouse::press(axis, at);
            for (int i = 0; i < moves; ++i) {
                at.ry() += d.between(-40, 40);
                TestMouse::move(axis, at);
            }
            TestMouse::release(axis, at);
            break;
        }
        case KnobDrag: {
            tabs()->setCurrentIndex(1);
            CurveEditor *editor = f.curve("widget_shape");
            if (!QTest::qWaitFor([&] { return editor->isVisible() && editor->height() >= 200; }, Patience))
                return QStringLiteral("the curve editor was not laid out");
            const int knob = d.below(CURVE_KNOTS);
            const int moves = d.between(1, 3);
            note(QStringLiteral("drag knot %1, %2 moves").arg(knob).arg(moves));
            QPoint at = knobCentre(editor, knob);
            TestMouse::press(editor, at);
            for (int i = 0; i < moves; ++i) {
                at.ry() += d.between(-50, 50);
                TestMouse::move(editor, at);
            }
            TestMouse::release(editor, at);
            break;
        }
        case Smoothing: {
            const char *name = d.pick(smoothingButtons);
            note(QStringLiteral("click %1").arg(name));
            f.button(name)->click();
            break;
        }
        case AxisProfile:
        case EditedCurve: {
            const char *name = action == AxisProfile ? d.pick(profileBoxes) : "comboBox_CurrProfile";
            const int index = d.below(PROFILE_COUNT);
            note(QStringLiteral("pick %1 in %2").arg(index).arg(name));
            // A user cannot pick in a disabled box.
            if (f.combo(name)->isEnabled())
                f.combo(name)->setCurrentIndex(index);
            break;
        }
        case Preset: {
            const CurvePresetRow &row = CURVE_PRESET_TABLE[d.below(PresetCount)];
            note(QStringLiteral("preset %1").arg(row.button));
            f.button(row.button)->click();
            break;
        }
        case ClutchBox:
            note(QStringLiteral("click the clutch box"));
            f.clutchBox()->click();
            break;
        case Undo:
        case Redo: {
            const char *name = action == Undo ? "pushButton_undo" : "pushButton_redo";
            note(QStringLiteral("click %1").arg(name));
            f.button(name)->click();
            break;
        }
        case LoadFile: {
            // The file's own firmware number is not the unit's.
            config_report_ c = randomRecord(d, static_cast<uint8_t>(d.between(2, 255)));
            frameAsReadBack(c);
            const QString path = dir.filePath(QStringLiteral("load.kcf"));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                || file.write(reinterpret_cast<const char *>(&c), sizeof c) != qint64(sizeof c))
                return QStringLiteral("could not write %1").arg(path);
            file.close();
            note(QStringLiteral("load a file"));
            dialogs->openAnswer = path;
            f.button("pushButton_load")->click();
            break;
        }
        case Calibrate:
            return calibrate();
        case FactoryReset: {
            const bool confirm = d.chance(80);
            note(QStringLiteral("factory reset, %1").arg(confirm ? "confirmed" : "cancelled"));
            f.button("pushButton_reset")->click();
            QPointer<QMessageBox> box = f.window->findChild<QMessageBox *>("factoryResetQuestion");
            if (!box)
                break;
            box->findChild<QPushButton *>(confirm ? "pushButton_reset_confirm" : "pushButton_reset_cancel")->click();
            if (!QTest::qWaitFor([&] { return !box; }, Patience))
                return QStringLiteral("the factory reset question stayed");
            break;
        }
        case ActionCount:
            break;
        }
        return {};
    }

    // A short capture while the pedal goes through a random travel (too short
    // a one is refused), then applied or cancelled.
    QString calibrate()
    {
        const int pedal = d.below(PedalCount);
        const int captureMs = d.between(150, 500);
        const int from = d.between(0, 3000);
        const int to = std::min(int(FULL_SCALE), from + d.between(0, 2000));
        const bool apply = d.chance(80);
        note(QStringLiteral("calibrate pedal %1 over %2..%3 in %4 ms, %5")
                 .arg(pedal)
                 .arg(from)
                 .arg(to)
                 .arg(captureMs)
                 .arg(apply ? "apply" : "cancel"));
        f.window->setCalibrationCaptureTime(captureMs);
        f.button(calibrateButtons[pedal])->click();
        QPointer<CalibrationDialog> dialog = f.window->findChild<CalibrationDialog *>();
        auto press = [&](int raw) {
            uint16_t values[PedalCount] = {Resting, Resting, Resting};
            values[pedal] = static_cast<uint16_t>(raw);
            unit->setPedals(values[0], values[1], values[2]);
        };
        for (int step = 0; step <= 4 && dialog; ++step) {
            press(from + (to - from) * (step <= 2 ? step : 4 - step) / 2);
            QTest::qWait(captureMs / 6);
        }
        // A fault may have abandoned it meanwhile.
        const bool ended =
            QTest::qWaitFor([&] { return !dialog || !dialog->isVisible() || !dialog->capturing(); }, Patience);
        unit->setPedals(Resting, Resting, Resting);
        if (!ended)
            return QStringLiteral("the capture did not end");
        if (dialog && dialog->isVisible()) {
            auto *applyButton = dialog->findChild<QPushButton *>("pushButton_calibration_apply");
            if (apply && applyButton->isEnabled())
                applyButton->click();
            else
                dialog->findChild<QPushButton *>("pushButton_calibration_cancel")->click();
        }
        if (!QTest::qWaitFor([&] { return !dialog || !dialog->isVisible(); }, Patience))
            return QStringLiteral("the calibration dialog stayed open");
        return {};
    }

    // Editable and showing what the unit holds, or saying that its record
    // could not be read (then plugged in again, it must be read).
    QString waitForRest()
    {
        auto shows = [&] { return editable(f) && shownDifference(f, unit->config()).isEmpty(); };
        auto unreadable = [&] {
            return !editable(f) && f.status().contains(unreadableText) && notEditableDifference(f).isEmpty();
        };
        if (!settled([&] { return shows() || unreadable(); }))
            return notAtRest();
        if (shows())
            return {};
        note(QStringLiteral("unreadable, plugged in again"));
        unit->unplug();
        if (!QTest::qWaitFor([&] { return !f.status().contains(unreadableText); }, Patience))
            return QStringLiteral("unplugged, the window still says the record could not be read");
        unit->replug();
        if (!settled(shows))
            return notAtRest();
        return {};
    }

    // The condition holds, and still holds once the window has handled what
    // the worker had sent by then (qWaitFor tests before it spins).
    template <typename Condition> bool settled(Condition condition)
    {
        for (int tries = 0; tries < 10; ++tries) {
            if (!QTest::qWaitFor(condition, Patience))
                return false;
            QCoreApplication::processEvents();
            if (condition())
                return true;
        }
        return false;
    }

    QString notAtRest()
    {
        const QLabel *notice = f.child<QLabel>("label_connection");
        size_t commits = 0;
        {
            std::lock_guard<std::mutex> lock(ledger->mutex);
            commits = ledger->commits.size() - commitsAtStart;
        }
        // What tells the races apart: which record the window kept, and what went over the link.
        const bool olderRecord = samePayload(f.config(), unitAtStart) && !samePayload(unit->config(), unitAtStart);
        QStringList sends;
        for (size_t i = sentAtStart; i < sent.size(); ++i)
            sends << QStringLiteral("%1 for connection %2%3%4")
                         .arg(i + 1)
                         .arg(sent[i].connection)
                         .arg(samePayload(sent[i].record, unit->config()) ? QStringLiteral(", the unit's") : QString())
                         .arg(samePayload(sent[i].record, unitAtStart) ? QStringLiteral(", the round's start")
                                                                       : QString());
        // Put together, not with arg(): a status text may hold a percent sign.
        const QString shownNotice = notice && notice->isVisibleTo(f.window.get()) ? notice->text() : QString();
        return QStringLiteral("the window did not come to rest: editable ") + QString::number(editable(f))
               + QStringLiteral(", first control unlike the unit's record: ")
               + QString::fromLatin1(shownDifference(f, unit->config())) + QStringLiteral("; status: \"")
               + f.status() + QStringLiteral("\"; notice: \"") + shownNotice + QStringLiteral("\"; ")
               + QString::number(commits) + QStringLiteral(" committed this round, ")
               + QString::number(unit->hostCodeCount(HOST_READ_CONFIG)) + QStringLiteral(" read-backs asked, ")
               + QString::number(unit->hostCodeCount(HOST_ACK_BLOCK3))
               + QStringLiteral(" acknowledged whole; sent this round: ")
               + (sends.isEmpty() ? QStringLiteral("none") : sends.join(QStringLiteral("; ")))
               + (olderRecord ? QStringLiteral("; the window shows what the unit held before this round's commit")
                              : QString());
    }

    // Whole (a record the window sent), every value in range, and made for
    // the connection and the unit it was committed on.
    QString judgeCommits()
    {
        std::vector<Commit> fresh;
        {
            std::lock_guard<std::mutex> lock(ledger->mutex);
            fresh.assign(ledger->commits.begin() + long(judged), ledger->commits.end());
            judged = ledger->commits.size();
        }
        for (size_t i = 0; i < fresh.size(); ++i) {
            const Commit &c = fresh[i];
            const QString which = QStringLiteral("commit %1 on connection %2 (unit 1.%3)")
                                      .arg(judged - fresh.size() + i + 1)
                                      .arg(c.connection)
                                      .arg(c.unitFirmware);
            const std::vector<ConfigValueOutOfRange> out = valuesOutOfRange(fieldValuesOf(c.record));
            if (!out.empty())
                return which + QStringLiteral(": a value out of range (%1 > %2)").arg(out[0].value).arg(out[0].limit);
            if (c.record.fw_minor != c.unitFirmware)
                return which + QStringLiteral(": made from the read-back of unit 1.%1").arg(c.record.fw_minor);
            QStringList madeFor;
            for (const Sent &s : sent)
                if (samePayload(s.record, c.record))
                    madeFor << QString::number(s.connection);
            if (madeFor.isEmpty())
                return which + QStringLiteral(": not a record the window sent");
            if (!madeFor.contains(QString::number(c.connection)))
                return which + QStringLiteral(": the window made it for connection %1").arg(madeFor.join('/'));
        }
        return {};
    }

    const uint32_t seed;
    Dice d;
    QTemporaryDir dir;
    std::shared_ptr<SimulatedPedalUnit> unit = std::make_shared<SimulatedPedalUnit>();
    std::shared_ptr<Ledger> ledger = std::make_shared<Ledger>();
    WindowFixture f;
    SoakDialogs *dialogs = nullptr;
    quint32 writesFor = 0;
    std::vector<Sent> sent;
    size_t judged = 0;
    // The round's start, for telling what the window kept.
    config_report_ unitAtStart{};
    size_t commitsAtStart = 0;
    size_t sentAtStart = 0;
    int units = 0;
    QStringList plan;
};

uint32_t soakSeed()
{
    bool ok = false;
    const uint32_t seed = qEnvironmentVariable("KORVANTA_SOAK_SEED").toUInt(&ok);
    return ok ? seed : 20261219u;
}

} // namespace

class tst_Soak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { registerDeviceMetaTypes(); }

    void unplugReplugCycles()
    {
        const int rigs = envInt("KORVANTA_SOAK_UNITS", 20);
        const int cycles = envInt("KORVANTA_SOAK_CYCLES", 50);   // per unit; 20 x 50 = 1000

        std::vector<std::unique_ptr<Rig>> all;
        for (int i = 0; i < rigs; ++i)
            all.push_back(std::make_unique<Rig>(i, cycles));

        auto finished = [&] {
            for (const auto &r : all)
                if (r->phase != Rig::Phase::Done)
                    return false;
            return true;
        };
        // Each cycle takes about one open retry; the bound only catches a hang.
        QTRY_VERIFY_WITH_TIMEOUT(finished(), (cycles + 10) * 6000);

        for (const auto &r : all) {
            QVERIFY2(r->stop(), qPrintable(QString("worker %1 did not stop").arg(r->index)));
            QCOMPARE(r->wrongConfigs, 0);
            // The start-up read and one read after every replug.
            QCOMPARE(r->configsRead, cycles + 1);
            QCOMPARE(r->unit->openCount(), static_cast<uint32_t>(cycles + 1));
            QVERIFY(!r->unit->isOpen());
        }
    }

    void windowUnderRandomFaults()
    {
        const uint32_t seed = soakSeed();
        const int rounds = envInt("KORVANTA_SOAK_ROUNDS", 60);
        qInfo("window soak: seed %u, %d rounds", seed, rounds);
        const QString failure = WindowSoak(seed).run(rounds);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(tst_Soak)
#include "tst_soak.moc"
