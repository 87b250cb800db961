#include <QApplication>
#include <QDir>

#include <optional>

#include "ui/board/board_widget.h"
#include "ui/window/first_paint_report.h"
#include "ui/window/form1.h"
#include "desktop/command_line.h"
#include "desktop/runtime_folder.h"
#include "desktop/signal_relay.h"
#include "desktop/single_instance.h"

int main(int argc, char* argv[]) {
    // --help, --version, a mistake and a missing display are answered before
    // the toolkit would abort for want of a display.
    if (const std::optional<int> status = flumox::AnswerCommandLine(argc, argv)) return *status;
    flumox::ProvideRuntimeFolder();
    QApplication app(argc, argv);
    // A log-off or shutdown ends the game like its close button, once.
    flumox::SignalRelay relay;

    // One game per folder: a second start would open a window whose save,
    // made last, undoes the first one's.
    flumox::SingleInstance instance(flumox::InstanceServerName(QDir::currentPath()));
    if (instance.ClaimFolder() == flumox::SingleInstance::Claim::HandedOver) return 0;

    flumox::Form1 window;
    QObject::connect(&relay, &flumox::SignalRelay::Received, &window, [&window] {
        window.EndFromOutside();
        QCoreApplication::exit(0);
    });
    QObject::connect(&instance, &flumox::SingleInstance::RaiseRequested, &window,
                     [&window] { flumox::BringToFront(window); });
    window.StartUp();
    flumox::ReportFirstPaint(&window.View());
    window.show();
    return app.exec();
}
