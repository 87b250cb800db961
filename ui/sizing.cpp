/*
 * Turns a cell size into window geometry and a window size back into a cell size. ClampCellSize
 * keeps a size between SmallestCellSize and LargestCellSize. LayoutFor uses that clamped size to
 * measure a board of BoardSize cells, adds its border, and sets the window's width from whichever
 * is wider, the board or the panel, centring the other. CellSizeToFit runs the other way: it finds
 * the largest cell that fits the window's inner area, and its result is not clamped.
 */
#include "ui/sizing.h"

#include <algorithm>

namespace flumox {

std::int16_t ClampCellSize(std::int32_t cellSize) {
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(cellSize, SmallestCellSize, LargestCellSize));
}

WindowLayout LayoutFor(std::int16_t cellSize, const WindowMeasures& m) {
    WindowLayout layout;
    layout.cellSize = ClampCellSize(cellSize);
    layout.boardWidth = layout.cellSize * BoardSize * m.twipsX + m.BoardBorderWidth();
    layout.boardHeight = layout.cellSize * BoardSize * m.twipsY + m.BoardBorderHeight();
    layout.windowHeight = layout.boardHeight + m.FrameHeight() + m.boardTop;
    // When the board is wider it sets the window width and the panel is centred over it; when it
    // is not, including an exact tie, the panel decides and the board is centred under it.
    if (layout.boardWidth > m.panelWidth) {
        layout.windowWidth = layout.boardWidth + m.FrameWidth();
        layout.panelLeft = (layout.boardWidth - m.panelWidth) / 2;
        layout.boardLeft = 0;
    } else {
        layout.windowWidth = m.panelWidth + m.FrameWidth();
        layout.boardLeft = (m.panelWidth - layout.boardWidth) / 2;
        layout.panelLeft = 0;
    }
    return layout;
}

std::int16_t CellSizeToFit(const WindowMeasures& m) {
    // Integer division truncates, so a width that only just covers the border gives zero, and a
    // narrower one gives zero or less.
    const std::int32_t across = (m.windowInnerWidth - m.BoardBorderWidth()) / (BoardSize * m.twipsX);
    const std::int32_t down =
        (m.windowInnerHeight - m.BoardBorderHeight() - m.boardTop) / (BoardSize * m.twipsY);
    const std::int32_t fit = std::min(across, down);
    // Cells grow and shrink two pixels at a time; only a save file holds an odd size.
    const std::int32_t even = (fit + 1) / 2 * 2;
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(even, INT16_MIN, INT16_MAX));
}

}  // namespace flumox
