#include <QApplication>

#include "app/activityfilter.h"
#include "app/commandrunner.h"
#include "app/screenscaling.h"
#include "ui/mainthread.h"

int main(int argc, char *argv[])
{
    // Options run the headless modes on a QCoreApplication: no window, no display.
    if (CommandLine::wanted(argc))
        return runCommandLine(argc, argv, [] { return makeHidapiLink(); });

    followScreenScale();
    QApplication app(argc, argv);
    MainThread window;

    // Created after the window, so its construction does not count as activity.
    auto *filter = new activityFilter(&app);
    app.installEventFilter(filter);
    QObject::connect(filter, &activityFilter::userInactive, &window, &QWidget::close);

    window.show();
    return app.exec();
}
