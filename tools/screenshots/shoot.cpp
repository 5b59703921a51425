// SPDX-License-Identifier: MIT
// The demo (the tool's window against the simulated pedal unit, pedals
// moving) that photographs its pages: the README's pictures, or with --all
// every language at three sizes on every page, connected and not; each also
// with the guided calibration of the brake open.
//   korvanta_screenshots OUTPUT_DIR [--all] [SETTLE_MS]

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "app/screenscaling.h"
#include "device/simulatedbus.h"
#include "device/simulatedunit.h"
#include "ui/calibrationdialog.h"
#include "ui/mainthread.h"

namespace {

enum class Unit { Connected, Absent, NoAccess };

// The size the window starts at on this screen.
const QSize Fitted(-2, -2);

struct Shot {
    QString file;
    QString language;
    QSize size;   // empty: the window's minimum size; Fitted: as it starts
    int page;
    Unit unit;
    bool calibrating = false;   // the brake's calibration dialog over the page
    bool twoSets = false;       // a second set plugged in: the top bar offers the choice
};

QPixmap shoot(QWidget *window)
{
    // A real screen (Xvfb) gives the pixels as shown; elsewhere render the widget.
    QScreen *screen = window->windowHandle() ? window->windowHandle()->screen() : nullptr;
    if (screen && QGuiApplication::platformName() == QLatin1String("xcb")) {
        const QPixmap p = screen->grabWindow(window->winId());
        if (!p.isNull())
            return p;
    }
    return window->grab();
}

std::vector<Shot> readmeShots()
{
    const QSize standard(951, 742);
    return {
        {QStringLiteral("calibration.png"), QStringLiteral("en"), standard, 0, Unit::Connected},
        {QStringLiteral("curves.png"), QStringLiteral("en"), standard, 1, Unit::Connected},
        {QStringLiteral("calibration_ru.png"), QStringLiteral("ru"), standard, 0, Unit::Connected},
        {QStringLiteral("not_connected.png"), QStringLiteral("en"), standard, 0, Unit::NoAccess},
        {QStringLiteral("calibration_step.png"), QStringLiteral("en"), standard, 0, Unit::Connected, true},
        {QStringLiteral("calibration_step_ru.png"), QStringLiteral("ru"), standard, 0, Unit::Connected, true},
        {QStringLiteral("trace.png"), QStringLiteral("en"), standard, 2, Unit::Connected},
        {QStringLiteral("two_sets.png"), QStringLiteral("en"), standard, 0, Unit::Connected, false, true},
    };
}

QString sizeName(const QSize &size)
{
    if (size == Fitted)
        return QStringLiteral("start");
    return size.isValid() ? QStringLiteral("%1x%2").arg(size.width()).arg(size.height()) : QStringLiteral("min");
}

std::vector<Shot> allShots(bool scaled)
{
    std::vector<Shot> shots;
    const QString languages[] = {QStringLiteral("ru"), QStringLiteral("en"), QStringLiteral("de"),
                                 QStringLiteral("fr"), QStringLiteral("fi")};
    // 951x742 leaves a scaled screen; the window then starts at what fits.
    const QSize sizes[] = {scaled ? Fitted : QSize(951, 742), QSize(900, 600), QSize()};
    for (const QString &language : languages) {
        for (const QSize &size : {sizes[0], sizes[1]}) {
            shots.push_back({QStringLiteral("calibrating-%1-%2.png").arg(language, sizeName(size)), language, size, 0,
                             Unit::Connected, true});
        }
    }
    // Last, so the second set is plugged in once.
    std::vector<Shot> chooser;
    for (const QString &language : languages)
        for (const QSize &size : {sizes[0], sizes[2]})
            chooser.push_back({QStringLiteral("twosets-%1-%2.png").arg(language, sizeName(size)), language, size, 0,
                               Unit::Connected, false, true});
    for (Unit unit : {Unit::Connected, Unit::NoAccess, Unit::Absent}) {
        const char *state = unit == Unit::Connected ? "on" : unit == Unit::NoAccess ? "noaccess" : "absent";
        for (const QString &language : languages) {
            for (const QSize &size : sizes) {
                // The notices need no look at every size.
                if (unit != Unit::Connected && size != sizes[0] && size.isValid())
                    continue;
                // The calibration, shaping and trace pages.
                for (int page = 0; page < 3; ++page) {
                    shots.push_back({QStringLiteral("%1-%2-%3-p%4.png").arg(QLatin1String(state), language, sizeName(size)).arg(page),
                                     language, size, page, unit});
                }
            }
        }
    }
    shots.insert(shots.end(), chooser.begin(), chooser.end());
    return shots;
}

void setUnit(SimulatedPedalUnit &unit, Unit state)
{
    unit.unplug();
    unit.setAccessDenied(state == Unit::NoAccess);
    if (state != Unit::Absent)
        unit.replug();
}

// The window with its calibration dialog on top.
QPixmap shootWithDialog(QWidget *window, QWidget *dialog)
{
    QScreen *screen = window->windowHandle() ? window->windowHandle()->screen() : nullptr;
    if (screen && QGuiApplication::platformName() == QLatin1String("xcb")) {
        const QRect area = window->frameGeometry();
        const QPixmap p = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
        if (!p.isNull())
            return p;
    }
    QPixmap p = window->grab();
    QPainter painter(&p);
    painter.drawPixmap(dialog->mapToGlobal(QPoint()) - window->mapToGlobal(QPoint()), dialog->grab());
    return p;
}

// Calibrates the brake: released, pressed fully and released again, then the
// capture ended so the dialog shows the new pins; done(saved) after the shot.
void shootCalibration(MainThread &window, SimulatedPedalUnit &unit, const QString &file,
                      const std::function<void(bool)> &done)
{
    unit.setPedals(300, 380, 300);
    QTimer::singleShot(300, &window, [&window, &unit, file, done] {
        window.findChild<QPushButton *>(QStringLiteral("pushButton_br_calibrate"))->click();
        QTimer::singleShot(400, &window, [&unit] { unit.setPedals(300, 3760, 300); });
        QTimer::singleShot(800, &window, [&unit] { unit.setPedals(300, 420, 300); });
        QTimer::singleShot(1200, &window, [&window, &unit, file, done] {
            auto *dialog = window.findChild<CalibrationDialog *>();
            if (!dialog) {
                std::fprintf(stderr, "no calibration dialog for %s\n", qPrintable(file));
                done(false);
                return;
            }
            dialog->finishCapture();
            QTimer::singleShot(400, &window, [&window, &unit, dialog, file, done] {
                const bool saved = shootWithDialog(&window, dialog).save(file);
                dialog->reject();
                unit.useScript();
                done(saved);
            });
        });
    });
}

} // namespace

