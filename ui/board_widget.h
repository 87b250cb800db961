#pragma once

#include <QFrame>
#include <QPointF>

#include "game/board_view.h"
#include "ui/board_picture.h"

namespace flumox {

// The board view: shows the board picture and reports the mouse in the
// coordinates of its drawing area, origin at the top-left corner of cell (0, 0),
// as real numbers. Any button counts; while one is held the moves and the
// release keep coming, also from outside the view.
class BoardWidget final : public QFrame, public BoardView {
    Q_OBJECT

public:
    BoardWidget(const GameState& game, QWidget* parent);

    void DrawBoard() override;
    void DrawCell(std::int16_t row, std::int16_t col) override;
    void DrawTileAt(CellCode tile, std::int16_t row, std::int16_t col) override;

    BoardPicture& Picture() { return picture_; }
    const BoardPicture& Picture() const { return picture_; }

signals:
    void Pressed(QPointF position);
    void Moved(QPointF position);
    void Released(QPointF position);
    void DoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPointF BoardPosition(const QMouseEvent* event) const;
    void Show(const QRect& changed);
    void FollowScreen();

    BoardPicture picture_;
};

}  // namespace flumox
