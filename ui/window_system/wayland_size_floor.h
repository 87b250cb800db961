#pragma once

#include <QSize>

class QWidget;

namespace flumox {

// Tells a Wayland compositor the smallest size the window can take, counting
// the title bar and border that the toolkit draws itself where the compositor
// draws none. The toolkit tells only the widget's own least size, so a
// compositor offers sizes during a drag that no board fits, and the window
// answers larger than offered. The toolkit tells its own anew whenever the
// least size changes, so this is told again after each layout and once the
// window is shown. Does nothing on other platforms, before the window exists,
// or where the compositor draws the frame (nothing to count then). Mends
// QtFault::WaylandMinimumWithoutFrame, proven on Qt 6.4.2 (Debian 12) only.
void TellWaylandMinimum(QWidget& window, QSize minimum);

}  // namespace flumox
