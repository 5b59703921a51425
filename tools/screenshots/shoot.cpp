// The demo (the tool's window against the simulated pedal unit, pedals
// moving) that saves a picture of each page once the pedals are live.
//   korvanta_screenshots OUTPUT_DIR [SETTLE_MS]

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <memory>

#include "device/simulatedunit.h"
#include "ui/mainthread.h"

namespace {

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

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [SETTLE_MS]\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const int settle = argc > 2 ? std::atoi(argv[2]) : 2500;

    auto unit = std::make_shared<SimulatedPedalUnit>();
    unit->useScript();
    MainThread window(makeSimulatedLink(unit));
    window.setSimulated(true);
    window.show();

    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    if (!tabs) {
        std::fprintf(stderr, "no page widget\n");
        return 1;
    }
    const QStringList names = {QStringLiteral("calibration.png"), QStringLiteral("curves.png")};
    int failures = 0;
    // The unit connects at once; by then its configuration is in and the
    // scripted pedals are part-way down.
    for (int page = 0; page < tabs->count() && page < names.size(); ++page) {
        QTimer::singleShot(settle + page * 1200, &window, [&, page] {
            tabs->setCurrentIndex(page);
            // One more moment for the page's first frames.
            QTimer::singleShot(400, &window, [&, page] {
                const QString file = out.filePath(names[page]);
                if (!shoot(&window).save(file)) {
                    std::fprintf(stderr, "could not write %s\n", qPrintable(file));
                    ++failures;
                } else {
                    std::printf("%s\n", qPrintable(file));
                }
                if (page == qMin(tabs->count(), names.size()) - 1)
                    QCoreApplication::exit(failures ? 1 : 0);
            });
        });
    }
    return app.exec();
}
