/*
 * Lists the tile styles in sheet-row order, each with its letter, its drawing function and the
 * first and last pixel of its join band, and paints the whole sheet from them. DrawTileSheet walks
 * every row and column, gives each style's function a Cell for that picture, and lets it draw the
 * column's tile, slot or blank picture. The tests use Styles() to name the styles, to check that
 * letters run A, B, C… down the rows, and to know which side pixels must match across a join.
 */
#include "pixel_art.h"
#include "sheet_art.h"
#include "styles.h"

namespace flumox::art {

const std::array<StyleArt, SheetRows>& Styles() {
    // The two numbers are the join band: the first and last pixel along a side where a pipe end
    // may show, e.g. 9 to 11 for I, whose two-pixel groove is followed by a one-pixel lit wall.
    static const std::array<StyleArt, SheetRows> styles = {{
        {'A', DrawChromeStyle, 7, 13},
        {'B', DrawGoldStyle, 8, 12},
        {'C', DrawWoodPanelStyle, 8, 12},
        {'D', DrawGroovedWireStyle, 6, 13},
        {'E', DrawGreenBlockStyle, 8, 12},
        {'F', DrawEmbossedStyle, 7, 13},
        {'G', DrawTealStyle, 7, 13},
        {'H', DrawMarbleStyle, 7, 13},
        {'I', DrawTerracottaStyle, 9, 11},
        {'J', DrawBrassStyle, 7, 13},
    }};
    return styles;
}

QImage DrawTileSheet() {
    QImage sheet(SheetWidth, SheetHeight, QImage::Format_RGB32);
    // Filling with black first means any pixel a style leaves unset stays black, which is what the
    // slot pictures of several styles also use.
    sheet.fill(Qt::black);
    for (int row = 0; row < SheetRows; ++row)
        for (int column = 0; column < SheetColumns; ++column) {
            // Each cell is a view onto the shared sheet, so the styles draw straight into the
            // returned image.
            Cell cell(sheet, column, row);
            Styles()[row].draw(cell, column);
        }
    return sheet;
}

}  // namespace flumox::art
