#pragma once

#include <QAccessibleWidget>
#include <QHash>

namespace flumox {

class BoardWidget;

// The board as a screen reader sees it: a grouping of 16 x 16 table cells
// with the table interface (rows, columns, the cell at each), the cursor's
// cell being the focused (and selected) one, so that moving the cursor is a
// focus change that a reader speaks. A cell is named by what the player needs
// there: its row and column, what lies on it, whether it is in the play area.
//
// Its role is a grouping rather than a table: Orca reads a whole row of a
// table on every change of row, 16 cells for one step up or down.
class BoardAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardAccessible(BoardWidget* board);
    ~BoardAccessible() override;

    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QString text(QAccessible::Text what) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int columnCount() const override;
    int rowCount() const override;
    int selectedCellCount() const override { return 1; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    QList<QAccessibleInterface*> selectedCells() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    BoardWidget* Board() const;

private:
    // Cells are made when first asked for and kept, so that a reader's
    // reference to one stays good while the board lives.
    mutable QHash<int, QAccessible::Id> cells_;
};

// Makes the board's interface for the toolkit; installed once at start-up.
QAccessibleInterface* BoardAccessibleFactory(const QString& className, QObject* object);

}  // namespace flumox
