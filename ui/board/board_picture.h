#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include "game/game_state.h"

namespace flumox {

// The board as it was last drawn: the three drawing operations of the rules
// record at once what each cell shows (a picture of the sheet, and whether the
// result message still lies over it), and the board view paints from that
// record whatever the screen asks for. Painted in device pixels, so the board
// stays sharp on a high-density screen while CellSize stays in logical pixels.
// Each operation returns the logical rectangle it changed.
//
// A record rather than an image of the whole board: the window's own backing
// store holds the pixels already, and a second copy of them would cost a
// megabyte and its drawing at every start.
class BoardPicture {
public:
    explicit BoardPicture(const GameState& game);

    // Where the tile sheet comes from. Only the rows of the styles in use are
    // kept; the sheet is read again when another style's row is first needed.
    void SetSheetSource(std::function<QImage()> readSheet);
    // The whole sheet, read on first use.
    const QImage& Sheet() const;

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

    // True when the board was drawn for the current CellSize and screen.
    bool IsCurrent() const;
    // Paints the part `logical` of the board (in logical board pixels) with
    // the board's top-left corner at `origin`, exactly as last drawn.
    void Paint(QPainter& painter, const QRect& logical, QPoint origin) const;
    // The whole board as last drawn, in device pixels.
    QImage Pixels() const;

    // Where the message goes on the board, in logical pixels: its text, left
    // and top; an empty text while no result is on show.
    struct Message {
        QString text;
        int left = 0;
        int top = 0;
    };
    Message MessagePlacement() const;

private:
    // What a cell shows: a picture of the sheet (its row and column), or
    // nothing yet (black); and whether the message drawn over the board last
    // still lies over it, not drawn over since.
    struct ShownCell {
        std::int8_t sheetRow = -1;
        std::int8_t column = 0;
        bool underMessage = false;
    };
    // The message as the last DrawBoard drew it.
    struct DrawnMessage {
        Message placement;
        QFont font;
        QColor color;
    };

    int DeviceEdge(int cells) const;
    QRect DeviceCellRect(int row, int col) const;
    QRect LogicalCellRect(int row, int col) const;
    QRect Record(int sheetColumn, int row, int col);
    void EnsureCurrent();
    const QImage& SheetRow(int sheetRow) const;
    const QImage& ScaledRow(int sheetRow, QSize cell) const;
    QImage NewDeviceImage(QSize size) const;
    // Renders the device pixels `area` of the board into `target`, whose
    // top-left pixel is the area's top-left.
    void Render(QImage& target, const QRect& area) const;
    void RenderMessage(QImage& target, const QRect& area) const;

    const GameState& game_;
    std::function<QImage()> readSheet_;
    mutable QImage sheet_;
    std::int16_t sheetTop_ = 0;
    QFont messageFont_;
    QColor messageColor_{Qt::white};
    qreal devicePixelRatio_ = 1.0;
    qreal logicalDpiX_ = 96.0;
    qreal logicalDpiY_ = 96.0;

    ShownCell shown_[BoardSize][BoardSize];
    DrawnMessage message_;
    std::int16_t drawnCellSize_ = 0;
    qreal drawnRatio_ = 0.0;

    // A style's row enlarged to a cell size, so that drawing a cell is a
    // copy. At a fractional device pixel ratio cells differ by a pixel, and
    // a resize or a change of style brings new ones; the few last are kept.
    struct ScaledRowEntry {
        int sheetRow;
        QSize cell;
        QImage row;
    };
    mutable std::vector<ScaledRowEntry> scaledRows_;
    // Rows of the sheet as read, a style each (null when the sheet has no such row).
    struct SheetRowEntry {
        int sheetRow;
        QImage row;
    };
    mutable std::vector<SheetRowEntry> sheetRows_;
};

}  // namespace flumox
