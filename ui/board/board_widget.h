#pragma once

#include <QFrame>
#include <QPointF>
#include <QTimer>

#include "game/board_view.h"
#include "game/cursor.h"
#include "ui/board/board_marks.h"
#include "ui/board/board_picture.h"

namespace flumox {

// The board view: shows the board picture and reports the mouse in the
// coordinates of its drawing area, origin at the top-left corner of cell (0, 0),
// as real numbers. Any button counts; while one is held the moves and the
// release keep coming, also from outside the view.
//
// For screen readers it is a table of cells whose focused cell is the
// cursor's; N reads the cursor cell's neighbours and R the game's status.
//
// The keyboard reaches it by Tab only, so that a click leaves Enter meaning
// START. While it has the focus a framed cursor cell stands in for the
// pointer: the arrows, Home and End move it, T and S jump to the next tile
// outside the play area and the next empty slot; each move reports Moved at
// the cell's centre, as the pointer would. Space is a press there while no tile
// is carried and a release while one is, so the rules treat it as the mouse.
class BoardWidget final : public QFrame, public BoardView {
    Q_OBJECT

public:
    // The result message starts in `messageFamily`, bold, white, until a
    // style is applied.
    BoardWidget(const GameState& game, const QString& messageFamily, QWidget* parent);

    void DrawBoard() override;
    void DrawCell(std::int16_t row, std::int16_t col) override;
    void DrawTileAt(CellCode tile, std::int16_t row, std::int16_t col) override;
    // The tile style: its row of the tile sheet, its message font and colour.
    void ApplyStyle(int index);
    // The result message is as many points high as a cell is pixels wide.
    void FollowCellSize(std::int16_t cellSize);
    // Draws what changed since `before`, after the game changed undrawn.
    void RedrawChanged(const GameState& before);

    BoardPicture& Picture() { return picture_; }
    CursorCell Cursor() const { return cursor_; }
    void SetCursor(CursorCell cell);
    const BoardPicture& Picture() const { return picture_; }
    const GameState& Game() const { return game_; }
    // A cell's place in the view, in logical pixels.
    QRect CellRect(int row, int col) const;

    // A hint's or a check's marks, over the tiles until the next tile put
    // down, undo, redo or new board, or for a few seconds.
    void ShowMarks(MarkKind kind, std::vector<CursorCell> cells);
    void ClearMarks();
    const BoardMarks& Marks() const { return marks_; }

signals:
    void Pressed(QPointF position);
    void Moved(QPointF position);
    void Released(QPointF position);
    void DoubleClicked();
    // The keyboard cursor came to a cell (after the Moved for its centre).
    void CursorMoved(int row, int col);
    // Words for a screen reader about a key that changed nothing on the
    // board: the edge, nothing to jump to, the neighbours.
    void Told(const QString& text);
    // R: the status, which holds more than the board knows (the time).
    void StatusAsked(int row, int col);
    // The board's own letters for a hint and a check.
    void HintAsked();
    void CheckAsked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QPointF BoardPosition(const QMouseEvent* event) const;
    void Show(const QRect& changed);
    void FollowScreen();
    QPointF CursorCentre() const;
    QRect CursorRect() const;
    void ShowCursorCell();
    void FocusCursorCell();
    void PressOrRelease();
    void Release(QPointF position);
    void UpdateMarks();

    const GameState& game_;
    BoardPicture picture_;
    CursorCell cursor_;
    BoardMarks marks_;
    QTimer marksShown_;
};

}  // namespace flumox
