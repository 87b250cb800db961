#include <malloc.h>

#include <QApplication>

#include <cstdio>
#include <optional>
#include <string>

#include "ui/board/board_widget.h"
#include "ui/window/first_paint_report.h"
#include "ui/window/form1.h"
#include "desktop/command_line.h"
#include "desktop/exit_save.h"
#include "desktop/font_warm_up.h"
#include "desktop/open_file_limit.h"
#include "desktop/player_language.h"
#include "desktop/runtime_folder.h"
#include "desktop/signal_relay.h"
#include "desktop/single_instance.h"
#include "desktop/state_home.h"

int main(int argc, char* argv[]) {
    // --help, --version, a mistake and a missing display are answered before
    // the toolkit would abort for want of a display.
    if (const std::optional<int> status = flumox::AnswerCommandLine(argc, argv)) return *status;
    // Too few files for the toolkit: said in one line now, rather than an
    // abort in its libraries or a window that never paints.
    if (!flumox::RaiseOpenFileLimit()) return 1;
    flumox::IgnoreSignalsThatWouldEndASave();
    // Started with another user's home (sudo -E, env HOME=...): nothing of
    // this game, nor of the toolkit's, is written there.
    for (const std::string& line : flumox::KeepToOwnHome()) std::fprintf(stderr, "%s\n", line.c_str());
    flumox::ProvideRuntimeFolder();
    // One heap for every thread: the fonts' warm-up, the display's events and
    // the signal watch allocate little, and an arena of their own each would
    // stay resident for the whole game.
    mallopt(M_ARENA_MAX, 1);
    // The second core reads the fonts' configuration while this one connects
    // to the display.
    flumox::FontWarmUp fonts;
    // On Wayland the compositor knows the window by this name, and finds the
    // desktop entry's icon and name by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(FLUMOX_APP_ID));
    QApplication app(argc, argv);
    // Before the first text is made: the player's language, if not English.
    flumox::InstallPlayerLanguage();
    // A log-off or shutdown ends the game like its close button, once.
    flumox::SignalRelay relay;

    // One game per folder: a second start would open a window whose save,
    // made last, undoes the first one's. The folder is the one started in,
    // whatever its name is or becomes.
    flumox::SingleInstance instance(flumox::InstanceServerName(QStringLiteral(".")));
    switch (instance.ClaimFolder()) {
        case flumox::SingleInstance::Claim::Ours: break;
        case flumox::SingleInstance::Claim::HandedOver: return 0;
        case flumox::SingleInstance::Claim::NotResponding:
            flumox::TellRunningGameDoesNotRespond(instance.RunningPid());
            return 1;
    }

    fonts.Wait();
    flumox::Form1 window;
    QObject::connect(&relay, &flumox::SignalRelay::Received, &window, [&window] {
        window.EndFromOutside();
        QCoreApplication::exit(0);
    });
    // A window that waits on a display that does not answer still ends on a
    // signal, saved.
    relay.WatchWithLastResort(&flumox::ExitSave::SaveFromAnotherThread, [] { return !flumox::ExitSave::Armed(); });
    // A question about a failed save comes to the front with its window.
    QObject::connect(&instance, &flumox::SingleInstance::RaiseRequested, &window, [&window] {
        flumox::BringToFront(window);
        if (QWidget* question = QApplication::activeModalWidget()) flumox::BringToFront(*question);
    });
    // Once the game ends, a signal changes nothing and a later start waits
    // for this one to be gone.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &instance, [&instance] {
        flumox::SignalRelay::IgnoreFromNowOn();
        instance.StopListening();
    });
    window.StartUp();
    flumox::ReportFirstPaint(&window.View());
    window.show();
    const int status = app.exec();
    flumox::SignalRelay::IgnoreFromNowOn();
    return status;
}
