#pragma once

#include <QAccessibleWidget>
#include <QHash>

namespace flumox {

class BoardWidget;

// The board as a screen reader sees it: a canvas of 16 x 16 cells, the
// cursor's cell being the focused (and selected) one, so that moving the
// cursor is a focus change that a reader speaks. A cell is named by what the
// player needs there: its row and column, what lies on it, whether it is in
// the play area.
//
// Orca decides by these roles what to do, and each alternative costs the
// player something. A table: Orca reads a whole row of 16 cells on every
// change of row. A panel (a grouping): on each entry Orca walks all 256 cells
// looking for loose labels, which delays "Board" by up to seconds and loses
// it to a key pressed meanwhile. So the board is a canvas, which Orca names
// without a walk, and the cells are items, which claim no table: Orca's table
// commands say "Not in a table", which is true.
class BoardAccessible final : public QAccessibleWidget {
public:
    explicit BoardAccessible(BoardWidget* board);
    ~BoardAccessible() override;

    QAccessible::Role role() const override { return QAccessible::Canvas; }
    QString text(QAccessible::Text what) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // The cell on a row and column counted from 0; null off the board.
    QAccessibleInterface* Cell(int row, int col) const;
    BoardWidget* Board() const;

private:
    // Cells are made when first asked for and kept, so that a reader's
    // reference to one stays good while the board lives.
    mutable QHash<int, QAccessible::Id> cells_;
};

// Makes the board's interface for the toolkit; installed once at start-up.
QAccessibleInterface* BoardAccessibleFactory(const QString& className, QObject* object);

}  // namespace flumox
