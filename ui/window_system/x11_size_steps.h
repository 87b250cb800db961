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
// Mends QtFault::X11SizeStepsDropped, proven on Qt 6.4.2 (Debian 12) only.
void TellX11SizeSteps(QWidget& window, QSize base, QSize step);

// Asks the X server once more for the window's size as the toolkit believes it
// to be: a window manager that refused it during a drag keeps its own
// otherwise, and the toolkit, which took the size as granted, never asks again.
// Mends QtFault::X11RefusedSizeKept, proven on Qt 6.4.2 (Debian 12) only.
void AskX11SizeAgain(QWidget& window);

}  // namespace flumox
