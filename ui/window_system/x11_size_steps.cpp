/*
 * Passes board size steps to an X11 window manager by writing the window's WM_NORMAL_HINTS
 * property directly through xcb, keeping the fields the toolkit wrote and setting the base size
 * and resize increment. It also asks the X server again for the widget's current size. Both
 * convert sizes to device pixels by the window's device pixel ratio. Each does nothing without an
 * X11 connection and a native window, or where Mending does not report the fault.
 */
#include "ui/window_system/x11_size_steps.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "ui/window_system/qt_workarounds.h"

namespace flumox {
namespace {

// WM_SIZE_HINTS as the ICCCM lays it out: 18 cards.
enum HintField : std::size_t {
    // Indices of the 32-bit cards this code reads and writes; HintCards is how many are read and
    // written.
    Flags = 0,
    ResizeWidth = 9,
    ResizeHeight = 10,
    BaseWidth = 15,
    BaseHeight = 16,
    HintCards = 18
};
// Bits in the Flags card that mark the base size and resize increment as set.
constexpr std::uint32_t ResizeIncrementFlag = 1U << 6;
constexpr std::uint32_t BaseSizeFlag = 1U << 8;

}  // namespace

void TellX11SizeSteps(QWidget& window, QSize base, QSize step) {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    QWindow* native = window.windowHandle();
    // The native handle must exist so that winId names an X window already made.
    if (!x11 || !native || !native->handle() || !Mending(QtFault::X11SizeStepsDropped)) return;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(native->winId());
    const qreal ratio = native->devicePixelRatio();
    // The toolkit's own hints, which keep their least and largest size, place and gravity.
    std::array<std::uint32_t, HintCards> hints{};
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, HintCards),
        nullptr);
    if (reply) {
        // The value length is in bytes and is clamped to the array's size. A missing property or a
        // format other than 32 leaves every card zero, so only the fields set below then count.
        const int length = std::min<int>(xcb_get_property_value_length(reply), sizeof hints);
        if (reply->format == 32) std::memcpy(hints.data(), xcb_get_property_value(reply), std::max(length, 0));
        std::free(reply);
    }
    // OR-ed in, so the toolkit's own flags for least and largest size stay.
    hints[Flags] |= ResizeIncrementFlag | BaseSizeFlag;
    // A base of 400 at ratio 1.5 becomes 600 device pixels.
    hints[BaseWidth] = static_cast<std::uint32_t>(qRound(base.width() * ratio));
    hints[BaseHeight] = static_cast<std::uint32_t>(qRound(base.height() * ratio));
    // A step that is no whole number of device pixels is no step.
    const auto deviceStep = [ratio](int length) {
        const qreal device = length * ratio;
        // A step of 30 at ratio 1.5 gives 45. A step of 15 at 1.25 gives 18.75, which is not
        // whole, so the step becomes 1. A zero step also becomes 1.
        return static_cast<std::uint32_t>(qFuzzyCompare(device, qRound(device)) ? std::max(qRound(device), 1) : 1);
    };
    hints[ResizeWidth] = deviceStep(step.width());
    hints[ResizeHeight] = deviceStep(step.height());
    // The whole property is replaced, and the flush sends it at once since no reply is awaited.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                        HintCards, hints.data());
    xcb_flush(connection);
}

void AskX11SizeAgain(QWidget& window) {
    // Other platforms may answer for X11 too (the offscreen one), without a connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    QWindow* native = window.windowHandle();
    if (!x11 || !x11->connection() || !native || !native->handle() || !Mending(QtFault::X11RefusedSizeKept)) return;
    const qreal ratio = native->devicePixelRatio();
    // The widget's current size in device pixels, sent as a configure request the window manager
    // may grant.
    const std::array<std::uint32_t, 2> size{static_cast<std::uint32_t>(qRound(window.width() * ratio)),
                                            static_cast<std::uint32_t>(qRound(window.height() * ratio))};
    xcb_configure_window(x11->connection(), static_cast<xcb_window_t>(native->winId()),
                         XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size.data());
    xcb_flush(x11->connection());
}

}  // namespace flumox
