#pragma once

#include <QPointer>
#include <QWidget>

namespace flumox {

// The panel's focus indicator: a ring of RingWidth pixels, in the colour
// RingColor picks from the palette, around the list or button that has the
// focus, a pixel away from it, drawn over the window so that it adds to each
// control's look instead of changing it. It
// follows the window's focus widget, so it shows from the first paint, also
// before the window is active. The board shows its own, the cursor frame.
class FocusRing final : public QWidget {
    Q_OBJECT

public:
    static constexpr int RingWidth = 2;
    static constexpr int RingGap = 1;

    // `window` is the window whose panel controls get the ring; `ringed`
    // tells which widgets have it.
    FocusRing(QWidget* window, QList<QWidget*> ringed);

    // Moves the ring to the window's focus widget, or hides it.
    void Follow();
    QWidget* Around() const { return around_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QWidget*> ringed_;
    QPointer<QWidget> around_;
};

}  // namespace flumox
