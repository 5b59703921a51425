// SPDX-License-Identifier: MIT
// Parses the options of the headless modes; QCommandLineParser lays out their help.
#include "app/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>

#include <cmath>

#include "device/version.h"

namespace {

// QTimer counts in int milliseconds.
constexpr double LongestWaitSeconds = 2147483;

// The one table of options that parse(), windowStart() and the help text draw on. The last name of
// each is its long one, which parse() uses as key. An empty value name marks a plain switch;
// otherwise the value name also selects the wording of errors and whether a negative number may
// follow, so changing one affects more than the help.
struct Options {
    QCommandLineOption help{{"h", "help"}, "Show this help and exit."};
    QCommandLineOption version{{"v", "version"}, "Show the program's name and version and exit."};
    QCommandLineOption dump{"dump",
                            "Wait for the pedal unit, read its configuration and write it to <file> "
                            "(192 bytes as the unit sent them, or the text form).",
                            "file"};
    QCommandLineOption apply{"apply",
                             "Check <file> (either form) as the window's Load does, wait for the pedal unit, "
                             "send the file, wait until the unit has taken it, read the configuration back "
                             "and compare.",
                             "file"};
    QCommandLineOption monitor{"monitor",
                               "Print the raw sensor and output value of each pedal, about ten lines a second, "
                               "until interrupted."};
    QCommandLineOption seconds{"seconds", "With --monitor: stop after <N> seconds.", "N"};
    QCommandLineOption timeout{"timeout", "How long to wait for the pedal unit (default 5).", "seconds"};
    QCommandLineOption list{"list",
                            "List the attached pedal units, one a line: node, serial number, firmware, and ok "
                            "or no access with what gives it."};
    QCommandLineOption serial{"serial",
                              "Use only the pedal unit with serial number <serial> (see --list); alone, the "
                              "window opens with that unit.",
                              "serial"};
    QCommandLineOption device{"device",
                              "Use only the pedal unit at the device node <path> (see --list); alone, the "
                              "window opens with that unit.",
                              "path"};
    QCommandLineOption format{"format",
                              "With --dump: binary (the default; sequence numbers 0, CRCs computed anew) or "
                              "text (the named fields, one a line). --apply reads either.",
                              "format"};

    // Pointers into this object, so the list must not outlive it. An option left out here is
    // unknown to parse() and absent from the help; the order is that of the help.
    QList<const QCommandLineOption *> all() const { return {&help, &version, &dump, &apply, &monitor, &list, &seconds, &timeout, &format, &serial, &device}; }

