// SPDX-License-Identifier: MIT
// The options of the headless modes (dump, apply, monitor): parsing, help and version texts.
#pragma once

#include <QString>
#include <QStringList>

// Exit codes of the command line, as --help and the README list them.
enum ExitCode : int {
    ExitDone = 0,
    ExitUsageOrFile = 1,
    ExitNoUnit = 2,
    ExitFileRefused = 3,
    ExitNotConfirmed = 4,
};

struct CommandLineRequest {
    enum class Mode { Help, Version, Dump, Apply, Monitor, List, Error };
    Mode mode = Mode::Error;
    enum class Format { Binary, Text };
    QString file;                  // --dump / --apply; "-" is standard output / input
    Format format = Format::Binary; // --dump: how the record is written
    double timeoutSeconds = 5;     // how long to wait for the unit
    double seconds = 0;            // --monitor: 0 runs until interrupted
    QString serial;                // --serial: only the unit with this serial number
    QString device;                // --device: only the unit at this node
    QString error;                 // Mode::Error: one sentence for standard error
};

// What the window starts with, from the arguments its QApplication left.
struct WindowStart {
    QString serial;   // --serial: open only the unit with this serial number
    QString device;   // --device: open only the unit at this node
    QString file;     // a configuration file to offer the unit; empty for none
    QString error;    // one sentence for standard error: the window does not open
};

class CommandLine {
public:
    // One of the tool's own options (or "--") asks for the command line;
    // anything else (Qt's -platform, -style, -reverse, -session…) is left to
    // the window's QApplication, and so are --serial and --device alone,
    // which choose the window's unit. `arguments` starts with the program name.
    static bool wanted(const QStringList &arguments);
    static bool wanted(int argc, char **argv);
    // `arguments` starts with the program name, as QCoreApplication::arguments().
    static CommandLineRequest parse(const QStringList &arguments);
    // The window's arguments once its QApplication has taken its own:
    // --serial or --device, and one argument that is no option names a
    // configuration file to offer the unit (none for more than one).
    static WindowStart windowStart(const QStringList &arguments);
    static QString fileToOffer(const QStringList &arguments) { return windowStart(arguments).file; }
    static QString helpText();
    static QString versionText();
};
