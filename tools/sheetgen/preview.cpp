/*
 * Builds enlarged views of the tile sheet to be judged by eye. Blit copies one sheet picture
 * enlarged by pixel repetition, and DrawLetter stamps a style's glyph from the 5 x 7 Letters
 * table. DrawSheetPreview puts every style row beside its letter. DrawBoardsPreview draws the
 * fixed PreviewBoard once per requested style and wraps after perLine boards. All reads and writes
 * are single-pixel QImage calls, so Qt does no scaling.
 */
#include "preview.h"

#include <array>

#include "pixel_art.h"
#include "sheet_art.h"

namespace flumox::art {

namespace {

// Enlargement used by the whole-sheet preview; its glyphs use the same factor.
constexpr int SheetScale = 4;
constexpr int Gap = 2;
constexpr int Margin = 16;
const QRgb Background = Rgb(40, 40, 44);
const QRgb LetterColour = Rgb(230, 230, 230);

// Style letters in a 5 x 7 pixel font, one string per row of the glyph.
constexpr std::array<std::array<const char*, 7>, SheetRows> Letters = {{
    {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},
    {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."},
    {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."},
    {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."},
    {"#####", "#....", "#....", "####.", "#....", "#....", "#####"},
    {"#####", "#....", "#....", "####.", "#....", "#....", "#...."},
    {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"},
    {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},
    {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."},
}};

// Each '#' becomes a scale x scale block, so a glyph covers 5 * scale by 7 * scale pixels. `style`
// indexes Letters and must lie below SheetRows.
void DrawLetter(QImage& image, int style, int left, int top, int scale) {
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
            if (Letters[style][row][col] == '#')
                for (int y = 0; y < scale; ++y)
                    for (int x = 0; x < scale; ++x)
                        image.setPixel(left + col * scale + x, top + row * scale + y, LetterColour);
}

// Copies a picture of the sheet enlarged by repeating pixels, as the board does.
void Blit(QImage& target, const QImage& sheet, int column, int style, int left, int top, int scale) {
    // Integer division maps each target pixel back to its source: at scale 4, targets 0..3 all
    // read source pixel 0. Sheet columns are tiles and sheet rows are styles.
    for (int y = 0; y < SheetPicture * scale; ++y)
        for (int x = 0; x < SheetPicture * scale; ++x)
            target.setPixel(left + x, top + y,
                            sheet.pixel(column * SheetPicture + x / scale, style * SheetPicture + y / scale));
}

}  // namespace

// Built once, on first call. Apart from B and S, each entry is a sheet column, which is also the
// tile's link code.
const std::vector<std::vector<int>>& PreviewBoard() {
    constexpr int B = BlankColumn;
    constexpr int S = SlotColumn;
    static const std::vector<std::vector<int>> board = {
        {B, B, B, B, B, B, B, B},    {B, B, 1, 5, 6, 2, B, B},  {B, B, 3, 7, 13, 14, B, 0},
        {B, B, 11, 15, 4, 10, B, B}, {5, B, 9, 12, S, 8, B, B}, {B, B, B, B, B, B, B, B},
    };
    return board;
}

QImage DrawSheetPreview(const QImage& sheet) {
    const int cell = SheetPicture * SheetScale;
    // Glyph width (5 at scale 4) plus a margin before the pictures.
    const int letterSpace = 5 * 4 + Margin;
    // The gap goes only between pictures, hence the single -Gap after the last one.
    QImage image(Margin + letterSpace + SheetColumns * (cell + Gap) - Gap + Margin,
                 Margin + SheetRows * (cell + Gap) - Gap + Margin, QImage::Format_RGB32);
    image.fill(Background);
    for (int style = 0; style < SheetRows; ++style) {
        const int top = Margin + style * (cell + Gap);
        // Centres the 28-pixel-tall glyph (7 rows at scale 4) vertically in its row.
        DrawLetter(image, style, Margin, top + (cell - 28) / 2, 4);
        for (int column = 0; column < SheetColumns; ++column)
            Blit(image, sheet, column, style, Margin + letterSpace + column * (cell + Gap), top, SheetScale);
    }
    return image;
}

QImage DrawBoardsPreview(const QImage& sheet, const std::vector<int>& styles, int scale, int perLine) {
    const auto& board = PreviewBoard();
    // Width is taken from the first row; every row of the layout has the same length.
    const int boardWidth = static_cast<int>(board[0].size()) * SheetPicture * scale;
    const int boardHeight = static_cast<int>(board.size()) * SheetPicture * scale;
    // Glyph height at scale 3, plus space before the board.
    const int letterHeight = 7 * 3 + 8;
    const int count = static_cast<int>(styles.size());
    // A single short line is only as wide as its boards. perLine must be at least 1, since it
    // divides. For example, 5 styles with perLine 3 give 3 columns and 2 lines. An empty list
    // yields a Margin x Margin image.
    const int columns = std::min(perLine, count);
    const int lines = (count + perLine - 1) / perLine;
    QImage image(Margin + columns * (boardWidth + Margin), Margin + lines * (letterHeight + boardHeight + Margin),
                 QImage::Format_RGB32);
    image.fill(Background);
    for (int i = 0; i < count; ++i) {
        // Boards fill left to right, then wrap onto the next line.
        const int left = Margin + (i % perLine) * (boardWidth + Margin);
        const int top = Margin + (i / perLine) * (letterHeight + boardHeight + Margin);
        DrawLetter(image, styles[i], left, top, 3);
        for (int row = 0; row < static_cast<int>(board.size()); ++row)
            for (int col = 0; col < static_cast<int>(board[row].size()); ++col)
                Blit(image, sheet, board[row][col], styles[i], left + col * SheetPicture * scale,
                     top + letterHeight + row * SheetPicture * scale, scale);
    }
    return image;
}

}  // namespace flumox::art
