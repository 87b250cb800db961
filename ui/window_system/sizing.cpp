#include "ui/window_system/sizing.h"

#include <algorithm>
#include <numeric>

#include "ui/shared/twips.h"

namespace flumox {
namespace {

// The largest whole cell edge at which 16 cells and the board view's border
// fit the inner area across and below the board view's top, the smaller way.
std::int32_t LargestWholeFit(const WindowMeasures& m) {
    const std::int32_t across = (m.windowInnerWidth - m.BoardBorderWidth()) / (BoardSize * m.twipsX);
    const std::int32_t down = (m.windowInnerHeight - m.BoardBorderHeight() - m.boardTop) / (BoardSize * m.twipsY);
    return std::min(across, down);
}

}  // namespace

std::int16_t ClampCellSize(std::int32_t cellSize) {
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(cellSize, SmallestCellSize, LargestCellSize));
}

WindowLayout LayoutFor(std::int16_t cellSize, const WindowMeasures& m) {
    WindowLayout layout;
    layout.cellSize = ClampCellSize(cellSize);
    layout.boardWidth = layout.cellSize * BoardSize * m.twipsX + m.BoardBorderWidth();
    layout.boardHeight = layout.cellSize * BoardSize * m.twipsY + m.BoardBorderHeight();
    layout.windowHeight = layout.boardHeight + m.FrameHeight() + m.boardTop;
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
    const std::int32_t fit = LargestWholeFit(m);
    // Cells grow and shrink two pixels at a time; only a save file holds an odd size.
    const std::int32_t even = (fit + 1) / 2 * 2;
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(even, INT16_MIN, INT16_MAX));
}

std::int16_t CellSizeWithin(const WindowMeasures& m) { return ClampCellSize(LargestWholeFit(m) / 2 * 2); }

PixelSize InnerPixels(const WindowLayout& layout, const WindowMeasures& m) {
    return {PixelsFromTwips(layout.InnerWidth(m), m.twipsX), PixelsFromTwips(layout.InnerHeight(m), m.twipsY)};
}

PixelSize OuterPixels(const WindowLayout& layout, const WindowMeasures& m) {
    return {PixelsFromTwips(layout.windowWidth, m.twipsX), PixelsFromTwips(layout.windowHeight, m.twipsY)};
}

std::int16_t CellSizeForScreen(std::int16_t cellSize, const WindowMeasures& m, PixelSize available) {
    const auto fits = [&](std::int16_t cell) {
        const PixelSize outer = OuterPixels(LayoutFor(cell, m), m);
        return outer.width <= available.width && outer.height <= available.height;
    };
    // An odd size from a save file is laid out at the even size above it.
    if (fits(ClampCellSize((cellSize + 1) / 2 * 2))) return cellSize;
    for (std::int16_t cell = LargestCellSize; cell > SmallestCellSize; cell -= 2)
        if (cell < cellSize && fits(cell)) return cell;
    return SmallestCellSize;
}

SizeHints SnapSizeHints(const WindowMeasures& m) {
    const PixelSize smallest = InnerPixels(LayoutFor(SmallestCellSize, m), m);
    SizeHints hints{{smallest.width, smallest.width, 0}, {smallest.height, smallest.height, 0}};
    for (std::int16_t cell = SmallestCellSize + 2; cell <= LargestCellSize; cell += 2) {
        const PixelSize size = InnerPixels(LayoutFor(cell, m), m);
        hints.across.maximum = std::max(hints.across.maximum, size.width);
        hints.down.maximum = std::max(hints.down.maximum, size.height);
        hints.across.increment = std::gcd(hints.across.increment, size.width - smallest.width);
        hints.down.increment = std::gcd(hints.down.increment, size.height - smallest.height);
    }
    // An axis that never changes needs no step.
    hints.across.increment = std::max(hints.across.increment, 1);
    hints.down.increment = std::max(hints.down.increment, 1);
    return hints;
}

}  // namespace flumox
