#pragma once

#include <functional>

#include <QObject>
#include <QTimer>

#include "session/autosave.h"

namespace flumox {

// Runs the session's save during play on the event loop: reports changes to
// it, runs its timer and, when the timer fires, hands it the values to save
// as they stand then.
class AutosaveDriver final : public QObject {
    Q_OBJECT

public:
    AutosaveDriver(std::function<SaveValues()> values, Autosave::Writer write, QObject* parent = nullptr);

    // Once start-up is over: what stands now counts as saved.
    void Begin();
    // After anything that may have changed the game or its saved values.
    void Changed();
    // The close takes over.
    void End();

private:
    void Due();

    std::function<SaveValues()> values_;
    Autosave::Writer write_;
    Autosave autosave_;
    QTimer timer_;
};

}  // namespace flumox
