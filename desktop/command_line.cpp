#include "desktop/command_line.h"

#include <cstdio>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include "desktop/player_language.h"

namespace flumox {
namespace {

// The options that the toolkit takes out of the command line itself, each
// with whether a value follows. They are accepted here, never shown in the
// help, and left in place for the toolkit.
struct ToolkitOption {
    const char* name;
    bool takesValue;
};
constexpr ToolkitOption ToolkitOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"display", true},         {"geometry", true},
    {"qwindowgeometry", true}, {"title", true},
    {"qwindowtitle", true},    {"icon", true},
    {"qwindowicon", true},     {"name", true},
    {"visual", true},          {"session", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},
    {"sync", false},           {"nograb", false},
    {"dograb", false},         {"widgetcount", false},
    {"testability", false},
};

// The toolkit writes its options with one dash (-platform), so one dash
// starts a long name here too; -h and -v still work.
void DescribeOptions(QCommandLineParser& parser) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine",
                                    "A pipe puzzle: drag the scattered tiles back into the play area until every "
                                    "pipe end meets another.\nThe game is saved in Flumox.dat in the current folder "
                                    "when the window closes."));
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                      QCoreApplication::translate("CommandLine", "Shows this help and exits.")});
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                      QCoreApplication::translate("CommandLine", "Shows the version and exits.")});
    for (const ToolkitOption& known : ToolkitOptions) {
        QCommandLineOption option(QString::fromLatin1(known.name));
        if (known.takesValue) option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Which platforms the toolkit tries, in its own order of precedence: its
// -platform option, else QT_QPA_PLATFORM (a list), else X11, with Wayland
// first in a Wayland session.
QStringList PlatformsToTry(const StartRequest& request, const Surroundings& surroundings) {
    if (!request.platform.isEmpty()) return {request.platform};
    const QString chosen = QString::fromLocal8Bit(surroundings.variable("QT_QPA_PLATFORM"));
    if (!chosen.isEmpty()) return chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QStringList platforms{QStringLiteral("xcb")};
    if (!surroundings.variable("WAYLAND_DISPLAY").isEmpty() || surroundings.variable("XDG_SESSION_TYPE") == "wayland")
        platforms.prepend(QStringLiteral("wayland"));
    return platforms;
}

bool AnyAnswers(const std::vector<DisplayAddress>& addresses, const Surroundings& surroundings) {
    for (const DisplayAddress& address : addresses)
        if (surroundings.answers(address)) return true;
    return false;
}

// Whether the platform reaches its display; a display named but silent is
// added to `silent`.
bool PlatformReachable(const QString& platform, const StartRequest& request, const Surroundings& surroundings,
                       QStringList& silent) {
    // "xcb:arguments": the plugin's name is what comes before the colon.
    const QString plugin = platform.section(QLatin1Char(':'), 0, 0).trimmed();
    if (plugin == QLatin1String("xcb")) {
        const QString name = request.displayNamed ? request.display
                                                  : QString::fromLocal8Bit(surroundings.variable("DISPLAY"));
        if (name.isEmpty()) return false;
        const auto addresses = XDisplayAddresses(name.toStdString());
        if (!addresses) return true;
        if (AnyAnswers(*addresses, surroundings)) return true;
        silent << (request.displayNamed ? QStringLiteral("-display ") : QStringLiteral("DISPLAY=")) + name;
        return false;
    }
    if (plugin.startsWith(QLatin1String("wayland"))) {
        // A socket handed over by the parent process is taken as it is.
        if (!surroundings.variable("WAYLAND_SOCKET").isEmpty()) return true;
        const QByteArray name = surroundings.variable("WAYLAND_DISPLAY");
        if (AnyAnswers(WaylandDisplayAddresses(name.toStdString(),
                                               surroundings.variable("XDG_RUNTIME_DIR").toStdString()),
                       surroundings))
            return true;
        // Without WAYLAND_DISPLAY, nothing was named: the default socket was only a guess.
        if (!name.isEmpty()) silent << QStringLiteral("WAYLAND_DISPLAY=") + QString::fromLocal8Bit(name);
        return false;
    }
    return true;
}

QString ProgramName(const QStringList& arguments) {
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    return name.isEmpty() ? QStringLiteral("flumox") : name;
}

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

}  // namespace

StartRequest ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    DescribeOptions(parser);
    StartRequest request;
    if (!parser.parse(arguments)) {
        request.kind = StartRequest::Kind::Mistake;
        request.mistake = parser.errorText();
        return request;
    }
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
        request.kind = StartRequest::Kind::Mistake;
        request.mistake = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.").arg(extra.first());
        return request;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        request.kind = StartRequest::Kind::Help;
    } else if (parser.isSet(QStringLiteral("version"))) {
        request.kind = StartRequest::Kind::Version;
    }
    request.platform = parser.value(QStringLiteral("platform"));
    request.displayNamed = parser.isSet(QStringLiteral("display"));
    request.display = parser.value(QStringLiteral("display"));
    return request;
}

QString HelpText() {
    QCommandLineParser parser;
    DescribeOptions(parser);
    return parser.helpText();
}

QString VersionText() { return QStringLiteral("flumox %1\n").arg(QStringLiteral(FLUMOX_VERSION)); }

Surroundings ThisProcessSurroundings() {
    return {
        [](const char* name) { return qgetenv(name); }, [](const DisplayAddress& address) { return Answers(address); }};
}

DisplayCheck CheckDisplay(const StartRequest& request, const Surroundings& surroundings) {
    DisplayCheck check;
    for (const QString& platform : PlatformsToTry(request, surroundings))
        if (PlatformReachable(platform, request, surroundings, check.silent)) {
            check.reachable = true;
            break;
        }
    return check;
}

std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    StartRequest request = ReadCommandLine(arguments);
    DisplayCheck display;
    if (request.kind == StartRequest::Kind::Play) {
        display = CheckDisplay(request, ThisProcessSurroundings());
        if (display.reachable) return std::nullopt;
    }
    if (request.kind == StartRequest::Kind::Version) {
        Print(stdout, VersionText());
        return 0;
    }
    // An answer is written in the player's language, the toolkit's own words
    // (the help's usage line, its mistakes) included, which needs an
    // application object; it is gone again before the game makes its own.
    int count = argc;
    QCoreApplication answering(count, argv);
    InstallPlayerLanguage();
    if (request.kind == StartRequest::Kind::Mistake) request = ReadCommandLine(arguments);
    const QString program = ProgramName(arguments);
    switch (request.kind) {
        case StartRequest::Kind::Help: Print(stdout, HelpText()); return 0;
        case StartRequest::Kind::Mistake:
            Print(stderr, QStringLiteral("%1: %2\n").arg(program, request.mistake));
            Print(stderr,
                  QCoreApplication::translate("CommandLine", "Try '%1 --help' for more information.").arg(program) +
                      QLatin1Char('\n'));
            return 2;
        case StartRequest::Kind::Version:
        case StartRequest::Kind::Play: break;
    }
    if (display.silent.isEmpty())
        Print(stderr,
              QStringLiteral("%1: %2\n")
                  .arg(program, QCoreApplication::translate("CommandLine",
                                                            "cannot open a display: set DISPLAY or WAYLAND_DISPLAY")));
    else
        //: %1 is the program's name, %2 the displays tried, as "DISPLAY=:99, WAYLAND_DISPLAY=wayland-1".
        Print(stderr, QCoreApplication::translate("CommandLine", "%1: cannot open a display: nothing answers at %2")
                              .arg(program, display.silent.join(QStringLiteral(", "))) +
                          QLatin1Char('\n'));
    return 1;
}

}  // namespace flumox
