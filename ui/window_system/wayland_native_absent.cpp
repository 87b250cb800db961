// Built without the toolkit's private headers: the Wayland objects cannot be
// asked for, and the glue that needs them does nothing.
#include "ui/window_system/wayland_native.h"

namespace flumox {

void* WaylandDisplay() { return nullptr; }
void* WaylandToplevel(QWindow&) { return nullptr; }

}  // namespace flumox
