// SPDX-License-Identifier: MIT
// A bare QMainWindow of the tool's size with a label: the yardstick for start-up and memory.
//   bench_child_bare [--hold MS]

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <cstring>

#include "benchcommon.h"

int main(int argc, char *argv[])
{
    int hold = 0;
    for (int i = 1; i + 1 < argc; ++i)
        if (!std::strcmp(argv[i], "--hold"))
            hold = std::atoi(argv[i + 1]);

    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(bench::WindowSize);
    window.setCentralWidget(new QLabel(QStringLiteral("Pedals")));
    bench::FirstFrame frame(&window, hold);
    window.show();
    return app.exec();
}
