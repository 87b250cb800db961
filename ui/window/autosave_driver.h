#pragma once

#include <chrono>

#include <QObject>
#include <QTimer>

namespace flumox {

class GameSession;

// Runs the session's save during play on the event loop: tells it of each
// change, runs the timer it asks for and tells it when the timer fires. What
// to write, and whether, is the session's to decide. Records that another
// game's lock kept back are tried again every `recordsRetry` until written,
// so that the window never waits for the lock.
class AutosaveDriver final : public QObject {
    Q_OBJECT

public:
    explicit AutosaveDriver(GameSession& session, QObject* parent = nullptr,
                            std::chrono::milliseconds recordsRetry = std::chrono::milliseconds(1000));

    // After anything that may have changed the game or its saved values.
    void Changed();

private:
    void RetryRecordsWhileWaiting(bool waiting);

    GameSession& session_;
    QTimer timer_;
    QTimer recordsRetry_;
};

}  // namespace flumox
