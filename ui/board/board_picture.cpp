/*
 * Keeps a record of what each board cell shows, and renders device pixels from that record only
 * when asked. DrawBoard, DrawCell and DrawTileAt fill `shown_` and `message_` and return the
 * logical rectangle they changed; Paint and Pixels turn the record into pixels through Render.
 * Render copies each cell from a cached style row enlarged to that cell's device size, then lays
 * the message over the cells still under it. A change of CellSize or device pixel ratio makes the
 * record stale, and the next draw starts again from black.
 */
#include "ui/board/board_picture.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <QFontMetricsF>
#include <QPainter>
#include <QRegion>

#include "game/pixel.h"
#include "ui/board/tile_style.h"

namespace flumox {
namespace {

// Turns dots per inch into the dots per metre that QImage stores: 96 dpi gives about 3780.
constexpr double MetresPerInch = 0.0254;
constexpr QRgb Black = 0xff000000;

// Enough for a resize step and a change of style without enlarging a row anew.
constexpr std::size_t KeptScaledRows = 4;
// The style shown and the one before it.
constexpr std::size_t KeptSheetRows = 2;

// The screen's pixels are rendered a band of this many logical rows at a
// time: a small image, used and given back at once.
constexpr int BandRows = 32;

}  // namespace

BoardPicture::BoardPicture(const GameState& game) : game_(game) {}

void BoardPicture::SetSheetSource(std::function<QImage()> readSheet) {
    // The cached sheet and both row caches came from the old source, so they are dropped with it.
    readSheet_ = std::move(readSheet);
    sheet_ = QImage();
    sheetRows_.clear();
    scaledRows_.clear();
}

// Opaque 32-bit pixels copy straight into the board's pixels.
const QImage& BoardPicture::Sheet() const {
    // RGB32 lets ScaledRow read each scan line as plain QRgb values.
    if (sheet_.isNull() && readSheet_) sheet_ = readSheet_().convertToFormat(QImage::Format_RGB32);
    return sheet_;
}

// A style draws from its one row: the whole sheet, ten times as large, is
// read for the row and let go again.
const QImage& BoardPicture::SheetRow(int sheetRow) const {
    for (const SheetRowEntry& entry : sheetRows_) {
        if (entry.sheetRow == sheetRow) return entry.row;
    }
    // A sheet that was already loaded is kept; one loaded only for this row is let go once the row
    // is copied.
    const bool keepSheet = !sheet_.isNull();
    const QImage& sheet = Sheet();
    QImage row;
    // A sheet too small for the row leaves it null, and ScaledRow then paints that style black.
    if (sheet.width() >= SheetWidth && sheet.height() >= (sheetRow + 1) * SheetPicture)
        row = sheet.copy(0, sheetRow * SheetPicture, SheetWidth, SheetPicture);
    if (!keepSheet) sheet_ = QImage();
    // At most two rows are kept; the oldest is dropped first.
    if (sheetRows_.size() >= KeptSheetRows) sheetRows_.erase(sheetRows_.begin());
    sheetRows_.push_back({sheetRow, row});
    return sheetRows_.back().row;
}

void BoardPicture::SetSheetTop(std::int16_t sheetTop) { sheetTop_ = sheetTop; }

void BoardPicture::SetScreen(qreal devicePixelRatio, qreal logicalDpiX, qreal logicalDpiY) {
    // A zero or negative value from the screen falls back to a ratio of 1 and 96 dpi.
    devicePixelRatio_ = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    logicalDpiX_ = logicalDpiX > 0 ? logicalDpiX : 96.0;
    logicalDpiY_ = logicalDpiY > 0 ? logicalDpiY : 96.0;
}

bool BoardPicture::IsCurrent() const {
    // drawnCellSize_ starts at 0, so nothing counts as current before the first draw.
    return drawnCellSize_ > 0 && drawnCellSize_ == game_.CellSize && drawnRatio_ == devicePixelRatio_;
}

// Each cell edge is rounded from its own board position. Neighbours therefore share an edge, with
// no gap and no overlap, although their widths can differ: with CellSize 30 at ratio 1.25, two
// cells end at 75 and are 37 and 38 pixels wide.
int BoardPicture::DeviceEdge(int cells) const { return RoundHalfEven(cells * game_.CellSize * devicePixelRatio_); }

QRect BoardPicture::DeviceCellRect(int row, int col) const {
    const int left = DeviceEdge(col);
    const int top = DeviceEdge(row);
    return QRect(left, top, DeviceEdge(col + 1) - left, DeviceEdge(row + 1) - top);
}

QRect BoardPicture::LogicalCellRect(int row, int col) const {
    return QRect(col * game_.CellSize, row * game_.CellSize, game_.CellSize, game_.CellSize);
}

// Drawn for another cell size or screen, the board is black until drawn again.
void BoardPicture::EnsureCurrent() {
    // A stale record turns every cell black and drops the message, then takes the current size and
    // ratio as its own.
    if (IsCurrent()) return;
    for (auto& row : shown_) std::fill(std::begin(row), std::end(row), ShownCell{});
    message_ = {};
    drawnCellSize_ = game_.CellSize;
    drawnRatio_ = devicePixelRatio_;
}

QRect BoardPicture::Record(int sheetColumn, int row, int col) {
    // The style is fixed at drawing time, so a later SetSheetTop changes only cells drawn after
    // it. A cell drawn here is no longer under the message.
    shown_[row][col] = {static_cast<std::int8_t>(SheetRowOf(sheetTop_)), static_cast<std::int8_t>(sheetColumn), false};
    return LogicalCellRect(row, col);
}

QRect BoardPicture::DrawBoard() {
    EnsureCurrent();
    // With a zero CellSize, drawnCellSize_ stays 0, so the board stays stale and nothing is
    // painted.
    if (game_.CellSize <= 0) return {};
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) Record(SheetColumnOf(game_.Board[row][col]), row, col);
    }
    // Placement, font and colour are frozen here; later font or colour changes show only after the
    // next DrawBoard.
    message_ = {MessagePlacement(), messageFont_, messageColor_};
    const bool messageShown = !message_.placement.text.isEmpty();
    for (auto& row : shown_)
        for (ShownCell& cell : row) cell.underMessage = messageShown;
    return QRect(0, 0, BoardSize * game_.CellSize, BoardSize * game_.CellSize);
}

