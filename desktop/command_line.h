#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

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
};

StartRequest ReadCommandLine(const QStringList& arguments);

// The texts that --help and --version print.
QString HelpText();
QString VersionText();

// What the start can learn of its surroundings without opening anything.
struct Surroundings {
    std::function<QByteArray(const char*)> variable;
    std::function<bool(const QString&)> fileExists;
};
Surroundings ThisProcessSurroundings();

// Whether one of the platforms the toolkit would try can reach a display. A
// platform that needs none (offscreen, a frame buffer, ...) always can. Errs
// towards yes: a display that is named but not there is the toolkit's to report.
bool DisplayReachable(const StartRequest& request, const Surroundings& surroundings);

// For main(), before the application object exists: answers --help, --version
// and mistakes, and refuses a start without a display, writing nothing else.
// Returns the exit status when the process is to end here.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);

}  // namespace flumox
