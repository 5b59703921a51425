// Loads arbitrary bytes as a configuration file into the real main window
// (no unit attached) and paints the pedal widgets with what was loaded.

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "tests/support/absentunit.h"
#include "ui/filedialogs.h"
#include "ui/mainthread.h"
#include "widgets/axiscalibrationwidget.h"
#include "widgets/curveeditor.h"

#include "check.h"

namespace {

class AnswerWith : public FileDialogs {
public:
    explicit AnswerWith(QString path) : path(std::move(path)) {}
    QString getSaveFileName(QWidget *, const QString &, const QString &) override { return {}; }
    QString getOpenFileName(QWidget *, const QString &, const QString &) override { return path; }
    void information(QWidget *, const QString &, const QString &) override { ++messages; }
    QString path;
    int messages = 0;
};

struct Harness {
    QTemporaryDir dir;
    QString file;
    std::unique_ptr<MainThread> window;
    AnswerWith *dialogs = nullptr;
    config_report_ sent{};
    int sends = 0;
    std::vector<QWidget *> painted;
};

Harness *h = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    h = new Harness;
    h->file = h->dir.filePath(QStringLiteral("fuzz.kcf"));
    // The worker waits in its first open for good, so its thread emits nothing
    // while inputs run (its queued packets would make the per-input leak check
    // see memory in transit between threads).
    h->window = std::make_unique<MainThread>(std::make_unique<AbsentUnit>(AbsentUnit::Open::NeverReturns));
    auto dialogs = std::make_unique<AnswerWith>(h->file);
    h->dialogs = dialogs.get();
    h->window->setFileDialogs(std::move(dialogs));
    QObject::connect(h->window.get(), &MainThread::putConfigPacket, [](config_report_ c) {
        h->sent = c;
        ++h->sends;
    });
    h->window->show();
    for (QWidget *w : h->window->findChildren<AxisCalibrationWidget *>())
        h->painted.push_back(w);
    for (QWidget *w : h->window->findChildren<CurveEditor *>())
        h->painted.push_back(w);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QCoreApplication::processEvents();

    {
        QFile f(h->file);
        CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        CHECK(f.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size)) == static_cast<qint64>(size));
    }

    const config_report_ before = h->window->config();
    const int sends = h->sends;
    const int messages = h->dialogs->messages;
    CHECK(QMetaObject::invokeMethod(h->window.get(), "loadFromFile", Qt::DirectConnection));

    const config_report_ &after = h->window->config();
    const size_t taken = size < sizeof after ? size : sizeof after;
    // The file's bytes replace the leading part of the record; the rest stays.
    CHECK(std::memcmp(&after, data, taken) == 0);
    CHECK(std::memcmp(reinterpret_cast<const uint8_t *>(&after) + taken,
                      reinterpret_cast<const uint8_t *>(&before) + taken, sizeof after - taken) == 0);
    // A readable file raises no message, and the record goes to the unit as loaded.
    CHECK(h->dialogs->messages == messages);
    CHECK(h->sends == sends + 1);
    CHECK(std::memcmp(&h->sent, &after, sizeof after) == 0);

    // Paint our own widgets with whatever values were loaded.
    for (QWidget *w : h->painted)
        CHECK(!w->grab().isNull());
    return 0;
}
