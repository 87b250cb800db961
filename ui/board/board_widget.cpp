#include "ui/board/board_widget.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include "ui/board/announcer.h"
#include "ui/board/art_loading.h"
#include "ui/board/board_accessible.h"
#include "ui/board/board_status.h"
#include "ui/board/tile_style.h"
#include "ui/panel/focus_colors.h"
#include "ui/shared/key_table.h"

namespace flumox {
namespace {

// The direction of each key of the cursor's row in the key table.
struct CursorKey {
    Qt::Key key;
    CursorMove move;
};

constexpr CursorKey CursorKeys[] = {
    {Qt::Key_Left, CursorMove::Left}, {Qt::Key_Right, CursorMove::Right},   {Qt::Key_Up, CursorMove::Up},
    {Qt::Key_Down, CursorMove::Down}, {Qt::Key_Home, CursorMove::RowStart}, {Qt::Key_End, CursorMove::RowEnd},
};

std::optional<CursorMove> CursorMoveFor(Qt::Key key) {
    for (const CursorKey& entry : CursorKeys)
        if (entry.key == key) return entry.move;
    return std::nullopt;
}

// The toolkit asks every installed factory for each object; once is enough.
void InstallAccessibleFactories() {
    static const bool installed = [] {
        QAccessible::installFactory(&BoardAccessibleFactory);
        QAccessible::installFactory(&AnnouncerAccessibleFactory);
        return true;
    }();
    (void)installed;
}

// The cursor's frame at CellSize 20: two pixels of the window's text colour
// outside two of its base colour (black and white where those two are not
// 9:1 apart, CursorColors), so that on every tile style, light or dark, a
// band of at least two pixels differs from the tile by 3:1 or more; it grows
// with the cell.
constexpr int FrameBlack = 2;
constexpr int FrameWhite = 2;
constexpr int FrameCellSize = 20;

void FillRing(QPainter& painter, const QRect& outer, int width, const QColor& color) {
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), color);
    painter.fillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width), color);
    painter.fillRect(QRect(outer.left(), outer.top() + width, width, outer.height() - 2 * width), color);
    painter.fillRect(QRect(outer.right() - width + 1, outer.top() + width, width, outer.height() - 2 * width), color);
}

constexpr qreal FirstMessagePoints = 20.25;

// Long enough to find both cells of a hint on a full board.
constexpr int MarksShownMs = 5000;

}  // namespace

BoardWidget::BoardWidget(const GameState& game, const QString& messageFamily, QWidget* parent)
    : QFrame(parent), game_(game), picture_(game) {
    InstallAccessibleFactories();
    setObjectName(QStringLiteral("Pict"));
    setAccessibleName(tr("Board"));
    picture_.SetSheetSource(&LoadTileSheet);
    QFont messageFont(messageFamily);
    messageFont.setPointSizeF(FirstMessagePoints);
    messageFont.setBold(true);
    picture_.SetMessageFont(messageFont);
    picture_.SetMessageColor(Qt::white);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Qt::black);
    colors.setColor(QPalette::WindowText, Qt::white);
    setPalette(colors);
    setAutoFillBackground(true);
    // A tile left carried after a refused release follows the pointer with no button held.
    setMouseTracking(true);
    // By Tab only: a click must not take the focus, so Enter stays START for mouse players.
    setFocusPolicy(Qt::TabFocus);
    marksShown_.setSingleShot(true);
    marksShown_.setInterval(MarksShownMs);
    connect(&marksShown_, &QTimer::timeout, this, &BoardWidget::ClearMarks);
}

void BoardWidget::FollowScreen() { picture_.SetScreen(devicePixelRatioF(), logicalDpiX(), logicalDpiY()); }

void BoardWidget::Show(const QRect& changed) {
    if (!changed.isEmpty()) update(changed.translated(contentsRect().topLeft()));
}

void BoardWidget::DrawBoard() {
    ClearMarks();
    FollowScreen();
    Show(picture_.DrawBoard());
}

void BoardWidget::DrawCell(std::int16_t row, std::int16_t col) { Show(picture_.DrawCell(row, col)); }

void BoardWidget::DrawTileAt(CellCode tile, std::int16_t row, std::int16_t col) {
    Show(picture_.DrawTileAt(tile, row, col));
}

