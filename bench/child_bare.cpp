// SPDX-License-Identifier: MIT
// A bare QMainWindow of the tool's size with a label: the yardstick for start-up and memory.
// Like the tool it does not load OpenGL (app/skipopengl), so both pay for the same platform.
//   bench_child_bare [--hold MS]

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <cstring>

#include "app/skipopengl.h"
#include "benchcommon.h"

int main(int argc, char *argv[])
{
    int hold = 0;
    for (int i = 1; i + 1 < argc; ++i)
        if (!std::strcmp(argv[i], "--hold"))
            hold = std::atoi(argv[i + 1]);

    skipOpenGl();
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(bench::WindowSize);
    window.setCentralWidget(new QLabel(QStringLiteral("Pedals")));
    bench::FirstFrame frame(&window, hold);
    window.show();
    return app.exec();
}
