#pragma once

#include <QComboBox>

namespace flumox {

// A drop-down list that the wheel changes only once the player has chosen it:
// every change of the size lists deals a new game, so a wheel turned over a
// list on the way somewhere else must not touch it. Without the focus the wheel
// goes on to the window; with it, a closed list steps one entry per notch, as
// an arrow key does.
class DropDownList final : public QComboBox {
    Q_OBJECT

public:
    explicit DropDownList(QWidget* parent);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    int pendingAngle_ = 0;  // what a fine-grained wheel turned short of a notch
};

}  // namespace flumox