int main(int argc, char *argv[])
{
    followScreenScale();
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [--all] [SETTLE_MS]\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    int next = 2;
    const bool all = argc > next && QByteArray(argv[next]) == "--all";
    if (all)
        ++next;
    const int settle = argc > next ? std::atoi(argv[next]) : 2500;

    auto unit = std::make_shared<SimulatedPedalUnit>();
    unit->useScript();
    // Sensors of three kinds for the trace page's readings: quiet, noisy,
    // very noisy (none, light and strong smoothing suggested).
    unit->setNoise(0, 3);
    unit->setNoise(1, 12);
    unit->setNoise(2, 30);
    // On a bus, so that a second set can join for the choice of unit.
    auto bus = std::make_shared<SimulatedBus>();
    bus->add("/dev/hidraw3", "KV-0001", unit);
    bus->add("/dev/hidraw4", "KV-0002")->useScript();
    bus->setPresent("/dev/hidraw4", false);
    MainThread window(makeSimulatedBusLink(bus));
    window.setSimulated(true);
    window.show();

    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    if (!tabs) {
        std::fprintf(stderr, "no page widget\n");
        return 1;
    }
    const QSize startSize = window.size();
    const bool scaled = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble() > 1.01;
    const std::vector<Shot> shots = all ? allShots(scaled) : readmeShots();
    int failures = 0;
    Unit unitState = Unit::Connected;
    bool twoSets = false;
    size_t index = 0;
    std::function<void()> take;
    take = [&] {
        if (index == shots.size()) {
            QCoreApplication::exit(failures ? 1 : 0);
            return;
        }
        const Shot &shot = shots[index];
        // A change of the unit's state reaches the window after the worker's next open attempt.
        int wait = 400;
        if (shot.unit != unitState) {
            setUnit(*unit, shot.unit);
            unitState = shot.unit;
            wait = shot.unit == Unit::Connected ? settle : 1600;
        }
        if (shot.twoSets != twoSets) {
            bus->setPresent("/dev/hidraw4", shot.twoSets);
            twoSets = shot.twoSets;
            // The worker lists the units every five seconds while one is open.
            wait = 6000;
        }
        if (auto *flag = window.findChild<QPushButton *>(QStringLiteral("pushButton_") + shot.language))
            flag->click();
        if (shot.size == Fitted)
            window.resize(startSize);
        else
            window.resize(shot.size.isValid() ? shot.size : window.minimumSize().expandedTo(window.minimumSizeHint()));
        tabs->setCurrentIndex(shot.page);
        QTimer::singleShot(wait, &window, [&] {
            const QString file = out.filePath(shots[index].file);
            if (shots[index].calibrating) {
                shootCalibration(window, *unit, file, [&, file](bool saved) {
                    if (!saved) {
                        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
                        ++failures;
                    } else {
                        std::printf("%s %dx%d\n", qPrintable(file), window.width(), window.height());
                    }
                    ++index;
                    take();
                });
                return;
            }
            if (!shoot(&window).save(file)) {
                std::fprintf(stderr, "could not write %s\n", qPrintable(file));
                ++failures;
            } else {
                std::printf("%s %dx%d\n", qPrintable(file), window.width(), window.height());
            }
            ++index;
            take();
        });
    };
    // The unit connects at once; by then its configuration is in and the
    // scripted pedals are part-way down.
    QTimer::singleShot(settle, &window, take);
    return app.exec();
}
