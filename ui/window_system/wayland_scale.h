#pragma once

class QWidget;

namespace flumox {

// Follows a new scale of the window's output on Wayland, where the toolkit
// takes the scale only when the window's surface is made: a scale changed
// while the window is shown would otherwise be drawn at the old one and
// enlarged by the compositor, blurred. The window is shown anew on a surface
// made at the new scale. Returns whether it was. Does nothing elsewhere, or
// while the window is minimised, maximised or full screen (the compositor
// holds a state a new surface would lose). Mends
// QtFault::WaylandScaleOnlyAtSurface, proven on Qt 6.4.2 (Debian 12) only.
bool ShowAtScreenScale(QWidget& window);

}  // namespace flumox
