// Checks on the drawn sheet that keep the board readable: every tile looks
// different, pipe ends appear exactly where the code says, and the two halves
// of every join agree pixel for pixel.

#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <vector>

#include "game/cell_codes.h"
#include "pixel_art.h"
#include "preview.h"
#include "sheet_art.h"

namespace flumox::art {
namespace {

// Drawn once on first use and shared by every test. Only DrawingTwiceGivesTheSameSheet draws a
// second copy.
const QImage& Sheet() {
    static const QImage sheet = DrawTileSheet();
    return sheet;
}

// Styles are rows and columns are columns of the sheet. Pixel (x,y) of style 2, column 3 is at
// sheet position (3*SheetPicture + x, 2*SheetPicture + y).
QRgb PixelOf(int style, int column, int x, int y) {
    return Sheet().pixel(column * SheetPicture + x, style * SheetPicture + y);
}

// A side of a picture as its 20 pixels, read left to right or top to bottom.
// `depth` counts inwards from the edge.
enum class Edge { Right, Bottom, Left, Top };

struct EdgeInfo {
    Edge edge;
    int link;
    // Used to read the neighbour's side that touches this edge, e.g. the Left side of the tile to
    // the right.
    Edge facing;  // the side of the neighbour across this edge
};
constexpr EdgeInfo Edges[] = {
    {Edge::Right, LinkRight, Edge::Left},
    {Edge::Bottom, LinkDown, Edge::Top},
    {Edge::Left, LinkLeft, Edge::Right},
    {Edge::Top, LinkUp, Edge::Bottom},
};

// With depth 1 on the Right edge, far is SheetPicture-2, so the column just inside the edge is
// read.
std::vector<QRgb> SideOf(int style, int column, Edge edge, int depth = 0) {
    std::vector<QRgb> pixels;
    const int far = SheetPicture - 1 - depth;
    for (int i = 0; i < SheetPicture; ++i) {
        switch (edge) {
            case Edge::Right: pixels.push_back(PixelOf(style, column, far, i)); break;
            case Edge::Bottom: pixels.push_back(PixelOf(style, column, i, far)); break;
            case Edge::Left: pixels.push_back(PixelOf(style, column, depth, i)); break;
            case Edge::Top: pixels.push_back(PixelOf(style, column, i, depth)); break;
        }
    }
    return pixels;
}

class TileStyle : public testing::TestWithParam<int> {
protected:
    int style() const { return GetParam(); }
    const StyleArt& art() const { return Styles()[GetParam()]; }
    // True for side pixels inside this style's join band from Styles().
    bool InJoin(int i) const { return i >= art().joinFirst && i <= art().joinLast; }
};

// Covers only the tile columns. The slot and blank pictures are checked in
// EmptyPlacesDifferFromEachOtherAndFromTiles.
TEST_P(TileStyle, SixteenTilesArePairwiseDifferent) {
    for (int a = 0; a < TileColumns; ++a)
        for (int b = a + 1; b < TileColumns; ++b) {
            bool differ = false;
            for (int y = 0; y < SheetPicture && !differ; ++y)
                for (int x = 0; x < SheetPicture && !differ; ++x)
                    differ = PixelOf(style(), a, x, y) != PixelOf(style(), b, x, y);
            EXPECT_TRUE(differ) << "tiles " << a << " and " << b << " look the same";
        }
}

TEST_P(TileStyle, JoinBandIsCentredOnTheSide) {
    // A 20-pixel side has no middle pixel; the pipe itself straddles pixels 9 and 10.
    EXPECT_LE(art().joinFirst, 9);
    EXPECT_GE(art().joinLast, 10);
    // Limits the band to at most eight pixels.
    EXPECT_LE(art().joinLast - art().joinFirst, 7);
}

// Column 0 serves as the unlinked reference picture. A tile's column number is used as its link
// bits. Outside the band, or on an unlinked side, every pixel must equal column 0. Inside the band
// on a linked side, at least one pixel must differ.
TEST_P(TileStyle, PipeEndShowsOnASideExactlyWhenLinked) {
    for (int tile = 1; tile < TileColumns; ++tile)
        for (const EdgeInfo& side : Edges) {
            SCOPED_TRACE("tile " + std::to_string(tile) + ", side " + std::to_string(side.link));
            const auto bare = SideOf(style(), 0, side.edge);
            const auto here = SideOf(style(), tile, side.edge);
            const bool linked = (tile & side.link) != 0;
            bool bandDiffers = false;
            for (int i = 0; i < SheetPicture; ++i) {
                if (!linked || !InJoin(i)) EXPECT_EQ(here[i], bare[i]) << "pixel " << i;
                else bandDiffers = bandDiffers || here[i] != bare[i];
            }
            EXPECT_EQ(bandDiffers, linked);
        }
}

TEST_P(TileStyle, JoinedNeighboursContinueOnePipe) {
    // The two pixels nearest the edge on both sides of a join are identical,
    // so the pipe runs on unbroken at 20 pixels and when enlarged.
    for (const EdgeInfo& side : Edges)
        for (int a = 1; a < TileColumns; ++a) {
            if (!(a & side.link)) continue;
            // Moving the link bit two places and masking with LinkMask gives the opposite side's
            // bit, e.g. a bit of value 2 becomes (8|0) & mask = 8. This requires opposite sides to
            // be two bit positions apart within four bits.
            const int opposite = ((side.link << 2) | (side.link >> 2)) & LinkMask;
            for (int b = 1; b < TileColumns; ++b) {
                if (!(b & opposite)) continue;
                SCOPED_TRACE("tile " + std::to_string(a) + " joined by " + std::to_string(b));
                const auto aOuter = SideOf(style(), a, side.edge, 0);
                const auto aInner = SideOf(style(), a, side.edge, 1);
                const auto bOuter = SideOf(style(), b, side.facing, 0);
                const auto bInner = SideOf(style(), b, side.facing, 1);
                for (int i = art().joinFirst; i <= art().joinLast; ++i) {
                    EXPECT_EQ(aOuter[i], bOuter[i]) << "pixel " << i;
                    // Requiring the inner pixel to equal the outer one on both tiles makes the
                    // pipe uniform for two pixels across the edge.
                    EXPECT_EQ(aInner[i], aOuter[i]) << "pixel " << i;
                    EXPECT_EQ(bInner[i], bOuter[i]) << "pixel " << i;
                }
            }
        }
}

bool PicturesDiffer(int style, int columnA, int columnB) {
    for (int y = 0; y < SheetPicture; ++y)
        for (int x = 0; x < SheetPicture; ++x)
            if (PixelOf(style, columnA, x, y) != PixelOf(style, columnB, x, y)) return true;
    return false;
}

TEST_P(TileStyle, EmptyPlacesDifferFromEachOtherAndFromTiles) {
    for (int tile = 0; tile < TileColumns; ++tile) {
        EXPECT_TRUE(PicturesDiffer(style(), tile, SlotColumn)) << "tile " << tile;
        EXPECT_TRUE(PicturesDiffer(style(), tile, BlankColumn)) << "tile " << tile;
    }
    EXPECT_TRUE(PicturesDiffer(style(), SlotColumn, BlankColumn));
}

// Each instance is named by its style's letter, so failures read as, for example,
// AllStyles/TileStyle.PipeEndShowsOnASideExactlyWhenLinked/D.
INSTANTIATE_TEST_SUITE_P(AllStyles, TileStyle, testing::Range(0, SheetRows),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(1, Styles()[info.param].letter);
                         });

TEST(TileSheet, StylesAreInSheetOrder) {
    for (int row = 0; row < SheetRows; ++row) EXPECT_EQ(Styles()[row].letter, 'A' + row);
}

TEST(TileSheet, SlotIsSolidBlackWhereTheStylesSaySo) {
    for (char letter : {'A', 'B', 'C', 'D', 'E', 'F', 'J'}) {
        const int style = letter - 'A';
        for (int y = 0; y < SheetPicture; ++y)
            for (int x = 0; x < SheetPicture; ++x)
                ASSERT_EQ(PixelOf(style, SlotColumn, x, y), qRgb(0, 0, 0))
                    << "style " << letter << " at (" << x << ", " << y << ")";
    }
}

// Compares a fresh drawing with the cached one, so any drawing that changes between runs fails
// here.
TEST(TileSheet, DrawingTwiceGivesTheSameSheet) { EXPECT_EQ(DrawTileSheet(), Sheet()); }

TEST(PreviewBoard, ShowsEverySheetColumnAndASolvedNetwork) {
    const auto& board = PreviewBoard();
    std::set<int> shown;
    for (const auto& row : board) shown.insert(row.begin(), row.end());
    for (int column = 0; column < SheetColumns; ++column) EXPECT_TRUE(shown.count(column)) << column;

    const PlayArea area = PreviewPlayArea;
    // Cells outside the play area, and non-tile columns such as slot and blank, count as having no
    // links. A pipe end pointing at one of them therefore fails the check below.
    auto linksAt = [&](int r, int c) {
        const bool inside = r >= area.top && r <= area.bottom && c >= area.left && c <= area.right;
        return inside && board[r][c] < TileColumns ? board[r][c] : 0;
    };
    // Every pipe end in the play area meets one, and none runs out of it.
    for (int r = area.top - 1; r <= area.bottom; ++r)
        for (int c = area.left - 1; c <= area.right; ++c) {
            const int links = linksAt(r, c);
            EXPECT_EQ((links & LinkRight) != 0, (linksAt(r, c + 1) & LinkLeft) != 0) << r << "," << c;
            EXPECT_EQ((links & LinkDown) != 0, (linksAt(r + 1, c) & LinkUp) != 0) << r << "," << c;
        }
    // Every place inside the play area must hold something other than the blank picture.
    for (int r = area.top; r <= area.bottom; ++r)
        for (int c = area.left; c <= area.right; ++c) EXPECT_NE(board[r][c], BlankColumn) << r << "," << c;
}

}  // namespace
}  // namespace flumox::art
