#include "ui/window/autosave_driver.h"

#include "session/game_session.h"

namespace flumox {

AutosaveDriver::AutosaveDriver(GameSession& session, QObject* parent) : QObject(parent), session_(session) {
    timer_.setSingleShot(true);
    timer_.setInterval(Autosave::Delay);
    connect(&timer_, &QTimer::timeout, this, [this] { session_.SaveDuringPlay(); });
}

void AutosaveDriver::Changed() {
    if (session_.ChangedDuringPlay()) timer_.start();
}

}  // namespace flumox