QRect BoardPicture::DrawCell(std::int16_t row, std::int16_t col) {
    if (!IsOnBoard(row, col)) return {};
    // DrawBoard reads every cell from game_.Board, this one included.
    if (!IsCurrent()) return DrawBoard();  // a resize since the last draw: the rest is stale too
    return Record(SheetColumnOf(game_.Board[row][col]), row, col);
}

QRect BoardPicture::DrawTileAt(CellCode tile, std::int16_t row, std::int16_t col) {
    if (!IsOnBoard(row, col)) return {};
    QRect changed;
    if (!IsCurrent()) changed = DrawBoard();
    // The tile passed in is recorded instead of the board's content, and after a full redraw the
    // two changed rectangles are joined.
    return changed | Record(SheetColumnOf(tile), row, col);
}

// Points of the message font become pixels as they would on the screen.
QImage BoardPicture::NewDeviceImage(QSize size) const {
    QImage image(size, QImage::Format_RGB32);
    // Metrics and painters on this image then turn points into pixels at the screen's logical dpi.
    image.setDotsPerMeterX(qRound(logicalDpiX_ / MetresPerInch));
    image.setDotsPerMeterY(qRound(logicalDpiY_ / MetresPerInch));
    return image;
}

BoardPicture::Message BoardPicture::MessagePlacement() const {
    if (!IsResult(game_.Remain)) return {};
    Message message;
    message.text = game_.Remain == ResultClear ? QStringLiteral("CLEAR!!") : QStringLiteral("Perfect!!");
    const QImage device = NewDeviceImage(QSize(1, 1));
    const QFontMetricsF metrics(messageFont_, &device);
    const int viewWidth = BoardSize * game_.CellSize;
    // The text is centred with its left edge rounded: a view width of 300 and an advance of 101.4
    // give round(198.6) / 2 = 99.
    message.left = RoundHalfEven(viewWidth - metrics.horizontalAdvance(message.text)) / 2;
    // The message's top lies three cells above the play area.
    message.top = (game_.AreaTop - 3) * game_.CellSize;
    return message;
}

const QImage& BoardPicture::ScaledRow(int sheetRow, QSize cell) const {
    for (const ScaledRowEntry& entry : scaledRows_) {
        if (entry.sheetRow == sheetRow && entry.cell == cell) return entry.row;
    }
    // Enlarged by repeating pixels, never smoothed: the pictures keep their edges.
    QImage row(cell.width() * SheetColumns, cell.height(), QImage::Format_RGB32);
    row.fill(Qt::black);
    const QImage& pictures = SheetRow(sheetRow);
    if (!pictures.isNull()) {
        for (int y = 0; y < cell.height(); ++y) {
            const auto* source =
                reinterpret_cast<const QRgb*>(pictures.constScanLine(y * SheetPicture / cell.height()));
            auto* target = reinterpret_cast<QRgb*>(row.scanLine(y));
            for (int column = 0; column < SheetColumns; ++column) {
                for (int x = 0; x < cell.width(); ++x) {
                    *target++ = source[column * SheetPicture + x * SheetPicture / cell.width()];
                }
            }
        }
    }
    // Up to four rows are kept; the oldest is dropped first.
    if (scaledRows_.size() >= KeptScaledRows) scaledRows_.erase(scaledRows_.begin());
    scaledRows_.push_back({sheetRow, cell, row});
    return scaledRows_.back().row;
}

