#pragma once

#include <QSize>

class QWidget;

namespace flumox {

// Tells an X11 window manager the sizes a drag may offer: the smallest
// window as the base size and the board's step as the increment, in the
// window's device pixels, besides the least and largest size the toolkit
// tells it already. The toolkit's X11 plugin drops base size and increment,
// and writes the hints anew at every resize or move, so this is told again
// after each. Does nothing on other platforms or before the window exists.
void TellX11SizeSteps(QWidget& window, QSize base, QSize step);

}  // namespace flumox
