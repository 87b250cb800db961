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

    void showPopup() override;

signals:
    // For a screen reader, which hears neither of these from the toolkit: the
    // list opened, and an arrow key in the open list met its end.
    void Opened();
    void EndMet(bool top);

protected:
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int pendingAngle_ = 0;  // what a fine-grained wheel turned short of a notch
};

}  // namespace flumox
