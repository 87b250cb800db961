#include "ui/panel/drop_down_list.h"

#include <QWheelEvent>

namespace flumox {
namespace {

constexpr int NotchAngle = 120;  // eighths of a degree

}  // namespace

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
    // The toolkit's lists take the focus from the wheel itself.
    setFocusPolicy(Qt::StrongFocus);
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
