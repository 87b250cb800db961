#pragma once

#include <functional>
#include <vector>

#include <QPainter>
#include <QRect>

#include "game/cursor.h"

namespace flumox {

// What a hint or a check points at on the board, drawn over the tiles only
// while asked for: a hint rings the tile and the cell it goes to, a check
// marks the corners of each tile whose pipes fail. Each keeps a black edge,
// so that it stands out on every tile style, and the two differ in shape,
// not in colour alone.
enum class MarkKind { Hint, Check };

class BoardMarks {
public:
    void Set(MarkKind kind, std::vector<CursorCell> cells);
    void Clear() { cells_.clear(); }
    bool IsEmpty() const { return cells_.empty(); }
    MarkKind Kind() const { return kind_; }
    const std::vector<CursorCell>& Cells() const { return cells_; }

    // Paints the marks that meet `shown`; `cellRect` gives a cell's place,
    // `unit` the width of one band (it grows with the cell).
    void Paint(QPainter& painter, const QRect& shown, const std::function<QRect(int row, int col)>& cellRect,
               int unit) const;

private:
    MarkKind kind_ = MarkKind::Hint;
    std::vector<CursorCell> cells_;
};

}  // namespace flumox
