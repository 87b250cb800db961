#include "ui/window/wayland_size_floor.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <cstdint>

#include "ui/window/wayland_client.h"

namespace flumox {
namespace {

// The xdg-shell protocol's xdg_toplevel.set_min_size request, by its number:
// the toolkit's plugin holds the protocol's code to itself.
constexpr std::uint32_t SetMinSizeRequest = 8;

}  // namespace

void TellWaylandMinimum(QWidget& window, QSize minimum) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    QWindow* native = window.windowHandle();
    QPlatformNativeInterface* platform = QGuiApplication::platformNativeInterface();
    if (!native || !native->handle() || !platform) return;
    const QMargins frame = native->frameMargins();
    if (frame.isNull()) return;
    void* toplevel = platform->nativeResourceForWindow("xdg_toplevel", native);
    const WaylandClient::Marshal marshal = LoadedWaylandClient().marshal;
    if (!toplevel || !marshal) return;
    marshal(toplevel, SetMinSizeRequest, static_cast<std::int32_t>(minimum.width() + frame.left() + frame.right()),
            static_cast<std::int32_t>(minimum.height() + frame.top() + frame.bottom()));
    // Taken with the window's next frame.
    window.update();
}

}  // namespace flumox
