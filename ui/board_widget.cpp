#include "ui/board_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

namespace flumox {

BoardWidget::BoardWidget(const GameState& game, QWidget* parent) : QFrame(parent), picture_(game) {
    setObjectName(QStringLiteral("Pict"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Qt::black);
    colors.setColor(QPalette::WindowText, Qt::white);
    setPalette(colors);
    setAutoFillBackground(true);
    // A tile left carried after a refused release follows the pointer with no button held.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void BoardWidget::FollowScreen() {
    picture_.SetScreen(devicePixelRatioF(), logicalDpiX(), logicalDpiY());
}

void BoardWidget::Show(const QRect& changed) {
    if (!changed.isEmpty()) update(changed.translated(contentsRect().topLeft()));
}

void BoardWidget::DrawBoard() {
    FollowScreen();
    Show(picture_.DrawBoard());
}

void BoardWidget::DrawCell(std::int16_t row, std::int16_t col) {
    Show(picture_.DrawCell(row, col));
}

void BoardWidget::DrawTileAt(CellCode tile, std::int16_t row, std::int16_t col) {
    Show(picture_.DrawTileAt(tile, row, col));
}

void BoardWidget::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);  // the border
    if (devicePixelRatioF() != picture_.DevicePixelRatio() || !picture_.IsCurrent()) {
        // Moved to a screen of another density, or never drawn: draw afresh.
        FollowScreen();
        picture_.DrawBoard();
    }
    const QImage& pixels = picture_.Pixels();
    if (pixels.isNull()) return;
    const QRect contents = contentsRect();
    const QRect shown = event->rect() & contents;
    if (shown.isEmpty()) return;
    const qreal ratio = picture_.DevicePixelRatio();
    const QRectF source((shown.left() - contents.left()) * ratio, (shown.top() - contents.top()) * ratio,
                        shown.width() * ratio, shown.height() * ratio);
    QPainter painter(this);
    painter.setClipRect(contents);
    painter.drawImage(QRectF(shown), pixels, source);
}

// The rules round positions themselves (halves to even), so they get them as
// real numbers. Taken from the position in the window, which the toolkit keeps
// unrounded on its way to the widget.
QPointF BoardWidget::BoardPosition(const QMouseEvent* event) const {
    return event->scenePosition() - QPointF(mapTo(window(), contentsRect().topLeft()));
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
    emit Pressed(BoardPosition(event));
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
    emit Moved(BoardPosition(event));
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
    emit Released(BoardPosition(event));
}

// The second press of a double-click is the double-click alone; the toolkit's
// default would report it as a press as well.
void BoardWidget::mouseDoubleClickEvent(QMouseEvent*) {
    emit DoubleClicked();
}

}  // namespace flumox