void BoardWidget::ApplyStyle(int index) {
    picture_.SetSheetTop(static_cast<std::int16_t>(index * SheetPicture));
    QFont font = picture_.MessageFont();
    font.setFamily(MessageFontFamilyInstalled(index));
    picture_.SetMessageFont(font);
    const Rgb color = StyleAt(index).messageColor;
    picture_.SetMessageColor(QColor(color.red, color.green, color.blue));
    DrawBoard();
}

void BoardWidget::FollowCellSize(std::int16_t cellSize) {
    QFont font = picture_.MessageFont();
    font.setPointSize(cellSize);
    picture_.SetMessageFont(font);
}

// Only the cells that changed are drawn again, as a drag draws them, so that
// stepping through the history stays quick; the whole board when a result
// message comes or goes, since it lies across many cells.
void BoardWidget::RedrawChanged(const GameState& before) {
    ClearMarks();
    if (IsResult(before.Remain) || IsResult(game_.Remain)) {
        DrawBoard();
        return;
    }
    for (std::int16_t row = 0; row < BoardSize; ++row)
        for (std::int16_t col = 0; col < BoardSize; ++col)
            if (before.Board[row][col] != game_.Board[row][col]) DrawCell(row, col);
    // A tile carried until now was shown on a cell that may not have changed.
    if (before.Dragging) DrawCell(before.DragRow, before.DragCol);
}

void BoardWidget::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);  // the border
    if (devicePixelRatioF() != picture_.DevicePixelRatio() || !picture_.IsCurrent()) {
        // Moved to a screen of another density, or never drawn: draw afresh.
        FollowScreen();
        picture_.DrawBoard();
    }
    if (!picture_.IsCurrent()) return;  // no cell size yet
    const QRect contents = contentsRect();
    const QRect shown = event->rect() & contents;
    if (shown.isEmpty()) return;
    QPainter painter(this);
    painter.setClipRect(contents);
    picture_.Paint(painter, shown.translated(-contents.topLeft()), contents.topLeft());
    const int unit = std::max(1, game_.CellSize / FrameCellSize);
    marks_.Paint(
        painter, shown, [this](int row, int col) { return CellRect(row, col); }, unit);
    if (!hasFocus()) return;
    const QRect cell = CursorRect();
    if (!cell.intersects(shown)) return;
    // The window's colours, not the board's own black.
    const CursorBands bands = CursorColors(window()->palette());
    FillRing(painter, cell, FrameBlack * unit, bands.outer);
    FillRing(painter, cell.adjusted(FrameBlack * unit, FrameBlack * unit, -FrameBlack * unit, -FrameBlack * unit),
             FrameWhite * unit, bands.inner);
}

QRect BoardWidget::CellRect(int row, int col) const {
    const int size = game_.CellSize;
    return QRect(contentsRect().left() + col * size, contentsRect().top() + row * size, size, size);
}

void BoardWidget::UpdateMarks() {
    for (const CursorCell cell : marks_.Cells()) update(CellRect(cell.row, cell.col));
}

void BoardWidget::ShowMarks(MarkKind kind, std::vector<CursorCell> cells) {
    UpdateMarks();
    marks_.Set(kind, std::move(cells));
    UpdateMarks();
    marksShown_.start();
}

void BoardWidget::ClearMarks() {
    if (marks_.IsEmpty()) return;
    UpdateMarks();
    marks_.Clear();
    marksShown_.stop();
}

QRect BoardWidget::CursorRect() const { return CellRect(cursor_.row, cursor_.col); }

QPointF BoardWidget::CursorCentre() const {
    return QPointF(CellCentrePixel(cursor_.col, game_.CellSize), CellCentrePixel(cursor_.row, game_.CellSize));
}

void BoardWidget::ShowCursorCell() { update(CursorRect()); }

void BoardWidget::SetCursor(CursorCell cell) {
    ShowCursorCell();
    cursor_ = {std::clamp(cell.row, 0, BoardSize - 1), std::clamp(cell.col, 0, BoardSize - 1)};
    ShowCursorCell();
    // Where the pointer would draw a carried tile, the cursor does too.
    emit Moved(CursorCentre());
    emit CursorMoved(cursor_.row, cursor_.col);
    FocusCursorCell();
}

