// SPDX-License-Identifier: MIT
// The display check before the window's QApplication exists.
#include "app/nodisplay.h"

#include <QCoreApplication>
#include <QTranslator>

#include <cstdio>
#include <cstring>

namespace {

// In the window's context, as its other texts are; no QCoreApplication
// exists yet, so the catalogue is asked directly.
const char *const NoDisplayText = QT_TRANSLATE_NOOP(
    "MainThread", "Нет дисплея: окно не может открыться; командную строку описывает --help.");

} // namespace

bool windowHasDisplay(int argc, char **argv)
{
#ifdef Q_OS_LINUX
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    // Qt takes its options with one dash or two.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return true;
#endif
}

void tellNoDisplay(const QString &language)
{
    QTranslator catalogue;
    QString text;
    if (catalogue.load(QStringLiteral(":/languages/Korvanta_app_%1.qm").arg(language)))
        text = catalogue.translate("MainThread", NoDisplayText);
    if (text.isEmpty())
        text = QString::fromUtf8(NoDisplayText);
    const QByteArray line = text.toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}