    void addTo(QCommandLineParser &parser) const
    {
        parser.setApplicationDescription(
            QStringLiteral(KORVANTA_PRODUCT_NAME
                           ": without options it opens its window; the options below run without one. "
                           "A <file> of - is standard input or output; -- ends the options, for a file "
                           "name that starts with a dash."));
        for (const QCommandLineOption *option : all())
            parser.addOption(*option);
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

// Leaves every other field at its default, so values parsed before the fault do not leak into an
// Error request.
CommandLineRequest failed(const QString &sentence)
{
    CommandLineRequest r;
    r.mode = CommandLineRequest::Mode::Error;
    r.error = sentence;
    return r;
}

// What an option's value is, for the sentence that misses it.
QString valueNoun(const QCommandLineOption &option)
{
    const QString name = option.valueName();
    if (name == QLatin1String("file"))
        return QStringLiteral("a file name");
    if (name == QLatin1String("format"))
        return QStringLiteral("binary or text");
    if (name == QLatin1String("serial"))
        return QStringLiteral("a serial number");
    if (name == QLatin1String("path"))
        return QStringLiteral("a device node");
    // Reached by the value names "seconds" and "N"; an option with a new value name needs its own
    // case above.
    return QStringLiteral("a number of seconds");
}

// For these, "-5" after the option is taken as its value, so the complaint is about the range and
// not about a missing number.
bool numeric(const QCommandLineOption &option)
{
    return option.valueName() == QLatin1String("seconds") || option.valueName() == QLatin1String("N");
}

// "--dump", "-h": the option as written on the command line.
QString spelled(const QString &name)
{
    // Expects the name without dashes: "h" gives "-h", "dump" gives "--dump".
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// The tool's own option names, long ones without their dashes; what else
// the window's QApplication takes (-platform, -style, -reverse, -session…).
const char *const LongNames[] = {"dump",   "apply",  "monitor", "seconds", "timeout", "format",
                                 "list",   "serial", "device",  "help",    "version"};
// Both name lists are kept by hand beside Options: a name missing here makes wanted() leave that
// option to the window when nothing else asks for the command line.
const char *const ShortNames[] = {"h", "v"};
// Of those, the ones the window takes as well.
const char *const WindowNames[] = {"serial", "device"};

// Takes the name without dashes or "=value"; an empty name is no window option, which
// windowStart() relies on for arguments without "--".
bool windowOption(const QString &name)
{
    for (const char *own : WindowNames)
        if (name == QLatin1String(own))
            return true;
    return false;
}

} // namespace

// The first telling argument decides. "--serial X" alone gives false, "--serial X --dump f" gives
// true through --dump. Values are not told from options here; parse() sorts that out.
bool CommandLine::wanted(const QStringList &arguments)
{
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == QLatin1String("--"))
            return true;
        if (a.startsWith(QLatin1String("--"))) {
            // Cut at the first "=", so "--dump=a.bin" is recognised as "dump".
            const QString name = a.mid(2).section(QLatin1Char('='), 0, 0);
            for (const char *own : LongNames)
                if (name == QLatin1String(own) && !windowOption(name))
                    return true;
        } else if (a.size() == 2 && a.startsWith(QLatin1Char('-'))) {
            // Two characters at most, so Qt's single-dash options such as -style are not mistaken
            // for these.
            for (const char *own : ShortNames)
                if (a.mid(1) == QLatin1String(own))
                    return true;
        }
    }
    return false;
}

// Works on the raw arguments, so the choice can be made before any application object exists.
bool CommandLine::wanted(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return wanted(arguments);
}

// Works in two passes: the loop collects the values under each option's long name, then the rules
// between options are checked. A fault in the first pass wins over everything, so "--help --bogus"
// is an error and not the help.
CommandLineRequest CommandLine::parse(const QStringList &arguments)
{
    const Options o;
    const QList<const QCommandLineOption *> all = o.all();
    // By the option's long name: the values given, one per use.
    QHash<QString, QStringList> given;
    QStringList positional;
    bool optionsEnded = false;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        // "-" is standard input or output, not an option.
        if (optionsEnded || a == QLatin1String("-") || !a.startsWith(QLatin1Char('-'))) {
            positional << a;
            continue;
        }
        if (a == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        const bool isLong = a.startsWith(QLatin1String("--"));
        QString name = a.mid(isLong ? 2 : 1);
        QString value;
        // Only long options split at "=", and at the first one: "--dump=a=b" has the value "a=b",
        // while "-h=x" stays whole and is unknown.
        const int equals = isLong ? name.indexOf(QLatin1Char('=')) : -1;
        if (equals >= 0) {
            value = name.mid(equals + 1);
            name.truncate(equals);
        }
        const QCommandLineOption *option = nullptr;
        for (const QCommandLineOption *candidate : all)
            for (const QString &n : candidate->names())
                if (n == name && (n.size() > 1) == isLong)
                    option = candidate;
        if (!option)
            return failed(QStringLiteral("Unknown option '%1' (see --help).").arg(isLong ? spelled(name) : a));
        // Short and long spelling share this key, so "-h --help" counts as given twice.
        const QString key = option->names().last();
        if (option->valueName().isEmpty()) {
            // Tests for the sign itself, not for a value, so "--list=" is refused too.
            if (equals >= 0)
                return failed(QStringLiteral("--%1 takes no value.").arg(key));
        } else if (equals < 0) {
            // An option never takes another option for its value; after "--" anything goes.
            const QString next = i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
            bool number = false;
            next.toDouble(&number);
            // "--dump -- -x.bin" takes "-x.bin" as the value and skips both arguments. The options
            // are over from then on, so whatever follows is an unexpected argument.
            if (next == QLatin1String("--") && i + 2 < arguments.size()) {
                value = arguments.at(i + 2);
                i += 2;
                optionsEnded = true;
            } else if (i + 1 >= arguments.size() || next == QLatin1String("--")) {
                return failed(QStringLiteral("--%1 needs %2.").arg(key, valueNoun(*option)));
            } else if (next.startsWith(QLatin1Char('-')) && next != QLatin1String("-")
                       && !(number && numeric(*option))) {
                return failed(QStringLiteral("--%1 needs %2, not the option %3 (put -- before a name that "
                                             "starts with a dash).")
                                  .arg(key, valueNoun(*option), next));
            } else {
                // An empty argument gets this far as well; the checks for emptiness further down
                // refuse it with a fitting sentence.
                value = next;
                ++i;
            }
        }
        // A switch stores an empty string, so presence and repetition are counted the same way as
        // for options with a value.
        given[key] << value;
    }
    // No mode takes a bare argument; a file name comes in as the value of --dump or --apply.
    if (!positional.isEmpty())
        return failed(QStringLiteral("Unexpected argument '%1' (see --help).").arg(positional.first()));
    for (const QCommandLineOption *option : all)
        if (given.value(option->names().last()).size() > 1)
            return failed(QStringLiteral("%1 was given more than once.").arg(spelled(option->names().last())));

    const auto isSet = [&given](const QCommandLineOption &option) { return given.contains(option.names().last()); };
    // Gives an empty string for an option that is absent as well as for one given an empty value;
    // isSet tells the two apart.
    const auto value = [&given](const QCommandLineOption &option) {
        return given.value(option.names().last()).value(0);
    };
    CommandLineRequest r;
    // Answered before the rules on combining modes, so "--help --dump a --apply b" still shows the
    // help; with both given, help wins over version.
    if (isSet(o.help)) {
        r.mode = CommandLineRequest::Mode::Help;
        return r;
    }
    if (isSet(o.version)) {
        r.mode = CommandLineRequest::Mode::Version;
        return r;
    }
    const int modes = int(isSet(o.dump)) + int(isSet(o.apply)) + int(isSet(o.monitor)) + int(isSet(o.list));
    if (modes == 0)
        return failed(QStringLiteral("Nothing to do: give --dump, --apply, --monitor or --list (see --help)."));
    if (modes > 1)
        return failed(QStringLiteral("Give only one of --dump, --apply, --monitor and --list."));
    if (isSet(o.serial) && isSet(o.device))
        return failed(QStringLiteral("Give only one of --serial and --device."));
    // An empty serial or device in the request means that no unit was chosen. Without this check
    // "--serial=" would pass for no choice and the runner would take whichever unit it finds.
    for (const QCommandLineOption *chooser : {&o.serial, &o.device})
        if (isSet(*chooser) && value(*chooser).isEmpty())
            return failed(QStringLiteral("--%1 needs %2.").arg(chooser->names().last(), valueNoun(*chooser)));
    r.serial = value(o.serial);
    r.device = value(o.device);
    // parseSeconds writes straight into the request, and only on success; without the option the
    // default of 5 stays.
    if (isSet(o.timeout) && !parseSeconds(value(o.timeout), r.timeoutSeconds))
        return failed(QStringLiteral("--timeout needs a number of seconds above 0 and up to %1, not '%2'.")
                          .arg(QString::number(LongestWaitSeconds, 'f', 0), value(o.timeout)));
    if (isSet(o.seconds)) {
        // Left out, r.seconds stays 0, which the runner takes as no end time.
        if (!isSet(o.monitor))
            return failed(QStringLiteral("--seconds goes only with --monitor."));
        if (!parseSeconds(value(o.seconds), r.seconds))
            return failed(QStringLiteral("--seconds needs a number of seconds above 0 and up to %1, not '%2'.")
                              .arg(QString::number(LongestWaitSeconds, 'f', 0), value(o.seconds)));
    }
    if (isSet(o.format)) {
        if (!isSet(o.dump))
            return failed(QStringLiteral("--format goes only with --dump; --apply tells the form by the content."));
        const QString f = value(o.format);
        // Binary is the request's default, so that word needs no assignment and is merely let
        // through.
        if (f == QLatin1String("text"))
            r.format = CommandLineRequest::Format::Text;
        else if (f != QLatin1String("binary"))
            return failed(QStringLiteral("--format takes binary or text, not '%1'.").arg(f));
    }
    if (isSet(o.dump)) {
        r.mode = CommandLineRequest::Mode::Dump;
        r.file = value(o.dump);
    } else if (isSet(o.apply)) {
        r.mode = CommandLineRequest::Mode::Apply;
        r.file = value(o.apply);
    } else if (isSet(o.list)) {
        r.mode = CommandLineRequest::Mode::List;
    } else {
        // Exactly one mode is set by now, so what is left can only be --monitor.
        r.mode = CommandLineRequest::Mode::Monitor;
    }
    // Catches "--dump=" and an empty quoted argument, neither of which the loop refuses.
    if ((r.mode == CommandLineRequest::Mode::Dump || r.mode == CommandLineRequest::Mode::Apply) && r.file.isEmpty())
        return failed(QStringLiteral("The file name is empty."));
    return r;
}

// Reads more leniently than parse(): unknown options are passed over, not reported. An error
// returns at once, with whatever was found before it still in the other fields, so the caller has
// to look at `error` first.
WindowStart CommandLine::windowStart(const QStringList &arguments)
{
    WindowStart start;
    QStringList files;
    bool otherOption = false;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        // Empty for anything without two dashes, which then counts as a file or a foreign option
        // below. A lone "-" starts with a dash and so is not offered as a file.
        const QString name = a.startsWith(QLatin1String("--")) ? a.mid(2).section(QLatin1Char('='), 0, 0) : QString();
        if (!windowOption(name)) {
            if (a.startsWith(QLatin1Char('-')))
                otherOption = true;
            else
                files << a;
            continue;
        }
        QString value;
        // The name is known to be serial or device here, so an "=" can only follow it:
        // "--device=/dev/a=b" gives "/dev/a=b".
        if (a.contains(QLatin1Char('='))) {
            value = a.section(QLatin1Char('='), 1);
        } else if (i + 1 < arguments.size() && !arguments.at(i + 1).startsWith(QLatin1Char('-'))) {
            // The increment consumes the value, which would otherwise be counted among the files.
            // A next argument with a leading dash is left alone, and the empty value ends in the
            // error below.
            value = arguments.at(++i);
        }
        const bool serial = name == QLatin1String("serial");
        // A reference, so one path of checks and the assignment serve both options.
        QString &slot = serial ? start.serial : start.device;
        if (value.isEmpty()) {
            const Options o;
            start.error = QStringLiteral("--%1 needs %2.").arg(name, valueNoun(serial ? o.serial : o.device));
            return start;
        }
        // A non-empty slot proves an earlier use only because empty values were refused just
        // above; keep the two checks in this order.
        if (!slot.isEmpty()) {
            start.error = QStringLiteral("--%1 was given more than once.").arg(name);
            return start;
        }
        slot = value;
    }
    if (!start.serial.isEmpty() && !start.device.isEmpty()) {
        start.error = QStringLiteral("Give only one of --serial and --device.");
        return start;
    }
    // With "-foo bar" the word may be the value of the foreign option, so no file is offered; nor
    // is one with two names, and neither case is an error.
    if (files.size() == 1 && !otherOption)
        start.file = files.first();
    return start;
}

// The parser serves for layout alone and parses nothing. The numbers come from ExitCode, so the
// table follows the enum, but the wording beside each has to be kept in step by hand. The arg()
// call binds to the literal, so a percent sign in the options' help would not be touched.
QString CommandLine::helpText()
{
    const Options o;
    QCommandLineParser parser;
    o.addTo(parser);
    return parser.helpText()
           + QStringLiteral("\nExit codes:\n"
                            "  %1  done\n"
                            "  %2  usage or file error\n"
                            "  %3  no pedal unit within the time-out (no file written); --list: none this user may open\n"
                            "  %4  file refused (nothing sent)\n"
                            "  %5  the unit did not confirm (or came back as another unit, or changed, after a "
                            "reconnect during the write), or the read-back differs from the file\n")
                 .arg(QString::number(ExitDone), QString::number(ExitUsageOrFile), QString::number(ExitNoUnit),
                      QString::number(ExitFileRefused), QString::number(ExitNotConfirmed));
}

QString CommandLine::versionText()
{
    // Joined at compile time, so both macros must be string literals. The line break is part of
    // the text because the caller writes it out as it is.
    return QStringLiteral(KORVANTA_PRODUCT_NAME " " KORVANTA_VERSION "\n");
}
