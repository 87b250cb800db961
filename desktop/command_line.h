#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "desktop/display_address.h"

namespace flumox {

// What a start asks for. Read before the toolkit opens a display, so that
// --help, --version and a mistake are answered also where there is none.
struct StartRequest {
    enum class Kind { Play, Help, Version, Mistake };
    Kind kind = Kind::Play;
    // For a mistake: what was wrong, as one line.
    QString mistake;
    // The toolkit's own -platform and -display, which the toolkit reads itself.
    QString platform;
    bool displayNamed = false;
    QString display;  // the value of -display
};

StartRequest ReadCommandLine(const QStringList& arguments);

// The texts that --help and --version print.
QString HelpText();
QString VersionText();

// What the start can learn of its surroundings without opening anything.
struct Surroundings {
    std::function<QByteArray(const char*)> variable;
    // Whether a display server accepts a connection there.
    std::function<bool(const DisplayAddress&)> answers;
};
Surroundings ThisProcessSurroundings();

// Whether one of the platforms the toolkit would try can reach a display: a
// server answers where its display is named. A platform that needs none
// (offscreen, a frame buffer, ...) always can. Only a display that cannot be
// reached at all counts: one that answers and then refuses the client, or a
// form of name this check does not follow, is the toolkit's to report.
struct DisplayCheck {
    bool reachable = false;
    // The displays named but silent, as "DISPLAY=:99", in the order tried.
    QStringList silent;
};
DisplayCheck CheckDisplay(const StartRequest& request, const Surroundings& surroundings);

// For main(), before the application object exists: answers --help, --version
// and mistakes, and refuses a start without a display, writing nothing else.
// Returns the exit status when the process is to end here.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);

}  // namespace flumox
