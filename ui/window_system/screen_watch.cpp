/*
 * Follows a widget's native window and its current screen, and emits Changed when the screen, its
 * available area or density, the frame's size or a Wayland output's scale changes. An event filter
 * on the widget drives it, and Room passes the question on to WaylandOutputScales.
 */
#include "ui/window_system/screen_watch.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "ui/window_system/wayland_output_scales.h"

namespace flumox {

// The filter has to be in place before the first Show, or the native window's creation goes
// unseen.
ScreenWatch::ScreenWatch(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
    outputs_ = new WaylandOutputScales(this);
    connect(outputs_, &WaylandOutputScales::Changed, this, &ScreenWatch::Changed);
}

QSize ScreenWatch::Room(const QScreen& display, QSize area) const { return outputs_->Room(display.geometry(), area); }

// The native window, and with it its screen, exists only once the widget is
// shown (or asked for its id).
bool ScreenWatch::eventFilter(QObject* watched, QEvent* event) {
    // Comparing with native_ connects each native window once. A handle made anew after a
    // WinIdChange is picked up and followed.
    if ((event->type() == QEvent::Show || event->type() == QEvent::WinIdChange) && window_.windowHandle() != native_) {
        native_ = window_.windowHandle();
        connect(native_, &QWindow::screenChanged, this, [this](QScreen* display) {
            Follow(display);
            emit Changed();
        });
        Follow(native_->screen());
    }
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        // The frame is the outer size less the inner size: a frame geometry of 816 x 639 round an
        // 800 x 600 window gives 16 x 39.
        const QSize frame = window_.frameGeometry().size() - window_.size();
        if (frame != frame_) {
            frame_ = frame;
            emit Changed();
        }
    }
    return QObject::eventFilter(watched, event);
}

void ScreenWatch::Follow(QScreen* display) {
    // The previous screen's connections go first, so a screen the window has left no longer
    // triggers Changed. A null screen leaves nothing connected.
    disconnect(area_);
    disconnect(density_);
    if (!display) return;
    area_ = connect(display, &QScreen::availableGeometryChanged, this, &ScreenWatch::Changed);
    density_ = connect(display, &QScreen::logicalDotsPerInchChanged, this, &ScreenWatch::Changed);
}

}  // namespace flumox
