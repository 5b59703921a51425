// SPDX-License-Identifier: MIT
// Writes every picture of the resource bundle, the Windows icon and the
// desktop logo sizes into the directory given on the command line.
#include "art.h"

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QImageWriter>
#include <cstdio>

#include "ui/curvepresets.h"
#include "ui/languages.h"

namespace {

bool save(const QImage &img, const QString &path)
{
    QImageWriter writer(path, "png");
    writer.setQuality(0); // smallest file; PNG stays lossless
    if (!writer.write(img)) {
        std::fprintf(stderr, "genart: cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Only QImage and QPainter on images: no windowing system, and no fonts
    // (the lettering is drawn by hand), so the output is the same on every machine.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: genart <output directory>\n");
        return 2;
    }
    const QDir out(args.at(1));
    if (!out.mkpath(QStringLiteral("Images"))) {
        std::fprintf(stderr, "genart: cannot create %s\n", qPrintable(out.filePath(QStringLiteral("Images"))));
        return 1;
    }
    const auto image = [&](const QString &name) { return out.filePath(QStringLiteral("Images/") + name); };

    // Bundled pictures that no preset row names; resources/CMakeLists.txt lists them by hand too.
    const struct { const char *file; CurvePreset preset; } unnamedPresetFiles[] = {
        {"arctg.png", PresetArctg},
    };

    bool ok = true;
    for (const LanguageRow &row : LANGUAGES) {
        const QImage flag = art::languageFlag(row.code);
        if (flag.isNull()) {
            std::fprintf(stderr, "genart: no flag is drawn for the language \"%s\" (%s); add one to flags.cpp\n",
                         row.code, row.flag);
            ok = false;
            continue;
        }
        ok &= save(flag, image(QString::fromUtf8(row.flag)));
    }
    for (const CurvePresetRow &row : CURVE_PRESET_TABLE)
        ok &= save(art::presetIcon(row.knots), image(QString::fromUtf8(row.icon)));
    for (const auto &f : unnamedPresetFiles)
        ok &= save(art::presetIcon(CURVE_PRESET_TABLE[f.preset].knots), image(QLatin1String(f.file)));
    ok &= save(art::smoothingPicture(art::Smoothing::None), image("np_smooth.png"));
    ok &= save(art::smoothingPicture(art::Smoothing::Light), image("lw_smooth.png"));
    ok &= save(art::smoothingPicture(art::Smoothing::Strong), image("high_smooth.png"));
    ok &= save(art::notConnected(), image("not_connected.png"));
    ok &= save(art::disconnectedStamp(), image("disconnected.png"));
    ok &= save(art::pedalSet(), image("new-pic.png"));
    ok &= save(art::logo(256), image("logo.png"));

    for (int s : {16, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("hicolor/%1x%1/apps").arg(s);
        ok &= out.mkpath(dir);
        ok &= save(art::logo(s), out.filePath(dir + QStringLiteral("/Korvanta_app.png")));
    }

    QFile ico(out.filePath(QStringLiteral("Korvanta_app.ico")));
    const QByteArray icoData = art::iconFile({16, 24, 32, 40, 48, 64, 96, 128, 256});
    if (!ico.open(QIODevice::WriteOnly) || ico.write(icoData) != icoData.size()) {
        std::fprintf(stderr, "genart: cannot write %s\n", qPrintable(ico.fileName()));
        ok = false;
    }
    return ok ? 0 : 1;
}
