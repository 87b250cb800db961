/*
 * Shows the board to assistive technology as BoardSize squared child cells under one canvas
 * interface. Cells are made lazily by child, registered with the toolkit, kept by index in cells_,
 * and deleted when the board's interface goes. Each cell holds only a guarded pointer to the board
 * and its row and column, and asks the board for its text, state and rectangle on every query.
 * Focus follows the board's cursor: focusChild gives the cursor's cell only while the board has
 * the keyboard's focus.
 */
#include "ui/board/board_accessible.h"

#include <QPointer>

#include "game/game_state.h"
#include "ui/board/board_status.h"
#include "ui/board/board_widget.h"

namespace flumox {
namespace {

// Row-major: on a board 16 wide, row 2, column 3 gives 35.
int IndexOf(int row, int col) { return row * BoardSize + col; }

// One cell of the board. It has no object of its own: it reads the board's
// game each time it is asked, so it never says a stale thing.
class BoardCellAccessible final : public QAccessibleInterface {
public:
    BoardCellAccessible(BoardWidget* board, int row, int col) : board_(board), row_(row), col_(col) {}

    // A reader may keep a cell after the board is gone; the guarded pointer then reads null and
    // every query answers empty.
    bool isValid() const override { return !board_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Board() ? Board()->window() : nullptr; }
    QAccessibleInterface* parent() const override { return Board(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text what) const override {
        if (!isValid() || what != QAccessible::Name) return {};
        return CellReport(board_->Game(), row_, col_);
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) return state;
        // The cursor's cell is always selected, but focused only while the board itself holds the
        // keyboard's focus.
        const bool current = board_->Cursor().row == row_ && board_->Cursor().col == col_;
        state.focusable = true;
        state.selectable = true;
        state.focused = current && board_->hasFocus();
        state.selected = current;
        state.invisible = !board_->isVisible();
        return state;
    }

    QRect rect() const override {
        if (!isValid()) return {};
        // CellRect is in board coordinates and the toolkit wants screen ones, so the top-left is
        // mapped and the size kept.
        const QRect cell = board_->CellRect(row_, col_);
        return QRect(board_->mapToGlobal(cell.topLeft()), cell.size());
    }

    void* interface_cast(QAccessible::InterfaceType) override { return nullptr; }

    int Index() const { return IndexOf(row_, col_); }

private:
    QAccessibleInterface* Board() const {
        return isValid() ? QAccessible::queryAccessibleInterface(board_.data()) : nullptr;
    }

    QPointer<BoardWidget> board_;
    int row_;
    int col_;
};

}  // namespace

BoardAccessible::BoardAccessible(BoardWidget* board) : QAccessibleWidget(board, QAccessible::Canvas) {}

BoardAccessible::~BoardAccessible() {
    // Every cell that child made was registered, so each is removed and deleted here by its id.
    for (QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
}

BoardWidget* BoardAccessible::Board() const { return static_cast<BoardWidget*>(widget()); }

QString BoardAccessible::text(QAccessible::Text what) const {
    if (what == QAccessible::Name) return widget()->accessibleName();
    if (what == QAccessible::Description) return widget()->accessibleDescription();
    return QAccessibleWidget::text(what);
}

int BoardAccessible::childCount() const { return BoardSize * BoardSize; }

QAccessibleInterface* BoardAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    // A cell already made is found again by its id, so repeated requests give the same object; a
    // new one is created, registered and remembered.
    if (const auto found = cells_.constFind(index); found != cells_.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto* cell = new BoardCellAccessible(Board(), index / BoardSize, index % BoardSize);
    cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* cell = dynamic_cast<const BoardCellAccessible*>(child);
    // A foreign interface, or a cell whose parent is not this board's interface, gives -1.
    if (!cell || cell->parent() != this) return -1;
    return cell->Index();
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
    const QPoint at = Board()->mapFromGlobal(QPoint(x, y));
    // Scans every cell in turn, after moving the screen point into board coordinates, and returns
    // the first whose rectangle holds it, creating the cell if needed.
    for (int index = 0; index < childCount(); ++index) {
        if (Board()->CellRect(index / BoardSize, index % BoardSize).contains(at)) return child(index);
    }
    return nullptr;
}

QAccessibleInterface* BoardAccessible::focusChild() const {
    if (!Board()->hasFocus()) return nullptr;
    return Cell(Board()->Cursor().row, Board()->Cursor().col);
}

QAccessibleInterface* BoardAccessible::Cell(int row, int col) const {
    // Checked first, because a column past the edge would otherwise give the index of a cell on
    // the next row.
    return IsOnBoard(row, col) ? child(IndexOf(row, col)) : nullptr;
}

QAccessibleInterface* BoardAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("flumox::BoardWidget") && object && object->isWidgetType())
        return new BoardAccessible(static_cast<BoardWidget*>(object));
    return nullptr;
}

}  // namespace flumox
