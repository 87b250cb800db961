/*
 * Keeps a window's frame on the available screen area and works out the help window's inner size.
 * Both clamp one axis at a time, in pixels, and share nothing but the header's types.
 */
#include "ui/window_system/screen_fit.h"

#include <algorithm>

namespace flumox {
namespace {

int KeptWithin(int start, int length, int areaStart, int areaLength) {
    // A length at least as large as the area pins the start to the area's start. Otherwise the
    // clamp moves it the least: start 900, length 400, area 0 to 1000 allows 0 to 600, giving 600.
    if (length >= areaLength) return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

}  // namespace

QPoint KeptOnScreen(const QRect& frame, const QRect& available) {
    return {KeptWithin(frame.left(), frame.width(), available.left(), available.width()),
            KeptWithin(frame.top(), frame.height(), available.top(), available.height())};
}

QSize HelpWindowSize(const HelpMeasures& m, const std::function<int(int)>& textHeightForWidth) {
    // Each axis stays at least 1 pixel, so a frame larger than the area cannot give a zero or
    // negative limit.
    const QSize most = (m.available - m.frame).expandedTo(QSize(1, 1));
    const int width = std::min(m.readableWidth + m.scrollBarWidth + m.chrome.width(), most.width());
    // At least 1, so the text height callback is never asked about a zero or negative width.
    const int textWidth = std::max(width - m.scrollBarWidth - m.chrome.width(), 1);
    const int height = std::min(textHeightForWidth(textWidth) + m.chrome.height(), most.height());
    return {width, height};
}

}  // namespace flumox
