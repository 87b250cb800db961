#include "ui/window_system/wayland_size_floor.h"

#include <QWidget>
#include <QWindow>

#include <xdg-shell-client-protocol.h>

#include <cstdint>

#include "ui/window_system/qt_workarounds.h"
#include "ui/window_system/wayland_client.h"
#include "ui/window_system/wayland_native.h"

namespace flumox {
namespace {

// The xdg-shell protocol's xdg_toplevel.set_min_size request, by its number
// in the protocol's description: the toolkit's plugin holds the protocol's
// code to itself.
constexpr std::uint32_t SetMinSizeRequest = XDG_TOPLEVEL_SET_MIN_SIZE;

}  // namespace

void TellWaylandMinimum(QWidget& window, QSize minimum) {
    QWindow* native = window.windowHandle();
    void* toplevel = native ? WaylandToplevel(*native) : nullptr;
    if (!toplevel || !Mending(QtFault::WaylandMinimumWithoutFrame)) return;
    const QMargins frame = native->frameMargins();
    if (frame.isNull()) return;
    const WaylandClient::Marshal marshal = LoadedWaylandClient().marshal;
    if (!marshal) return;
    marshal(toplevel, SetMinSizeRequest, static_cast<std::int32_t>(minimum.width() + frame.left() + frame.right()),
            static_cast<std::int32_t>(minimum.height() + frame.top() + frame.bottom()));
    // Taken with the window's next frame.
    window.update();
}

}  // namespace flumox
