#pragma once

// Enlarged views of the sheet for judging the artwork by eye.

#include <QImage>
#include <vector>

namespace flumox::art {

// The sheet enlarged four times, a grid between the pictures and the style
// letters down the left.
QImage DrawSheetPreview(const QImage& sheet);

// A small solved board per chosen style (sheet rows), each enlarged `scale`
// times by repeating pixels, side by side in rows of `perLine`.
QImage DrawBoardsPreview(const QImage& sheet, const std::vector<int>& styles, int scale, int perLine);

// The preview board: sheet columns, one row of the board per inner vector.
// Inside the play area every pipe end meets another; all sixteen tiles appear,
// the ones that do not belong to the network lying outside.
const std::vector<std::vector<int>>& PreviewBoard();

struct PlayArea {
    int top;
    int left;
    int bottom;
    int right;
};
inline constexpr PlayArea PreviewPlayArea{1, 2, 4, 5};

}  // namespace flumox::art
