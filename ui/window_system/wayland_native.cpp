/*
 * Hands out the Wayland display and a window's xdg_toplevel from Qt's native interface. It gives
 * null unless the platform's name starts with "wayland".
 */
#include "ui/window_system/wayland_native.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

namespace flumox {
namespace {

QPlatformNativeInterface* WaylandPlatform() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return nullptr;
    return QGuiApplication::platformNativeInterface();
}

}  // namespace

void* WaylandDisplay() {
    QPlatformNativeInterface* platform = WaylandPlatform();
    return platform ? platform->nativeResourceForIntegration("wl_display") : nullptr;
}

void* WaylandToplevel(QWindow& window) {
    QPlatformNativeInterface* platform = WaylandPlatform();
    // A window without a platform handle has no toplevel yet, so it is not asked.
    return platform && window.handle() ? platform->nativeResourceForWindow("xdg_toplevel", &window) : nullptr;
}

}  // namespace flumox
