/*
 * Swallows keypad Enter on the object this filter is installed on while a screen reader listens.
 * Every other event goes to QObject's default filter.
 */
#include "ui/window/reader_keys.h"

#include <QKeyEvent>

namespace flumox {

bool ReaderKeyGuard::ReaderKeeps(const QEvent* event) const {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_Enter || !key->modifiers().testFlag(Qt::KeypadModifier)) return false;
    if (!readerListens_()) return false;
    // A replayed press or release is one the toolkit hands back after the reader's late answer.
    return type == QEvent::ShortcutOverride || !event->spontaneous();
}

bool ReaderKeyGuard::eventFilter(QObject* watched, QEvent* event) {
    if (ReaderKeeps(event)) return true;
    return QObject::eventFilter(watched, event);
}

}  // namespace flumox