// A reader speaks the cell that gets the focus: its name says where it is
// and what lies there, and what a carried tile would meet there.
void BoardWidget::FocusCursorCell() {
    if (!hasFocus() || !QAccessible::isActive()) return;
    QAccessibleEvent focused(this, QAccessible::Focus);
    focused.setChild(cursor_.row * BoardSize + cursor_.col);
    QAccessible::updateAccessibility(&focused);
}

void BoardWidget::PressOrRelease() {
    if (!game_.Dragging) {
        emit Pressed(CursorCentre());
        return;
    }
    // The tile was last drawn where the pointer or the cursor was; it goes
    // down where the cursor is, so show it there first, as the pointer's last
    // move would have.
    emit Moved(CursorCentre());
    Release(CursorCentre());
}

// A tile put down is the next move: the marks asked for before it go.
void BoardWidget::Release(QPointF position) {
    const bool carried = game_.Dragging;
    emit Released(position);
    if (carried && !game_.Dragging) ClearMarks();
}

// The board answers its rows of the key table; every other key (Ctrl and Alt
// with a letter, Enter, Esc) goes on to the window: its shortcuts, START and END.
void BoardWidget::keyPressEvent(QKeyEvent* event) {
    const KeyRow* row = FindKey(KeyPlace::Board, event->keyCombination());
    if (!row) {
        QFrame::keyPressEvent(event);
        return;
    }
    switch (row->action) {
        case KeyAction::MoveCursor: {
            const std::optional<CursorMove> move = CursorMoveFor(event->keyCombination().key());
            if (!move) break;
            const CursorCell next = MoveCursor(cursor_, *move);
            if (next.row == cursor_.row && next.col == cursor_.col)
                emit Told(EdgeText(game_, cursor_.row, cursor_.col));
            else SetCursor(next);
            return;
        }
        // Letters rather than counting cells: T for the next tile still to
        // place, S for the next empty slot.
        case KeyAction::JumpToTile:
        case KeyAction::JumpToSlot: {
            const bool tile = row->action == KeyAction::JumpToTile;
            const std::optional<CursorCell> next = tile ? NextTileOutside(game_, cursor_)
                                                        : NextEmptySlot(game_, cursor_);
            if (!next) {
                emit Told(NothingToFindText(tile));
                return;
            }
            // The search goes on from the top-left corner past the end of the board.
            const bool wrapped = std::pair(next->row, next->col) < std::pair(cursor_.row, cursor_.col);
            SetCursor(*next);
            if (wrapped) emit Told(WrappedText());
            return;
        }
        // Keys that only tell: N the cursor cell's neighbours, R the game's status.
        case KeyAction::ReadNeighbours: emit Told(NeighboursText(game_, cursor_.row, cursor_.col)); return;
        case KeyAction::RepeatStatus: emit StatusAsked(cursor_.row, cursor_.col); return;
        case KeyAction::BoardHint: emit HintAsked(); return;
        case KeyAction::BoardCheck: emit CheckAsked(); return;
        case KeyAction::PickUpOrPutDown:
            // A held key repeats; one keystroke is one press or one release.
            if (!event->isAutoRepeat()) PressOrRelease();
            return;
        default: break;
    }
    QFrame::keyPressEvent(event);
}

void BoardWidget::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    ShowCursorCell();
    // After the toolkit has told readers that the board has the focus, which
    // it does once this event is handled.
    QMetaObject::invokeMethod(this, &BoardWidget::FocusCursorCell, Qt::QueuedConnection);
}

void BoardWidget::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    ShowCursorCell();
}

// The rules round positions themselves (halves to even), so they get them as
// real numbers. Taken from the position in the window, which the toolkit keeps
// unrounded on its way to the widget.
QPointF BoardWidget::BoardPosition(const QMouseEvent* event) const {
    return event->scenePosition() - QPointF(mapTo(window(), contentsRect().topLeft()));
}

void BoardWidget::mousePressEvent(QMouseEvent* event) { emit Pressed(BoardPosition(event)); }

void BoardWidget::mouseMoveEvent(QMouseEvent* event) { emit Moved(BoardPosition(event)); }

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) { Release(BoardPosition(event)); }

// The second press of a double-click is the double-click alone; the toolkit's
// default would report it as a press as well.
void BoardWidget::mouseDoubleClickEvent(QMouseEvent*) { emit DoubleClicked(); }

}  // namespace flumox
