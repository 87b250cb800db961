#pragma once

#include <functional>

#include <QPoint>
#include <QRect>
#include <QSize>

namespace flumox {

// Where a window whose frame stands at `frame` goes so that it lies on the
// available area: moved no further than needed; a frame larger than the area
// keeps its top-left corner, and so its title bar, on it.
QPoint KeptOnScreen(const QRect& frame, const QRect& available);

// What the help window's size is made of, in pixels.
struct HelpMeasures {
    QSize available;        // the screen's available area
    QSize frame;            // what the frame adds to the window's inner size
    int readableWidth = 0;  // the text's width for easy reading
    int scrollBarWidth = 0;
    QSize chrome;  // margins and the button row: all but the text
};

// The help window's inner size: the text at its readable width and full
// height, each cut to what the available area holds with the frame; where
// the height is cut, the text scrolls beside a scroll bar.
QSize HelpWindowSize(const HelpMeasures& measures, const std::function<int(int)>& textHeightForWidth);

}  // namespace flumox