void BoardPicture::Render(QImage& target, const QRect& area) const {
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) {
            const QRect cell = DeviceCellRect(row, col);
            const QRect part = cell & area;
            if (part.isEmpty()) continue;
            const ShownCell& shown = shown_[row][col];
            // Cells that differ in size by a pixel each need their own scaled row; a sheetRow of
            // -1 means black.
            const QImage* source = shown.sheetRow < 0 ? nullptr : &ScaledRow(shown.sheetRow, cell.size());
            for (int y = part.top(); y <= part.bottom(); ++y) {
                // The target's rows and columns are counted from area's top-left.
                auto* to = reinterpret_cast<QRgb*>(target.scanLine(y - area.top())) + (part.left() - area.left());
                if (!source) {
                    std::fill(to, to + part.width(), Black);
                    continue;
                }
                const auto* from = reinterpret_cast<const QRgb*>(source->constScanLine(y - cell.top())) +
                                   shown.column * cell.width() + (part.left() - cell.left());
                std::memcpy(to, from, static_cast<std::size_t>(part.width()) * sizeof(QRgb));
            }
        }
    }
    // The message goes over the tiles, so it is rendered after them.
    RenderMessage(target, area);
}

// The message as the last DrawBoard drew it over the whole board, except on
// the cells drawn over since.
void BoardPicture::RenderMessage(QImage& target, const QRect& area) const {
    if (message_.placement.text.isEmpty()) return;
    QRegion under;
    bool drawnOver = false;
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) {
            const QRect cell = DeviceCellRect(row, col);
            // Only cells that meet the area can add to the clip.
            if (!cell.intersects(area)) continue;
            if (shown_[row][col].underMessage) {
                under += cell.translated(-area.topLeft());
            } else {
                drawnOver = true;
            }
        }
    }
    if (under.isEmpty()) return;
    QPainter painter(&target);
    // When no cell in the area was drawn over, the whole message shows and no clip is needed.
    if (drawnOver) painter.setClipRegion(under);
    painter.translate(-area.topLeft());
    // The painter then works in logical pixels, the units of the placement.
    painter.scale(devicePixelRatio_, devicePixelRatio_);
    painter.setFont(message_.font);
    painter.setPen(message_.color);
    // Measured on the target, the ascent uses the same dpi as the placement's width in
    // MessagePlacement did.
    const QFontMetricsF metrics(message_.font, &target);
    painter.drawText(QPointF(message_.placement.left, message_.placement.top + metrics.ascent()),
                     message_.placement.text);
}

void BoardPicture::Paint(QPainter& painter, const QRect& logical, QPoint origin) const {
    const int edge = DeviceEdge(BoardSize);
    // The edge is 0 while CellSize is 0, and nothing is painted.
    if (edge <= 0) return;
    const QRect board(0, 0, edge, edge);
    const qreal ratio = devicePixelRatio_;
    for (int top = logical.top(); top <= logical.bottom(); top += BandRows) {
        // The last band may be shorter: 70 logical rows paint as 32, 32 and 6.
        const QRect band(logical.left(), top, logical.width(), std::min(BandRows, logical.bottom() - top + 1));
        const QRectF source(band.left() * ratio, band.top() * ratio, band.width() * ratio, band.height() * ratio);
        // toAlignedRect widens fractional edges to whole pixels; at ratio 1.5, logical rows 32 to
        // 63 cover device rows 48 to 95.
        const QRect area = source.toAlignedRect() & board;
        if (area.isEmpty()) continue;
        QImage pixels = NewDeviceImage(area.size());
        Render(pixels, area);
        // Shifted into the image's coordinates, the exact fractional source maps onto the logical
        // band at origin.
        painter.drawImage(QRectF(band.translated(origin)), pixels, source.translated(-area.topLeft()));
    }
}

QImage BoardPicture::Pixels() const {
    const int edge = DeviceEdge(BoardSize);
    // Before the first draw, or at a zero CellSize, the result is a null image.
    if (edge <= 0 || drawnCellSize_ <= 0) return {};
    QImage pixels = NewDeviceImage(QSize(edge, edge));
    Render(pixels, QRect(0, 0, edge, edge));
    return pixels;
}

}  // namespace flumox
