#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "ui/shared/twips.h"
#include "ui/window_system/sizing.h"

namespace flumox {
namespace {

// A window as it stands before a layout: a board view of 168 drawing pixels
// with the given border, the panel of 4695 twips and a frame round the window.
WindowMeasures Window(std::int16_t twips, std::int32_t borderTwips, std::int32_t innerWidth = 8145,
                      std::int32_t innerHeight = 3870) {
    WindowMeasures m;
    m.twipsX = m.twipsY = twips;
    m.boardInnerWidth = m.boardInnerHeight = 168;
    m.boardOuterWidth = m.boardOuterHeight = 168 * twips + borderTwips;
    m.boardTop = 720;
    m.panelWidth = 4695;
    m.windowInnerWidth = innerWidth;
    m.windowInnerHeight = innerHeight;
    m.windowOuterWidth = innerWidth + 10 * twips;    // 5 pixels of frame each side
    m.windowOuterHeight = innerHeight + 29 * twips;  // and a caption
    return m;
}

TEST(Layout, BoardWiderThanPanelAt15TwipsAndBorder60) {
    const WindowMeasures m = Window(15, 60);
    const WindowLayout layout = LayoutFor(20, m);
    EXPECT_EQ(layout.boardWidth, 4860);
    EXPECT_EQ(layout.boardHeight, 4860);
    EXPECT_EQ(layout.InnerWidth(m), 4860);
    EXPECT_EQ(layout.panelLeft, 82);
    EXPECT_EQ(layout.boardLeft, 0);
    EXPECT_EQ(layout.InnerHeight(m), 5580);
    EXPECT_EQ(layout.windowWidth, 4860 + 150);  // the frame is kept as measured
    EXPECT_EQ(layout.windowHeight, 5580 + 435);
}

TEST(Layout, PanelWiderThanBoardAt12TwipsUntilCellSize26) {
    const WindowMeasures m = Window(12, 48);
    struct Case {
        std::int16_t cellSize;
        std::int32_t boardWidth, innerWidth, boardLeft, panelLeft;
    };
    const Case cases[] = {
        {20, 3888, 4695, 403, 0},
        {24, 4656, 4695, 19, 0},
        {26, 5040, 5040, 0, 172},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cellSize);
        const WindowLayout layout = LayoutFor(c.cellSize, m);
        EXPECT_EQ(layout.boardWidth, c.boardWidth);
        EXPECT_EQ(layout.InnerWidth(m), c.innerWidth);
        EXPECT_EQ(layout.boardLeft, c.boardLeft);
        EXPECT_EQ(layout.panelLeft, c.panelLeft);
    }
}

TEST(Layout, BoardAsWideAsPanelPutsBothAtTheLeftEdge) {
    WindowMeasures m = Window(15, 60);
    m.panelWidth = 20 * 16 * 15 + 60;
    const WindowLayout layout = LayoutFor(20, m);
    EXPECT_EQ(layout.boardLeft, 0);
    EXPECT_EQ(layout.panelLeft, 0);
    EXPECT_EQ(layout.InnerWidth(m), m.panelWidth);
}

TEST(Layout, CellSizeIsClampedTo20Through40) {
    const WindowMeasures m = Window(15, 60);
    const std::pair<std::int32_t, std::int16_t> cases[] = {
        {-7, 20}, {0, 20}, {19, 20}, {20, 20}, {21, 21}, {40, 40}, {41, 40}, {100, 40}};
    for (auto [asked, used] : cases) {
        SCOPED_TRACE(asked);
        EXPECT_EQ(ClampCellSize(asked), used);
        if (asked >= INT16_MIN && asked <= INT16_MAX) {
            const WindowLayout layout = LayoutFor(static_cast<std::int16_t>(asked), m);
            EXPECT_EQ(layout.cellSize, used);
            EXPECT_EQ(layout.boardWidth, used * 16 * 15 + 60);
        }
    }
}

TEST(Fit, InnerArea5500By6000FitsAcross22AndDown21AndTakes22) {
    const WindowMeasures m = Window(15, 60, 5500, 6000);
    EXPECT_EQ(CellSizeToFit(m), 22);
    const WindowLayout layout = LayoutFor(22, m);
    EXPECT_EQ(layout.InnerWidth(m), 5340);
    EXPECT_EQ(layout.InnerHeight(m), 6060);
}

TEST(Fit, TakesTheSmallerWayAndRaisesOddToEven) {
    struct Case {
        const char* name;
        std::int32_t innerWidth, innerHeight;
        std::int16_t fit;
    };
    // In twips at 15 per pixel: a cell of n pixels needs 16 * n * 15 + 60 across
    // and 720 more down.
    auto across = [](int cells) { return 240 * cells + 60; };
    auto down = [](int cells) { return 240 * cells + 60 + 720; };
    const Case cases[] = {
        {"fit of 21 goes up to 22", across(21) + 239, down(21), 22},
        {"fit of 22 stays", across(22), down(22) + 239, 22},
        {"wider but not taller keeps the height's size", across(40), down(20), 20},
        {"taller but not wider keeps the width's size", across(24), down(38), 24},
        {"equal both ways", across(30), down(30), 30},
        {"too small for the border gives no cells", 30, 700, 0},
        {"beyond the largest is not clamped here", across(60), down(60), 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CellSizeToFit(Window(15, 60, c.innerWidth, c.innerHeight)), c.fit);
    }
}

TEST(Fit, AWindowTooSmallEvenForTheBorderIsLaidOutFor20) {
    const WindowMeasures m = Window(15, 60, 10, 10);
    const std::int16_t fit = CellSizeToFit(m);
    EXPECT_LE(fit, 0);
    EXPECT_EQ(LayoutFor(fit, m).cellSize, 20);
}

TEST(Fit, ALaidOutWindowFitsItsOwnCellSize) {
    for (std::int16_t twips : {std::int16_t{10}, std::int16_t{12}, std::int16_t{15}, std::int16_t{20}}) {
        for (std::int16_t cell = 20; cell <= 40; cell += 2) {
            SCOPED_TRACE(testing::Message() << twips << " twips, cell " << cell);
            const WindowMeasures before = Window(twips, 4 * twips);
            const WindowLayout layout = LayoutFor(cell, before);
            WindowMeasures after = before;
            after.windowInnerWidth = layout.InnerWidth(before);
            after.windowInnerHeight = layout.InnerHeight(before);
            after.boardOuterWidth = layout.boardWidth;
            after.boardOuterHeight = layout.boardHeight;
            after.boardInnerWidth = after.boardInnerHeight = 16 * cell;
            EXPECT_EQ(CellSizeToFit(after), cell);
        }
    }
}

// The window as the screen shows it at a density: every length a whole number
// of pixels (the panel and the board view's top rounded from their twips), a
// board view with a sunken border of 2 pixels each side, laid out for `cell`.
WindowMeasures ShownWindow(std::int16_t twips, std::int16_t cell, PixelSize inner) {
    WindowMeasures m;
    m.twipsX = m.twipsY = twips;
    m.boardInnerWidth = m.boardInnerHeight = 16 * cell;
    m.boardOuterWidth = m.boardOuterHeight = (16 * cell + 4) * twips;
    m.boardTop = PixelsFromTwips(720, twips) * twips;
    m.panelWidth = PixelsFromTwips(4695, twips) * twips;
    m.windowInnerWidth = inner.width * twips;
    m.windowInnerHeight = inner.height * twips;
    m.windowOuterWidth = (inner.width + 10) * twips;
    m.windowOuterHeight = (inner.height + 29) * twips;
    return m;
}

// Where a window of this inner size snaps to: the fit, then the layout.
PixelSize Snap(std::int16_t twips, std::int16_t cell, PixelSize inner) {
    const WindowMeasures m = ShownWindow(twips, cell, inner);
    return InnerPixels(LayoutFor(CellSizeToFit(m), m), m);
}

constexpr std::int16_t Densities[] = {10, 12, 14, 15, 20};

TEST(SizeHints, AdmitTheLaidOutSizeOfEveryEvenCellSizeAtEveryDensity) {
    for (std::int16_t twips : Densities) {
        const WindowMeasures m = ShownWindow(twips, 20, {400, 400});
        const SizeHints hints = SnapSizeHints(m);
        for (std::int16_t cell = 20; cell <= 40; cell += 2) {
            SCOPED_TRACE(testing::Message() << twips << " twips, cell " << cell);
            const PixelSize size = InnerPixels(LayoutFor(cell, m), m);
            EXPECT_TRUE(hints.across.Admits(size.width)) << size.width;
            EXPECT_TRUE(hints.down.Admits(size.height)) << size.height;
            // and the window of that size stays as it is
            EXPECT_EQ(Snap(twips, cell, size), size);
        }
    }
}

// Whatever size a drag of the frame leaves the window at, among those the
// hints allow, the snap goes to a size the hints allow as well, at which the
// window holds the whole board and nothing more; so the window manager never
// has to round the layout's size to another one.
TEST(SizeHints, EverySizeTheyAdmitSnapsToAnAdmittedLaidOutSize) {
    for (std::int16_t twips : Densities) {
        const WindowMeasures m = ShownWindow(twips, 20, {400, 400});
        const SizeHints hints = SnapSizeHints(m);
        std::set<int> cellSizes;
        for (int width = hints.across.minimum; width <= hints.across.maximum; width += hints.across.increment) {
            for (int height = hints.down.minimum; height <= hints.down.maximum; height += hints.down.increment) {
                const PixelSize inner{width, height};
                const WindowMeasures shown = ShownWindow(twips, 20, inner);
                const WindowLayout layout = LayoutFor(CellSizeToFit(shown), shown);
                const PixelSize snapped = InnerPixels(layout, shown);
                cellSizes.insert(layout.cellSize);
                if (hints.across.Admits(snapped.width) && hints.down.Admits(snapped.height) &&
                    snapped.width * twips >= layout.boardWidth &&
                    snapped.height * twips == layout.boardHeight + shown.boardTop)
                    continue;
                ADD_FAILURE() << twips << " twips: " << width << "x" << height << " snaps to " << snapped.width << "x"
                              << snapped.height << " for cell " << layout.cellSize;
                break;
            }
        }
        EXPECT_EQ(cellSizes, (std::set<int>{20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40})) << twips << " twips";
    }
}

TEST(SizeHints, StepsAreWholeCellPairsWhereTheBoardAloneDecides) {
    struct Case {
        std::int16_t twips;
        AxisHint across, down;
    };
    // Panel 4695 twips and board top 720 twips, in pixels of each density.
    const Case cases[] = {
        {15, {324, 644, 32}, {372, 692, 32}},  // the board is always the wider
        {20, {324, 644, 32}, {360, 680, 32}},
        {12, {391, 644, 1}, {384, 704, 32}},  // the panel until 24, then the board
        {14, {335, 644, 1}, {375, 695, 32}},
        {10, {470, 644, 2}, {396, 716, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.twips);
        const SizeHints hints = SnapSizeHints(ShownWindow(c.twips, 20, {400, 400}));
        EXPECT_EQ(hints.across.minimum, c.across.minimum);
        EXPECT_EQ(hints.across.maximum, c.across.maximum);
        EXPECT_EQ(hints.across.increment, c.across.increment);
        EXPECT_EQ(hints.down.minimum, c.down.minimum);
        EXPECT_EQ(hints.down.maximum, c.down.maximum);
        EXPECT_EQ(hints.down.increment, c.down.increment);
    }
}

TEST(SizeHints, At12TwipsTheWorkedCellSizesAreReachedByResizing) {
    // A window asked for 1200 x 1100 pixels gets the largest size the hints
    // allow, which snaps to 40; the sizes where the board overtakes the panel
    // are reached on the way.
    const SizeHints hints = SnapSizeHints(ShownWindow(12, 20, {400, 400}));
    const PixelSize largest{std::min(1200, hints.across.maximum), std::min(1100, hints.down.maximum)};
    EXPECT_EQ(Snap(12, 20, largest), (PixelSize{644, 704}));
    EXPECT_EQ(Snap(12, 20, {391, 64 + 16 * 24}), (PixelSize{391, 64 + 16 * 24}));  // 24: the panel's width
    EXPECT_EQ(Snap(12, 20, {420, 64 + 16 * 26}), (PixelSize{420, 64 + 16 * 26}));  // 26: the board's
}

// Within an offered size (an interactive resize on a platform without size
// steps, or a size a compositor imposes) the board never asks for more.
TEST(Fit, WithinAnOfferedSizeRoundsDownToEven) {
    auto across = [](int cells) { return 240 * cells + 60; };
    auto down = [](int cells) { return 240 * cells + 60 + 720; };
    const std::pair<WindowMeasures, std::int16_t> cases[] = {
        {Window(15, 60, across(27) + 239, down(30)), 26},
        {Window(15, 60, across(28), down(28) + 239), 28},
        {Window(15, 60, across(60), down(33)), 32},
        {Window(15, 60, across(60), down(60)), 40},
        {Window(15, 60, 30, 700), 20},
    };
    for (const auto& [m, cell] : cases) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(CellSizeWithin(m), cell);
        if (cell > 20) {
            const WindowLayout layout = LayoutFor(cell, m);
            EXPECT_LE(layout.InnerWidth(m), std::max(m.windowInnerWidth, m.panelWidth));
            EXPECT_LE(layout.InnerHeight(m), m.windowInnerHeight);
        }
    }
}

// Screens of the usual sizes at the usual scales, each with a panel of 32
// pixels taken off its available height, and cell sizes saved elsewhere: the
// window always fits the available area when the smallest board does, with
// the saved size kept if it fits, else the largest even size that does.
TEST(ScreenFit, EverySavedCellSizeGivesAWindowWithinTheAvailableArea) {
    const PixelSize screens[] = {
        {1024, 600}, {1024, 768}, {1280, 800}, {1366, 768}, {1920, 1080}, {2560, 1440}, {3840, 2160}};
    const double scales[] = {1, 1.25, 1.5, 2, 3};
    const std::int16_t savedCells[] = {20, 27, 32, 40};
    for (std::int16_t twips : {std::int16_t{15}, std::int16_t{10}}) {
        const WindowMeasures m = Window(twips, 4 * twips);
        for (const PixelSize screen : screens) {
            for (const double scale : scales) {
                const PixelSize available{
                    static_cast<int>(screen.width / scale), static_cast<int>(screen.height / scale) - 32};
                for (const std::int16_t saved : savedCells) {
                    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height << " at " << scale << ", "
                                                    << twips << " twips, saved " << saved);
                    const std::int16_t cell = CellSizeForScreen(saved, m, available);
                    const auto fits = [&](std::int16_t size) {
                        const PixelSize outer = OuterPixels(LayoutFor(size, m), m);
                        return outer.width <= available.width && outer.height <= available.height;
                    };
                    if (!fits(SmallestCellSize)) {
                        EXPECT_EQ(cell, SmallestCellSize);
                        continue;
                    }
                    const auto laidOut = [](std::int16_t size) { return ClampCellSize((size + 1) / 2 * 2); };
                    EXPECT_TRUE(fits(laidOut(cell)));
                    if (fits(laidOut(saved))) {
                        EXPECT_EQ(cell, saved);
                    } else {
                        EXPECT_EQ(cell % 2, 0);
                        EXPECT_LT(cell, saved);
                        EXPECT_FALSE(cell + 2 < saved && fits(static_cast<std::int16_t>(cell + 2)));
                    }
                }
            }
        }
    }
}

TEST(Twips, PerPixelFromTheScreensDensity) {
    const std::pair<double, std::int16_t> cases[] = {
        {96, 15}, {120, 12}, {144, 10}, {72, 20}, {110, 13}, {192, 8}, {0, 15}, {-96, 15}, {1e9, 1}};
    for (auto [dpi, twips] : cases) {
        SCOPED_TRACE(dpi);
        EXPECT_EQ(TwipsPerPixel(dpi), twips);
    }
}

TEST(Twips, ToPixelsRoundsHalfToEven) {
    EXPECT_EQ(PixelsFromTwips(4695, 15), 313);
    EXPECT_EQ(PixelsFromTwips(4695, 12), 391);  // 391.25
    EXPECT_EQ(PixelsFromTwips(30, 12), 2);      // 2.5
    EXPECT_EQ(PixelsFromTwips(42, 12), 4);      // 3.5
    EXPECT_EQ(PixelsFromTwips(-150000, 15), -10000);
    EXPECT_EQ(PixelsFromTwips(INT32_MAX, 1), INT32_MAX);
}

}  // namespace
}  // namespace flumox
