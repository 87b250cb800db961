#pragma once

#include <cstdint>

#include <QList>
#include <QRect>

#include "ui/window_system/sizing.h"

class QWidget;

namespace flumox {

// The three widgets whose sizes the layout reads and sets, and the screen's
// twips per pixel to measure them with.
struct WindowParts {
    QWidget& window;
    QWidget& board;  // the board view, with its border
    QWidget& panel;
    std::int16_t twipsX;
    std::int16_t twipsY;
};

// The window as it stands, in the units the sizing works in.
WindowMeasures MeasureWindow(const WindowParts& parts);

// Whether the platform lets a window place itself and tells where it stands
// (X11 does; Wayland does neither).
bool PlatformPlacesWindows();

// Tells the window manager which sizes the window can take, so that a drag of
// the border offers only the sizes the window would snap to anyway. Where the
// platform places windows itself (Wayland), no largest size is set: the
// compositor may impose a maximised or full-screen size, which the window
// must then take exactly, so a largest size would make it break the protocol.
void SetSnapSizeHints(const WindowParts& parts, const WindowMeasures& measures);

// Lays the window out inside a size it must keep as it is (a maximised or
// full-screen window on Wayland): the board view at the largest even cell
// size that fits, centred below the panel, the panel centred above it, and
// `backdrop`, in the board's own background, behind the board view over all
// the window below the panel. `boardTop` is the board view's top in the
// normal layout, in pixels. Returns the cell size laid out.
std::int16_t LayOutInImposedSize(const WindowParts& parts, QWidget& backdrop, int boardTop);
// Back to the normal layout's places, for the layout that follows.
void LeaveImposedSize(const WindowParts& parts, QWidget& backdrop, int boardTop);

// The room to leave above the window for a title bar that a Wayland compositor
// draws itself: the protocol tells the window neither its height nor where
// it goes, so three lines of the window's text are kept free: more than the
// title bars that sway (25 pixels) and KDE's Breeze (37 pixels) draw, where
// a line is 14 pixels. None where the toolkit draws the title bar or the window
// manager tells its frame (X11).
int ServerDrawnTitleRoom(const QWidget& window);

// Tells an X11 window manager the board's steps (base size and increment),
// which the toolkit does not pass on, and a Wayland compositor the smallest
// window with the title bar the toolkit draws; again after every resize or
// move of the window, since the toolkit then writes its own hints anew.
void TellSizeSteps(const WindowParts& parts);

// Places the board view and the panel for a layout and asks for the window's
// new size; the resize this causes arrives before this returns.
void ApplyLayout(const WindowParts& parts, const WindowLayout& layout, const WindowMeasures& measures);

// Whether a window whose frame would stand at `frame` can be taken by its
// title bar: some stretch of the frame's top edge lies on a screen's
// available area. A frame that only reaches into a screen from above cannot.
bool TopEdgeOnAScreen(const QRect& frame, const QList<QRect>& availableAreas);
// The same against the available areas of the screens there are now: a
// position saved on a screen that is gone, or with the title bar above the
// screen, would put the window out of reach.
bool TopEdgeOnAScreen(const QRect& frame);

}  // namespace flumox
