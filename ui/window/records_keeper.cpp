#include "ui/window/records_keeper.h"

#include <QEvent>
#include <QWidget>

#include "session/play_records.h"

namespace flumox {

RecordsKeeper::RecordsKeeper(QWidget& window, PlayRecords& record)
    : QObject(&window), window_(window), record_(record) {
    window.installEventFilter(this);
}

bool RecordsKeeper::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            record_.SetShown(window_.isVisible() && !window_.isMinimized());
            break;
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace flumox
