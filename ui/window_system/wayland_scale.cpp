#include "ui/window_system/wayland_scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <utility>

#include "ui/window_system/qt_workarounds.h"

namespace flumox {

bool ShowAtScreenScale(QWidget& window) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
        !Mending(QtFault::WaylandScaleOnlyAtSurface))
        return false;
    QWindow* native = window.windowHandle();
    const QScreen* display = native ? native->screen() : nullptr;
    // Made anew once for each scale: a window the toolkit still makes at
    // another one is left as it is.
    static qreal triedFor = 0;
    if (!display || qFuzzyCompare(display->devicePixelRatio(), native->devicePixelRatio())) {
        triedFor = 0;
        return false;
    }
    if (!window.isVisible() || window.windowState() != Qt::WindowNoState ||
        qFuzzyCompare(std::exchange(triedFor, display->devicePixelRatio()), display->devicePixelRatio()))
        return false;
    // The toolkit's window keeps the scale it was made with, also over a
    // new surface: it is made anew. Keyboard focus stays with the widget
    // that had it.
    window.hide();
    window.windowHandle()->destroy();
    window.show();
    return true;
}

}  // namespace flumox
