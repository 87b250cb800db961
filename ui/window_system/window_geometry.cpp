/*
 * Turns the window's widget sizes into the twips the sizing works in, and puts a chosen layout
 * back onto the widgets as pixels. Each layout sets the window's size limits and steps before it
 * resizes the window, then tells the window system those steps again after the resize. On Wayland
 * a maximised or full-screen size is kept exactly, with the board centred in it over a backdrop.
 * The file also checks whether a frame can still be reached by its title bar.
 */
#include "ui/window_system/window_geometry.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

#include "ui/shared/twips.h"
#include "ui/window_system/wayland_size_floor.h"
#include "ui/window_system/x11_size_steps.h"

namespace flumox {

WindowMeasures MeasureWindow(const WindowParts& p) {
    WindowMeasures m;
    m.twipsX = p.twipsX;
    m.twipsY = p.twipsY;
    // Each pixel size times twips per pixel: an 800-pixel board at 15 twips per pixel measures
    // 12000.
    m.boardOuterWidth = p.board.width() * p.twipsX;
    m.boardOuterHeight = p.board.height() * p.twipsY;
    m.boardInnerWidth = p.board.contentsRect().width();
    m.boardInnerHeight = p.board.contentsRect().height();
    m.boardTop = p.board.y() * p.twipsY;
    m.panelWidth = p.panel.width() * p.twipsX;
    // The frame's size includes any title bar and border the window system reports; the inner size
    // below does not.
    const QRect frame = p.window.frameGeometry();
    m.windowOuterWidth = frame.width() * p.twipsX;
    m.windowOuterHeight = frame.height() * p.twipsY;
    m.windowInnerWidth = p.window.width() * p.twipsX;
    m.windowInnerHeight = p.window.height() * p.twipsY;
    return m;
}

// Any platform whose name does not start with "wayland" counts as placing windows, X11 included.
bool PlatformPlacesWindows() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

int ServerDrawnTitleRoom(const QWidget& window) {
    const QWindow* native = window.windowHandle();
    // Zero also before the native window exists, and where non-null frame margins show the toolkit
    // draws the frame; a 14-pixel line gives 42.
    if (PlatformPlacesWindows() || !native || !native->frameMargins().isNull()) return 0;
    return 3 * window.fontMetrics().height();
}

void SetSnapSizeHints(const WindowParts& p, const WindowMeasures& m) {
    const SizeHints hints = SnapSizeHints(m);
    const QSize minimum(hints.across.minimum, hints.down.minimum);
    // The base size is the least size, so every size offered is the least size plus whole steps.
    const QSize maximum = PlatformPlacesWindows() ? QSize(hints.across.maximum, hints.down.maximum)
                                                  : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QSize step(hints.across.increment, hints.down.increment);
    if (p.window.minimumSize() != minimum) p.window.setMinimumSize(minimum);
    if (p.window.maximumSize() != maximum) p.window.setMaximumSize(maximum);
    // Nothing is written or passed to the native window when base and step already stand.
    if (p.window.baseSize() == minimum && p.window.sizeIncrement() == step) return;
    p.window.setBaseSize(minimum);
    p.window.setSizeIncrement(step);
    // The widget hands these two to the window system only while it has no
    // native window yet; later changes go to the window itself.
    if (QWindow* native = p.window.windowHandle()) {
        native->setBaseSize(minimum);
        native->setSizeIncrement(step);
    }
}

void TellSizeSteps(const WindowParts& p) {
    // Measured anew, so the steps follow the sizes the layout has just set.
    const SizeHints hints = SnapSizeHints(MeasureWindow(p));
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return TellWaylandMinimum(p.window, QSize(hints.across.minimum, hints.down.minimum));
    TellX11SizeSteps(p.window, QSize(hints.across.minimum, hints.down.minimum),
                     QSize(hints.across.increment, hints.down.increment));
}

void ApplyLayout(const WindowParts& p, const WindowLayout& layout, const WindowMeasures& m) {
    // Only the board's left edge and size change; its top stays where the normal or imposed layout
    // put it.
    p.board.setGeometry(PixelsFromTwips(layout.boardLeft, p.twipsX), p.board.y(),
                        PixelsFromTwips(layout.boardWidth, p.twipsX), PixelsFromTwips(layout.boardHeight, p.twipsY));
    p.panel.move(PixelsFromTwips(layout.panelLeft, p.twipsX), p.panel.y());
    // The limits are set before the resize, so the new size is not held back by the old least or
    // largest size.
    SetSnapSizeHints(p, m);
    p.window.resize(PixelsFromTwips(layout.InnerWidth(m), p.twipsX), PixelsFromTwips(layout.InnerHeight(m), p.twipsY));
    // After the resize, because the toolkit writes its own size hints again then.
    TellSizeSteps(p);
}

std::int16_t LayOutInImposedSize(const WindowParts& p, QWidget& backdrop, int boardTop) {
    // Measured as laid out normally: the board view's top is the panel's height.
    p.board.move(p.board.x(), boardTop);
    const WindowMeasures m = MeasureWindow(p);
    const std::int16_t cell = CellSizeWithin(m);
    const WindowLayout layout = LayoutFor(cell, m);
    const int width = p.window.width();
    const int below = std::max(0, p.window.height() - boardTop);
    const QSize board(PixelsFromTwips(layout.boardWidth, p.twipsX), PixelsFromTwips(layout.boardHeight, p.twipsY));
    // Centred across and in the room below the top: 1000 wide with a 600 board gives left 200, and
    // 700 below with a 600-high board gives top boardTop + 50. A taller board starts at boardTop.
    p.board.setGeometry((width - board.width()) / 2, boardTop + std::max(0, below - board.height()) / 2, board.width(),
                        board.height());
    p.panel.move(std::max(0, (width - p.panel.width()) / 2), p.panel.y());
    backdrop.setGeometry(0, boardTop, width, below);
    backdrop.show();
    // Lowered under its siblings so the board and panel draw over it.
    backdrop.lower();
    return cell;
}

void LeaveImposedSize(const WindowParts& p, QWidget& backdrop, int boardTop) {
    backdrop.hide();
    // Only the top goes back; the next layout sets the left edge.
    p.board.move(p.board.x(), boardTop);
}

bool TopEdgeOnAScreen(const QRect& frame, const QList<QRect>& availableAreas) {
    // The top edge as a one-pixel-high strip, at least one pixel wide so an empty frame still has
    // an edge to test.
    const QRect topEdge(frame.left(), frame.top(), qMax(frame.width(), 1), 1);
    for (const QRect& area : availableAreas) {
        if (area.intersects(topEdge)) return true;
    }
    return false;
}

bool TopEdgeOnAScreen(const QRect& frame) {
    QList<QRect> available;
    // The screens are read at each call, so a screen that has gone is not counted.
    for (const QScreen* display : QGuiApplication::screens()) available << display->availableGeometry();
    return TopEdgeOnAScreen(frame, available);
}

}  // namespace flumox
