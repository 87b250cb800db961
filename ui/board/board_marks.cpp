/*
 * Holds one kind of mark and a list of cells and paints them over the board: a yellow ring for a
 * hint, red corner brackets for a check, each edged in black. Paint takes the area being
 * repainted, a function from row and column to cell rectangle, and a unit width.
 */
#include "ui/board/board_marks.h"

#include <utility>

namespace flumox {
namespace {

const QColor HintColour(255, 214, 0);   // yellow
const QColor CheckColour(255, 48, 48);  // red

// A ring: black, the colour, black again, from the cell's edge inward.
void PaintRing(QPainter& painter, const QRect& cell, int unit, const QColor& colour) {
    // Four strips along the inner edges of the cell shrunk by `inset`; right and bottom strips add
    // 1 because QRect's right() and bottom() are inclusive.
    const auto band = [&](int inset, int width, const QColor& fill) {
        const QRect outer = cell.adjusted(inset, inset, -inset, -inset);
        painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), fill);
        painter.fillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width), fill);
        painter.fillRect(QRect(outer.left(), outer.top(), width, outer.height()), fill);
        painter.fillRect(QRect(outer.right() - width + 1, outer.top(), width, outer.height()), fill);
    };
    // With unit 2: black from 0 to 2 pixels in, the colour from 2 to 6, black from 6 to 8.
    band(0, unit, Qt::black);
    band(unit, 2 * unit, colour);
    band(3 * unit, unit, Qt::black);
}

// Four corners, each an L a third of the cell long, the colour edged in black.
void PaintCorners(QPainter& painter, const QRect& cell, int unit, const QColor& colour) {
    const int arm = cell.width() / 3;
    const auto corner = [&](int inset, int width, const QColor& fill) {
        const QRect box = cell.adjusted(inset, inset, -inset, -inset);
        const int length = arm - 2 * inset;
        const QPoint corners[] = {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()};
        for (const QPoint at : corners) {
            // Left and top arms start at the box edge, right and bottom ones end at it: with
            // length 13 on a box from 0 to 39, the right arm spans 27 to 39.
            const int x = at.x() == box.left() ? box.left() : box.right() - length + 1;
            const int y = at.y() == box.top() ? box.top() : box.bottom() - length + 1;
            const int xBand = at.x() == box.left() ? box.left() : box.right() - width + 1;
            const int yBand = at.y() == box.top() ? box.top() : box.bottom() - width + 1;
            painter.fillRect(QRect(x, yBand, length, width), fill);
            painter.fillRect(QRect(xBand, y, width, length), fill);
        }
    };
    corner(0, 4 * unit, Qt::black);
    // The coloured L is a unit in and two units shorter than the black one, which is four units
    // thick, so one unit of black shows on every side of the colour.
    corner(unit, 2 * unit, colour);
}

}  // namespace

void BoardMarks::Set(MarkKind kind, std::vector<CursorCell> cells) {
    kind_ = kind;
    cells_ = std::move(cells);
}

void BoardMarks::Paint(QPainter& painter, const QRect& shown, const std::function<QRect(int, int)>& cellRect,
                       int unit) const {
    for (const CursorCell cell : cells_) {
        const QRect rect = cellRect(cell.row, cell.col);
        // Cells outside the repainted area are skipped without drawing.
        if (!rect.intersects(shown)) continue;
        if (kind_ == MarkKind::Hint) PaintRing(painter, rect, unit, HintColour);
        else PaintCorners(painter, rect, unit, CheckColour);
    }
}

}  // namespace flumox
