#include "ui/window/wayland_size_floor.h"

#include <dlfcn.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <cstdint>

namespace flumox {
namespace {

// The xdg-shell protocol's xdg_toplevel.set_min_size request, by its number:
// the toolkit's plugin holds the protocol's code to itself.
constexpr std::uint32_t SetMinSizeRequest = 8;

using MarshalFunction = void (*)(void* proxy, std::uint32_t opcode, ...);

// The client library is loaded already, by the toolkit's Wayland plugin.
MarshalFunction Marshal() {
    static const MarshalFunction marshal = [] {
        void* library = ::dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
        return library ? reinterpret_cast<MarshalFunction>(::dlsym(library, "wl_proxy_marshal")) : nullptr;
    }();
    return marshal;
}

}  // namespace

void TellWaylandMinimum(QWidget& window, QSize minimum) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    QWindow* native = window.windowHandle();
    QPlatformNativeInterface* platform = QGuiApplication::platformNativeInterface();
    if (!native || !native->handle() || !platform) return;
    const QMargins frame = native->frameMargins();
    if (frame.isNull()) return;
    void* toplevel = platform->nativeResourceForWindow("xdg_toplevel", native);
    const MarshalFunction marshal = Marshal();
    if (!toplevel || !marshal) return;
    marshal(toplevel, SetMinSizeRequest, static_cast<std::int32_t>(minimum.width() + frame.left() + frame.right()),
            static_cast<std::int32_t>(minimum.height() + frame.top() + frame.bottom()));
    // Taken with the window's next frame.
    window.update();
}

}  // namespace flumox
