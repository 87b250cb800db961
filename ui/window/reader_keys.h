#pragma once

#include <functional>
#include <utility>

#include <QAccessible>
#include <QObject>

class QEvent;

namespace flumox {

// Keypad Enter is a screen reader's key (Orca's Where Am I) while one
// listens, and must not act in the game as well. Two ways it would:
// - an open list picks its entry (and a size list deals a new game) on the
//   shortcut check that the toolkit sends before the key press itself, which
//   it never asks the reader about;
// - the toolkit asks the reader about each key press and waits 100 ms for the
//   answer; when the answer comes later, it hands the key to the window too,
//   where Enter presses START.
// So while a reader listens, the shortcut check of keypad Enter and the key
// as the toolkit hands it back are dropped. Without a reader keypad Enter is
// Enter as ever.
class ReaderKeyGuard final : public QObject {
public:
    // readerListens: whether a screen reader listens now (the toolkit's
    // accessibility being active, unless a test says otherwise).
    explicit ReaderKeyGuard(QObject* parent, std::function<bool()> readerListens = &QAccessible::isActive)
        : QObject(parent), readerListens_(std::move(readerListens)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether this event is the reader's to keep. A key press straight from
    // the window system is not: the toolkit has yet to ask the reader.
    bool ReaderKeeps(const QEvent* event) const;

    std::function<bool()> readerListens_;
};

}  // namespace flumox
