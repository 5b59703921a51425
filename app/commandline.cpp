// SPDX-License-Identifier: MIT
// Parses the options of the headless modes with QCommandLineParser.
#include "app/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cmath>

#include "device/version.h"

namespace {

// QTimer counts in int milliseconds.
constexpr double LongestWaitSeconds = 2147483;

struct Options {
    QCommandLineOption help{{"h", "help"}, "Show this help and exit."};
    QCommandLineOption version{{"v", "version"}, "Show the program's name and version and exit."};
    QCommandLineOption dump{"dump",
                            "Wait for the pedal unit, read its configuration and write it to <file> "
                            "(192 bytes, as the unit sent them).",
                            "file"};
    QCommandLineOption apply{"apply",
                             "Check <file> as the window's Load does, wait for the pedal unit, send the file, "
                             "wait until the unit has taken it, read the configuration back and compare.",
                             "file"};
    QCommandLineOption monitor{"monitor",
                               "Print the raw sensor and output value of each pedal, about ten lines a second, "
                               "until interrupted."};
    QCommandLineOption seconds{"seconds", "With --monitor: stop after <N> seconds.", "N"};
    QCommandLineOption timeout{"timeout", "How long to wait for the pedal unit (default 5).", "seconds"};

    void addTo(QCommandLineParser &parser) const
    {
        parser.setApplicationDescription(
            QStringLiteral(KORVANTA_PRODUCT_NAME
                           ": without options it opens its window; the options below run without one."));
        parser.addOptions({help, version, dump, apply, monitor, seconds, timeout});
    }
};

// Seconds as a positive number QTimer can count; empty on anything else.
bool parseSeconds(const QString &text, double &value)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v <= 0 || v > LongestWaitSeconds)
        return false;
    value = v;
    return true;
}

CommandLineRequest failed(const QString &sentence)
{
    CommandLineRequest r;
    r.mode = CommandLineRequest::Mode::Error;
    r.error = sentence;
    return r;
}

} // namespace

bool CommandLine::wanted(int argc)
{
    return argc > 1;
}

CommandLineRequest CommandLine::parse(const QStringList &arguments)
{
    const Options o;
    QCommandLineParser parser;
    o.addTo(parser);
    if (!parser.parse(arguments)) {
        // Qt's own sentence, kept one sentence.
        QString e = parser.errorText();
        while (e.endsWith('.'))
            e.chop(1);
        return failed(e + QStringLiteral(" (see --help)."));
    }
    if (!parser.positionalArguments().isEmpty())
        return failed(QStringLiteral("Unexpected argument '%1' (see --help).").arg(parser.positionalArguments().first()));
    for (const QCommandLineOption *option : {&o.dump, &o.apply, &o.seconds, &o.timeout})
        if (parser.values(*option).size() > 1)
            return failed(QStringLiteral("--%1 was given more than once.").arg(option->names().first()));

    CommandLineRequest r;
    if (parser.isSet(o.help)) {
        r.mode = CommandLineRequest::Mode::Help;
        return r;
    }
    if (parser.isSet(o.version)) {
        r.mode = CommandLineRequest::Mode::Version;
        return r;
    }
    const int modes = int(parser.isSet(o.dump)) + int(parser.isSet(o.apply)) + int(parser.isSet(o.monitor));
    if (modes == 0)
        return failed(QStringLiteral("Nothing to do: give --dump, --apply or --monitor (see --help)."));
    if (modes > 1)
        return failed(QStringLiteral("Give only one of --dump, --apply and --monitor."));
    if (parser.isSet(o.timeout) && !parseSeconds(parser.value(o.timeout), r.timeoutSeconds))
        return failed(QStringLiteral("--timeout needs a number of seconds above 0 and up to %1, not '%2'.")
                          .arg(QString::number(LongestWaitSeconds, 'f', 0), parser.value(o.timeout)));
    if (parser.isSet(o.seconds)) {
        if (!parser.isSet(o.monitor))
            return failed(QStringLiteral("--seconds goes only with --monitor."));
        if (!parseSeconds(parser.value(o.seconds), r.seconds))
            return failed(QStringLiteral("--seconds needs a number of seconds above 0 and up to %1, not '%2'.")
                              .arg(QString::number(LongestWaitSeconds, 'f', 0), parser.value(o.seconds)));
    }
    if (parser.isSet(o.dump)) {
        r.mode = CommandLineRequest::Mode::Dump;
        r.file = parser.value(o.dump);
    } else if (parser.isSet(o.apply)) {
        r.mode = CommandLineRequest::Mode::Apply;
        r.file = parser.value(o.apply);
    } else {
        r.mode = CommandLineRequest::Mode::Monitor;
    }
    if ((r.mode == CommandLineRequest::Mode::Dump || r.mode == CommandLineRequest::Mode::Apply) && r.file.isEmpty())
        return failed(QStringLiteral("The file name is empty."));
    return r;
}

QString CommandLine::helpText()
{
    const Options o;
    QCommandLineParser parser;
    o.addTo(parser);
    return parser.helpText()
           + QStringLiteral("\nExit codes:\n"
                            "  %1  done\n"
                            "  %2  usage or file error\n"
                            "  %3  no pedal unit within the time-out (no file written)\n"
                            "  %4  file refused (nothing sent)\n"
                            "  %5  the unit did not confirm, or the read-back differs from the file\n")
                 .arg(QString::number(ExitDone), QString::number(ExitUsageOrFile), QString::number(ExitNoUnit),
                      QString::number(ExitFileRefused), QString::number(ExitNotConfirmed));
}

QString CommandLine::versionText()
{
    return QStringLiteral(KORVANTA_PRODUCT_NAME " " KORVANTA_VERSION "\n");
}
