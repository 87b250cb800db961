#pragma once

#include <QObject>
#include <QTimer>

namespace flumox {

class GameSession;

// Runs the session's save during play on the event loop: tells it of each
// change, runs the timer it asks for and tells it when the timer fires. What
// to write, and whether, is the session's to decide.
class AutosaveDriver final : public QObject {
    Q_OBJECT

public:
    explicit AutosaveDriver(GameSession& session, QObject* parent = nullptr);

    // After anything that may have changed the game or its saved values.
    void Changed();

private:
    GameSession& session_;
    QTimer timer_;
};

}  // namespace flumox
