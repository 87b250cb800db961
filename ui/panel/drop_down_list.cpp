#include "ui/panel/drop_down_list.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QWheelEvent>

namespace flumox {
namespace {

constexpr int NotchAngle = 120;  // eighths of a degree

}  // namespace

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
    // The toolkit's lists take the focus from the wheel itself.
    setFocusPolicy(Qt::StrongFocus);
    view()->installEventFilter(this);
}

void DropDownList::showPopup() {
    QComboBox::showPopup();
    emit Opened();
}

// Watches the open list's keys without taking any.
bool DropDownList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int row = view()->currentIndex().row();
        if (key == Qt::Key_Down && row == count() - 1) emit EndMet(false);
        if (key == Qt::Key_Up && row == 0) emit EndMet(true);
    }
    return QComboBox::eventFilter(watched, event);
}

void DropDownList::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        pendingAngle_ = 0;
        event->ignore();
        return;
    }
    event->accept();
    pendingAngle_ += event->angleDelta().y();
    while (pendingAngle_ >= NotchAngle || pendingAngle_ <= -NotchAngle) {
        const int step = pendingAngle_ > 0 ? -1 : 1;  // turning away from the player goes up the list
        pendingAngle_ += step * NotchAngle;
        const int next = currentIndex() + step;
        if (next < 0 || next >= count()) {
            pendingAngle_ = 0;
            return;
        }
        setCurrentIndex(next);
    }
}

}  // namespace flumox
