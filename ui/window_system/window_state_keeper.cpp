#include "ui/window_system/window_state_keeper.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <utility>

#include "ui/shared/twips.h"
#include "ui/window_system/screen_fit.h"
#include "ui/window_system/screen_watch.h"
#include "ui/window_system/wayland_scale.h"
#include "ui/window_system/x11_size_steps.h"

namespace flumox {
namespace {

// A window manager that makes the window full-screen or maximised anyway (a
// key of its own, a double-click on the title) is undone at once.
constexpr Qt::WindowStates ForeignStates = Qt::WindowFullScreen | Qt::WindowMaximized;
// Long enough for a window manager to name the state that its size belongs to.
constexpr int ForeignChangeMs = 250;

}  // namespace

WindowStateKeeper::WindowStateKeeper(QWidget& window, LaidOutWindow& layout, GameSession& session, QWidget& backdrop)
    : QObject(&window),
      window_(window),
      screen_(new ScreenWatch(window)),
      layout_(layout),
      session_(session),
      backdrop_(backdrop) {
    connect(screen_, &ScreenWatch::Changed, this, &WindowStateKeeper::FitToScreen);
    foreignChangeEnd_.setSingleShot(true);
    foreignChangeEnd_.setInterval(ForeignChangeMs);
    connect(&foreignChangeEnd_, &QTimer::timeout, this, &WindowStateKeeper::EndForeignChange);
    changeSettled_.setSingleShot(true);
    changeSettled_.setInterval(ForeignChangeMs);
    connect(&changeSettled_, &QTimer::timeout, this, [this] { beforeChange_.reset(); });
    dragRested_.setSingleShot(true);
    dragRested_.setInterval(ForeignChangeMs);
    connect(&dragRested_, &QTimer::timeout, this, &WindowStateKeeper::AskForLayoutAgain);
}

void WindowStateKeeper::NoteChange() {
    if (!beforeChange_) beforeChange_ = NormalShape{layout_.CellSize(), session_.Place()};
    changeSettled_.start();
}

void WindowStateKeeper::StartAt(const SavedPosition& saved) {
    savedPosition_ = saved;
    if (!PlatformPlacesWindows())
        placeFromStart_ = WindowPlace{
            static_cast<double>(saved.leftTwips.value_or(0)), static_cast<double>(saved.topTwips.value_or(0))};
}

void WindowStateKeeper::PlaceAtStart() {
    MoveToSavedPosition();
    FitToScreen();
    RememberPosition();
}

double WindowStateKeeper::LeftTwips() const {
    if (placeFromStart_) return placeFromStart_->leftTwips;
    const auto& saved = savedPosition_.leftTwips;
    return saved ? *saved : static_cast<double>(window_.x()) * layout_.Parts().twipsX;
}

double WindowStateKeeper::TopTwips() const {
    if (placeFromStart_) return placeFromStart_->topTwips;
    const auto& saved = savedPosition_.topTwips;
    return saved ? *saved : static_cast<double>(window_.y()) * layout_.Parts().twipsY;
}

// A minimised window's place is not where it comes back; the shut-down
// restores the window before it saves, the exit save keeps the last normal place.
void WindowStateKeeper::RememberPosition() {
    if (!window_.isMinimized()) session_.RememberPlace({LeftTwips(), TopTwips()});
}

void WindowStateKeeper::MoveToSavedPosition() {
    const auto [left, top] = std::exchange(savedPosition_, {});
    if (!left && !top) return;
    const WindowParts parts = layout_.Parts();
    const QPoint target(left ? PixelsFromTwips(*left, parts.twipsX) : window_.x(),
                        top ? PixelsFromTwips(*top, parts.twipsY) : window_.y());
    if (TopEdgeOnAScreen(QRect(target, window_.frameGeometry().size()))) {
        window_.move(target);
        TellSizeSteps(parts);
    }
}

// A window larger than the available area of its screen (a cell size saved on
// a larger screen or at a smaller scale, or a scale that grew) gives way to the
// largest cell size whose window fits; where the platform places windows, the
// frame then goes onto the area, its title bar first.
void WindowStateKeeper::FitToScreen() {
    ShowAtScreenScale(window_);
    // While a window manager changes the state, the frame and the size are its own.
    if (layout_.LayingOut() || window_.isMinimized() || foreignChange_ || (window_.windowState() & ForeignStates) ||
        BeyondLargestLayout())
        return;
    const QScreen* display = window_.screen();
    if (!display) return;
    const QRect area = display->availableGeometry().adjusted(0, ServerDrawnTitleRoom(window_), 0, 0);
    const QSize room = screen_->Room(*display, area.size());
    const std::int16_t fitted =
        CellSizeForScreen(layout_.CellSize(), MeasureWindow(layout_.Parts()), {room.width(), room.height()});
    if (fitted != layout_.CellSize()) {
        layout_.CellSize() = fitted;
        layout_.Relayout();
    }
    const QRect frame = window_.frameGeometry();
    if (PlatformPlacesWindows() && !area.contains(frame)) {
        window_.move(KeptOnScreen(frame, area));
        TellSizeSteps(layout_.Parts());
    }
}

// On Wayland the compositor's size stands. A maximised or full-screen size
// must be kept exactly: the board is laid out inside it, centred, and the
// normal cell size is what the save keeps. Any other size is offered, and
// answered with the largest layout no larger than it: the window never asks
// for more than it was offered. A size beyond every board may be an imposed
// one whose state has not come in yet (as at a kiosk's first full screen), so
// it is answered only once the compositor's events of the moment are in.
void WindowStateKeeper::FollowCompositor() {
    if (layout_.LayingOut() || window_.isMinimized()) return;
    if (window_.windowState() & ForeignStates) {
        // The session saves the normal cell size, and the window goes back to it.
        if (!session_.NormalCellSize()) session_.KeepNormalCellSize(layout_.CellSize());
        layout_.CellSize() = LayOutInImposedSize(layout_.Parts(), backdrop_, layout_.BoardTop());
        layout_.ShowCellSize();
        return;
    }
    if (const std::optional<std::int16_t> normal = session_.NormalCellSize()) {
        // Back from an imposed size, which may still stand: the normal board
        // is laid out, whose size the compositor then offers.
        LeaveImposedSize(layout_.Parts(), backdrop_, layout_.BoardTop());
        layout_.CellSize() = *normal;
        session_.KeepNormalCellSize(std::nullopt);
    } else {
        const WindowMeasures measures = MeasureWindow(layout_.Parts());
        const SizeHints largest = SnapSizeHints(measures);
        if (window_.width() > largest.across.maximum || window_.height() > largest.down.maximum) {
            AwaitForeignChange();
            return;
        }
        if (foreignChange_) return;
        layout_.CellSize() = CellSizeWithin(measures);
    }
    layout_.Relayout();
}

void WindowStateKeeper::FitCellSize() {
    if (window_.isMinimized()) return;
    layout_.CellSize() = CellSizeToFit(MeasureWindow(layout_.Parts()));
    layout_.Relayout();
}

// A size beyond the size hints is never the player's drag: the window
// manager gives it on its way to a state of its own, often before it says
// which state, or a program asks for it. Which of the two is known only once
// the window manager's events of the moment have come in.
bool WindowStateKeeper::BeyondLargestLayout() const {
    return window_.width() > window_.maximumWidth() || window_.height() > window_.maximumHeight();
}

void WindowStateKeeper::Resized() {
    if (!PlatformPlacesWindows()) return FollowCompositor();
    // During a layout the fit is made by the layout itself.
    if (layout_.LayingOut() || (window_.windowState() & ForeignStates)) return;
    if (BeyondLargestLayout()) {
        AwaitForeignChange();
        return;
    }
    if (foreignChange_) return;
    NoteChange();
    FitCellSize();
    dragRested_.start();
}

// The toolkit takes the size it asked for as the window's own, so the layout
// is asked for again as it stands, straight to the window system.
void WindowStateKeeper::AskForLayoutAgain() {
    if (layout_.LayingOut() || window_.isMinimized() || foreignChange_ || window_.windowState() != Qt::WindowNoState ||
        window_.size() == std::exchange(leftAt_, window_.size()))
        return;
    AskX11SizeAgain(window_);
}

void WindowStateKeeper::StateChanged() {
    if (!PlatformPlacesWindows()) return FollowCompositor();
    if (window_.windowState() & ForeignStates) {
        AwaitForeignChange();
        // What the window manager changed on its way to the state is undone too.
        if (const std::optional<NormalShape> before = std::exchange(beforeChange_, std::nullopt)) {
            layout_.CellSize() = before->cellSize;
            session_.RememberPlace(before->place);
        }
        stateUndone_ = true;
        window_.setWindowState(window_.windowState() & ~ForeignStates);
        // The size is laid out again from the cell size, which the full
        // screen never changed, and the window goes back to its normal place;
        // the window manager takes both after it has undone its state.
        layout_.Relayout();
        ReturnToNormalPlace();
        return;
    }
    // Restored from a foreign state: laid out just above.
    if (foreignChange_) return;
    // Minimising and restoring come as a change of state, not of size.
    FitCellSize();
    FitToScreen();
}

// Until the window manager's change is over, the last normal place stays as it
// was, and a size beyond the hints is not laid out: asked for a size while it
// is still full screen, the window manager may keep it, and the place it had,
// for the normal window. The change is taken as over a moment after the last
// sign of it, since the window manager says nothing more.
void WindowStateKeeper::AwaitForeignChange() {
    foreignChange_ = true;
    foreignChangeEnd_.start();
}

void WindowStateKeeper::EndForeignChange() {
    foreignChange_ = false;
    if (!PlatformPlacesWindows()) {
        // Still normal: the size beyond every board was only offered.
        if (!(window_.windowState() & ForeignStates)) {
            layout_.CellSize() = CellSizeWithin(MeasureWindow(layout_.Parts()));
            layout_.Relayout();
        }
        return;
    }
    // After a state undone, the window goes back to the size laid out, also
    // where the window manager left it at the state's size or its own; a
    // plain request to be larger than any board gets the largest board.
    if (std::exchange(stateUndone_, false)) layout_.Relayout();
    else FitCellSize();
    // Once more, in case the window manager moved the window again meanwhile.
    ReturnToNormalPlace();
}

// Asked even where the toolkit believes the window stands already: the window
// manager's own move may still be on its way.
void WindowStateKeeper::ReturnToNormalPlace() {
    const WindowParts parts = layout_.Parts();
    QWindow* native = window_.windowHandle();
    if (!native || window_.isMinimized()) return;
    native->setFramePosition(
        QPoint(PixelsFromTwips(static_cast<std::int32_t>(session_.Place().leftTwips), parts.twipsX),
               PixelsFromTwips(static_cast<std::int32_t>(session_.Place().topTwips), parts.twipsY)));
    TellSizeSteps(parts);
}

// The frame's place also changes without a move of the window, when the window
// manager puts its frame around it; so it is taken again after every event of
// the window itself (its children's events, the pointer's on the board
// included, do not come here). While the window manager changes the window's
// state, the place is its, not the normal window's.
void WindowStateKeeper::AnyEvent(QEvent::Type type) {
    // Shown, the toolkit has written its own size hints; the steps go after them.
    if (type == QEvent::Show) QTimer::singleShot(0, this, [this] { TellSizeSteps(layout_.Parts()); });
    if (foreignChange_ || window_.windowState() != Qt::WindowNoState || BeyondLargestLayout()) return;
    const WindowPlace place{LeftTwips(), TopTwips()};
    if (place.leftTwips == session_.Place().leftTwips && place.topTwips == session_.Place().topTwips) return;
    NoteChange();
    session_.RememberPlace(place);
}

}  // namespace flumox
