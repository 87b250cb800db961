#pragma once

#include <cstdint>

#include "game/cell_codes.h"

namespace flumox {

inline constexpr std::int16_t SmallestCellSize = 20;
inline constexpr std::int16_t LargestCellSize = 40;

// What the sizing reads off the window before it lays it out. Lengths are in
// twips, except the board view's drawing area, which is in pixels.
struct WindowMeasures {
    std::int32_t boardOuterWidth = 0;  // board view with its border
    std::int32_t boardOuterHeight = 0;
    std::int32_t boardInnerWidth = 0;  // board view's drawing area, pixels
    std::int32_t boardInnerHeight = 0;
    std::int32_t boardTop = 0;  // board view's top in the window's inner area
    std::int32_t panelWidth = 0;
    std::int32_t windowOuterWidth = 0;  // with frame and caption
    std::int32_t windowOuterHeight = 0;
    std::int32_t windowInnerWidth = 0;
    std::int32_t windowInnerHeight = 0;
    std::int16_t twipsX = 15;
    std::int16_t twipsY = 15;

    std::int32_t BoardBorderWidth() const { return boardOuterWidth - boardInnerWidth * twipsX; }
    std::int32_t BoardBorderHeight() const { return boardOuterHeight - boardInnerHeight * twipsY; }
    std::int32_t FrameWidth() const { return windowOuterWidth - windowInnerWidth; }
    std::int32_t FrameHeight() const { return windowOuterHeight - windowInnerHeight; }
};

// Where everything goes for one cell size, in twips. The window's size is its
// outer size, frame included; its inner area ends at the board view's bottom
// edge and is exactly as wide as the wider of the board view and the panel.
struct WindowLayout {
    std::int16_t cellSize = 0;
    std::int32_t boardWidth = 0;  // board view's outer size
    std::int32_t boardHeight = 0;
    std::int32_t boardLeft = 0;
    std::int32_t panelLeft = 0;
    std::int32_t windowWidth = 0;
    std::int32_t windowHeight = 0;

    std::int32_t InnerWidth(const WindowMeasures& m) const { return windowWidth - m.FrameWidth(); }
    std::int32_t InnerHeight(const WindowMeasures& m) const { return windowHeight - m.FrameHeight(); }
};

// A cell edge from a save file or a fit, brought into 20 to 40 pixels.
std::int16_t ClampCellSize(std::int32_t cellSize);

// The layout for a cell size (clamped first): the board view keeps its border
// and gets a drawing area of 16 cells each way, the narrower of board view and
// panel is centred on the other, and the window is sized round both.
WindowLayout LayoutFor(std::int16_t cellSize, const WindowMeasures& measures);

// What the window manager is told about one axis of the window's inner area,
// in pixels: the sizes it may offer are minimum + k x increment up to maximum.
// The increment is the largest step that still holds every laid-out size, so
// it is 1 (no step at all) where the panel decides the width at small cells
// and the board at large ones.
struct AxisHint {
    int minimum = 0;
    int maximum = 0;
    int increment = 1;

    bool Admits(int size) const { return size >= minimum && size <= maximum && (size - minimum) % increment == 0; }
};

struct SizeHints {
    AxisHint across;
    AxisHint down;
};

// The hints that admit the inner size of every even cell size from 20 to 40
// and, since the step divides every gap between them, nothing a drag could
// leave the window at that the layout would not then give it exactly.
SizeHints SnapSizeHints(const WindowMeasures& measures);

// The window's inner size for a layout, in whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};
PixelSize InnerPixels(const WindowLayout& layout, const WindowMeasures& measures);

// The cell edge for the window's inner area as it stands: the largest whole
// pixel size at which 16 cells and the board view's border fit across and below
// the board view's top, taking the smaller way, and an odd value raised to even.
// Not clamped: the layout does that.
std::int16_t CellSizeToFit(const WindowMeasures& measures);

// The same, but never larger than the inner area, for a size the window must
// not exceed: the even cell size at or below the fit, in 20 to 40. Only an
// area smaller than the layout for 20 gets a larger window.
std::int16_t CellSizeWithin(const WindowMeasures& measures);

// The window's outer size for a layout (frame as measured), in whole pixels.
PixelSize OuterPixels(const WindowLayout& layout, const WindowMeasures& measures);

// The cell size for a window that must fit an available area of the screen,
// in pixels: `cellSize` itself when its window fits (an odd one laid out at
// the even size above it), else the largest even size from 20 to 40 whose
// window fits, else 20, the smallest there is.
std::int16_t CellSizeForScreen(std::int16_t cellSize, const WindowMeasures& measures, PixelSize available);

}  // namespace flumox
