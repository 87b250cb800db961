#pragma once

#include <cstdint>
#include <vector>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include "game/game_state.h"

namespace flumox {

// The board as an off-screen image: the three drawing operations of the rules
// paint into it at once, and the board view shows it. Kept in device pixels,
// so the board stays sharp on a high-density screen while CellSize stays in
// logical pixels. Each operation returns the logical rectangle it changed.
class BoardPicture {
public:
    explicit BoardPicture(const GameState& game);

    void SetSheet(const QImage& sheet);
    const QImage& Sheet() const { return sheet_; }

    // The style's row in the sheet, in sheet pixels (style index x 20).
    void SetSheetTop(std::int16_t sheetTop);
    std::int16_t SheetTop() const { return sheetTop_; }

    void SetMessageFont(const QFont& font) { messageFont_ = font; }
    const QFont& MessageFont() const { return messageFont_; }
    void SetMessageColor(const QColor& color) { messageColor_ = color; }
    const QColor& MessageColor() const { return messageColor_; }

    // The screen the board is shown on: device pixels per logical pixel, and
    // the logical dots per inch that turn the message's points into pixels.
    void SetScreen(qreal devicePixelRatio, qreal logicalDpiX, qreal logicalDpiY);
    qreal DevicePixelRatio() const { return devicePixelRatio_; }

    QRect DrawBoard();
    QRect DrawCell(std::int16_t row, std::int16_t col);
    QRect DrawTileAt(CellCode tile, std::int16_t row, std::int16_t col);

    // True when the image was drawn for the current CellSize and screen.
    bool IsCurrent() const;
    const QImage& Pixels() const { return pixels_; }

    // Where the message goes on the board, in logical pixels: its text, left
    // and top; an empty text while no result is on show.
    struct Message {
        QString text;
        int left = 0;
        int top = 0;
    };
    Message MessagePlacement() const;

private:
    int DeviceEdge(int cells) const;
    QRect DeviceCellRect(int row, int col) const;
    QRect LogicalCellRect(int row, int col) const;
    QRect PaintPicture(int sheetColumn, int row, int col);
    const QImage& ScaledRow(QSize cell);
    void EnsureCurrent();
    void DrawMessage();

    const GameState& game_;
    QImage sheet_;
    std::int16_t sheetTop_ = 0;
    QFont messageFont_;
    QColor messageColor_{Qt::white};
    qreal devicePixelRatio_ = 1.0;
    qreal logicalDpiX_ = 96.0;
    qreal logicalDpiY_ = 96.0;

    QImage pixels_;
    std::int16_t pixelsCellSize_ = 0;
    qreal pixelsRatio_ = 0.0;

    // The style's row enlarged to the cell size, so that drawing a cell is a
    // copy. At a fractional device pixel ratio cells differ by a pixel, so
    // there can be a few sizes at once.
    struct ScaledRowEntry {
        QSize cell;
        QImage row;
    };
    std::vector<ScaledRowEntry> scaledRows_;
    int scaledSheetRow_ = -1;
};

}  // namespace flumox
