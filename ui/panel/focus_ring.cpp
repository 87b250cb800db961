/*
 * Draws a frame around whichever ringed control holds the window's focus. The ring is a
 * transparent child of the window that places itself in Follow. Follow runs on each application
 * focus change, and whenever the ringed control, or a widget between it and the window, moves or
 * resizes. The ring then paints four bars in the colour RingColor picks from the palette behind
 * that control.
 */
#include "ui/panel/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include "ui/panel/focus_colors.h"

namespace flumox {

// Starts hidden: Follow shows the ring once a ringed control has the focus.
FocusRing::FocusRing(QWidget* window, QList<QWidget*> ringed) : QWidget(window), ringed_(std::move(ringed)) {
    setObjectName(QStringLiteral("FocusRing"));
    // Clicks pass through the ring to the control whose edge it overlaps.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, &FocusRing::Follow);
    // The panel round the controls moves too (a new layout centres it).
    for (QWidget* control : ringed_)
        for (QWidget* mover = control; mover && mover != window; mover = mover->parentWidget())
            mover->installEventFilter(this);
}

// A control or the panel round it moved or resized takes the ring along.
bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    const auto* mover = qobject_cast<QWidget*>(watched);
    // Only moves of the control now ringed, or of a widget containing it, matter; the filters on
    // the other ringed controls' chains pass their events through.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && around_ && mover &&
        (mover == around_ || mover->isAncestorOf(around_)))
        Follow();
    return QWidget::eventFilter(watched, event);
}

void FocusRing::Follow() {
    QWidget* focused = parentWidget()->focusWidget();
    // A focused widget outside ringed_, such as the board, hides the ring and clears around_, so
    // the event filter stops following anything.
    if (!focused || !ringed_.contains(focused)) {
        around_ = nullptr;
        hide();
        return;
    }
    around_ = focused;
    // The ring reaches RingGap + RingWidth = 3 pixels beyond each side: a 100 by 30 control gets a
    // 106 by 36 ring.
    const int margin = RingGap + RingWidth;
    const QRect control(focused->mapTo(parentWidget(), QPoint(0, 0)), focused->size());
    setGeometry(control.adjusted(-margin, -margin, margin, margin));
    // Keeps the ring above its sibling controls, so the control does not cover it.
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Drawn on what is behind the control: the panel, in the window's colours.
    const QWidget* behind = around_ && around_->parentWidget() ? around_->parentWidget() : parentWidget();
    const QColor color = RingColor(behind->palette());
    const QRect outer = rect();
    const int w = RingWidth;
    // The top and bottom bars span the full width, and the side bars fill only the height between
    // them, so no corner is painted twice. QRect::bottom() is height - 1, hence the + 1.
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), w), color);
    painter.fillRect(QRect(outer.left(), outer.bottom() - w + 1, outer.width(), w), color);
    painter.fillRect(QRect(outer.left(), outer.top() + w, w, outer.height() - 2 * w), color);
    painter.fillRect(QRect(outer.right() - w + 1, outer.top() + w, w, outer.height() - 2 * w), color);
}

}  // namespace flumox
