#include "ui/board/board_picture.h"

#include <cstring>

#include <QFontMetricsF>
#include <QPainter>

#include "game/pixel.h"
#include "ui/board/tile_style.h"

namespace flumox {
namespace {

constexpr double MetresPerInch = 0.0254;

}  // namespace

BoardPicture::BoardPicture(const GameState& game) : game_(game) {}

void BoardPicture::SetSheet(const QImage& sheet) {
    // Opaque 32-bit pixels copy straight into the board image.
    sheet_ = sheet.convertToFormat(QImage::Format_RGB32);
    scaledRows_.clear();
}

void BoardPicture::SetSheetTop(std::int16_t sheetTop) { sheetTop_ = sheetTop; }

void BoardPicture::SetScreen(qreal devicePixelRatio, qreal logicalDpiX, qreal logicalDpiY) {
    devicePixelRatio_ = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    logicalDpiX_ = logicalDpiX > 0 ? logicalDpiX : 96.0;
    logicalDpiY_ = logicalDpiY > 0 ? logicalDpiY : 96.0;
}

bool BoardPicture::IsCurrent() const {
    return !pixels_.isNull() && pixelsCellSize_ == game_.CellSize && pixelsRatio_ == devicePixelRatio_;
}

int BoardPicture::DeviceEdge(int cells) const { return RoundHalfEven(cells * game_.CellSize * devicePixelRatio_); }

QRect BoardPicture::DeviceCellRect(int row, int col) const {
    const int left = DeviceEdge(col);
    const int top = DeviceEdge(row);
    return QRect(left, top, DeviceEdge(col + 1) - left, DeviceEdge(row + 1) - top);
}

QRect BoardPicture::LogicalCellRect(int row, int col) const {
    return QRect(col * game_.CellSize, row * game_.CellSize, game_.CellSize, game_.CellSize);
}

void BoardPicture::EnsureCurrent() {
    if (IsCurrent()) return;
    const int edge = game_.CellSize > 0 ? DeviceEdge(BoardSize) : 0;
    pixels_ = QImage(edge, edge, QImage::Format_RGB32);
    pixels_.fill(Qt::black);
    // Points of the message font become pixels as they would on the screen.
    pixels_.setDotsPerMeterX(qRound(logicalDpiX_ / MetresPerInch));
    pixels_.setDotsPerMeterY(qRound(logicalDpiY_ / MetresPerInch));
    pixelsCellSize_ = game_.CellSize;
    pixelsRatio_ = devicePixelRatio_;
}

const QImage& BoardPicture::ScaledRow(QSize cell) {
    const int sheetRow = SheetRowOf(sheetTop_);
    if (sheetRow != scaledSheetRow_) {
        scaledRows_.clear();
        scaledSheetRow_ = sheetRow;
    }
    for (const ScaledRowEntry& entry : scaledRows_) {
        if (entry.cell == cell) return entry.row;
    }
    // Enlarged by repeating pixels, never smoothed: the pictures keep their edges.
    QImage row(cell.width() * SheetColumns, cell.height(), QImage::Format_RGB32);
    row.fill(Qt::black);
    const bool rowOnSheet = sheet_.width() >= SheetWidth && sheet_.height() >= (sheetRow + 1) * SheetPicture;
    if (rowOnSheet) {
        for (int y = 0; y < cell.height(); ++y) {
            const auto* source = reinterpret_cast<const QRgb*>(sheet_.constScanLine(sheetRow * SheetPicture +
                                                                                    y * SheetPicture / cell.height()));
            auto* target = reinterpret_cast<QRgb*>(row.scanLine(y));
            for (int column = 0; column < SheetColumns; ++column) {
                for (int x = 0; x < cell.width(); ++x) {
                    *target++ = source[column * SheetPicture + x * SheetPicture / cell.width()];
                }
            }
        }
    }
    scaledRows_.push_back({cell, row});
    return scaledRows_.back().row;
}

QRect BoardPicture::PaintPicture(int sheetColumn, int row, int col) {
    const QRect target = DeviceCellRect(row, col);
    const QImage& source = ScaledRow(target.size());
    const int bytes = target.width() * static_cast<int>(sizeof(QRgb));
    for (int y = 0; y < target.height(); ++y) {
        const uchar* from = source.constScanLine(y) + sheetColumn * bytes;
        uchar* to = pixels_.scanLine(target.top() + y) + target.left() * static_cast<int>(sizeof(QRgb));
        std::memcpy(to, from, static_cast<std::size_t>(bytes));
    }
    return LogicalCellRect(row, col);
}

QRect BoardPicture::DrawBoard() {
    EnsureCurrent();
    if (pixels_.isNull()) return {};
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) {
            PaintPicture(SheetColumnOf(game_.Board[row][col]), row, col);
        }
    }
    DrawMessage();
    return QRect(0, 0, BoardSize * game_.CellSize, BoardSize * game_.CellSize);
}

QRect BoardPicture::DrawCell(std::int16_t row, std::int16_t col) {
    if (!IsOnBoard(row, col)) return {};
    if (!IsCurrent()) return DrawBoard();  // a resize since the last draw: the rest is stale too
    return PaintPicture(SheetColumnOf(game_.Board[row][col]), row, col);
}

QRect BoardPicture::DrawTileAt(CellCode tile, std::int16_t row, std::int16_t col) {
    if (!IsOnBoard(row, col)) return {};
    QRect changed;
    if (!IsCurrent()) changed = DrawBoard();
    return changed | PaintPicture(SheetColumnOf(tile), row, col);
}

BoardPicture::Message BoardPicture::MessagePlacement() const {
    if (!IsResult(game_.Remain)) return {};
    Message message;
    message.text = game_.Remain == ResultClear ? QStringLiteral("CLEAR!!") : QStringLiteral("Perfect!!");
    const QFontMetricsF metrics(messageFont_, pixels_.isNull() ? nullptr : &pixels_);
    const int viewWidth = BoardSize * game_.CellSize;
    message.left = RoundHalfEven(viewWidth - metrics.horizontalAdvance(message.text)) / 2;
    message.top = (game_.AreaTop - 3) * game_.CellSize;
    return message;
}

void BoardPicture::DrawMessage() {
    const Message message = MessagePlacement();
    if (message.text.isEmpty()) return;
    QPainter painter(&pixels_);
    painter.scale(devicePixelRatio_, devicePixelRatio_);
    painter.setFont(messageFont_);
    painter.setPen(messageColor_);
    const QFontMetricsF metrics(messageFont_, &pixels_);
    painter.drawText(QPointF(message.left, message.top + metrics.ascent()), message.text);
}

}  // namespace flumox
