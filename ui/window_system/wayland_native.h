#pragma once

class QWindow;

namespace flumox {

// The Wayland objects that the toolkit's platform holds and Qt 6.4 hands out
// only through its native interface, which its private headers alone declare
// (qt6-base-private-dev). A build without them has neither: the glue that
// needs them then does nothing. Null on other platforms too.
void* WaylandDisplay();
void* WaylandToplevel(QWindow& window);

}  // namespace flumox
