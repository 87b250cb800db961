/*
 * Defers the session's save during play: each change the session accepts restarts one single-shot
 * delay, so a burst of changes saves once. After a save, records left unwritten start a second
 * one-shot timer that rearms itself until the session reports none waiting.
 */
#include "ui/window/autosave_driver.h"

#include "session/game_session.h"

namespace flumox {

AutosaveDriver::AutosaveDriver(GameSession& session, QObject* parent, std::chrono::milliseconds recordsRetry)
    : QObject(parent), session_(session) {
    timer_.setSingleShot(true);
    timer_.setInterval(Autosave::Delay);
    connect(&timer_, &QTimer::timeout, this, [this] {
        session_.SaveDuringPlay();
        RetryRecordsWhileWaiting(session_.Record().Unwritten());
    });
    recordsRetry_.setSingleShot(true);
    recordsRetry_.setInterval(recordsRetry);
    connect(&recordsRetry_, &QTimer::timeout, this, [this] { RetryRecordsWhileWaiting(session_.RetryRecords()); });
}

void AutosaveDriver::RetryRecordsWhileWaiting(bool waiting) {
    // A retry already pending is left to run, not pushed back by each later save.
    if (waiting && !recordsRetry_.isActive()) recordsRetry_.start();
}

void AutosaveDriver::Changed() {
    if (session_.ChangedDuringPlay()) timer_.start();
}

}  // namespace flumox
