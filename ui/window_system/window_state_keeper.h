#pragma once

#include <cstdint>
#include <optional>

#include <QEvent>
#include <QObject>
#include <QSize>
#include <QTimer>

#include "session/game_session.h"
#include "ui/window_system/window_geometry.h"

class QWidget;

namespace flumox {

class ScreenWatch;

// What the keeper asks of the window it keeps: its parts to measure, its
// cell size and the layout that follows a new one.
class LaidOutWindow {
public:
    virtual WindowParts Parts() = 0;
    virtual std::int16_t& CellSize() = 0;
    // Lays the window out for the cell size, and shows it.
    virtual void Relayout() = 0;
    // Draws the board again at the cell size, without a new layout.
    virtual void ShowCellSize() = 0;
    virtual bool LayingOut() const = 0;
    // The board view's top in the normal layout, in pixels.
    virtual int BoardTop() const = 0;

protected:
    ~LaidOutWindow() = default;
};

// The window's state, size and place against the window manager or the
// compositor. The window is normal or minimised and nothing else where the
// platform lets it be (X11): a maximised or full-screen state is undone at
// once, the size it gave is never laid out, and the window goes back to its
// normal place. On Wayland the compositor's state and size are followed. On
// both, the window fits the available area of its screen, and the place the
// save keeps is that of the normal window.
class WindowStateKeeper final : public QObject {
    Q_OBJECT

public:
    WindowStateKeeper(QWidget& window, LaidOutWindow& layout, GameSession& session, QWidget& backdrop);

    // Once at start-up, before the first layout: the place the save brought back.
    void StartAt(const SavedPosition& saved);
    // Once at start-up, after the first layout.
    void PlaceAtStart();
    // Before the save: the place of the normal window.
    void RememberPosition();

    // The window's outer edges in twips, as the save file keeps them.
    double LeftTwips() const;
    double TopTwips() const;

    // The window's own events, after the widget has handled them.
    void Resized();
    void StateChanged();
    void AnyEvent(QEvent::Type type);

    void FitToScreen();
    void FitCellSize();

private:
    void MoveToSavedPosition();
    bool BeyondLargestLayout() const;
    void AwaitForeignChange();
    void EndForeignChange();
    void ReturnToNormalPlace();
    void FollowCompositor();
    void NoteChange();
    void AskForLayoutAgain();

    QWidget& window_;
    ScreenWatch* screen_;
    LaidOutWindow& layout_;
    GameSession& session_;
    // Behind the board, in its background, while a compositor imposes a size.
    QWidget& backdrop_;
    // A saved position waits until both edges are known, so that it can be
    // checked against the screens before the window goes there.
    SavedPosition savedPosition_;
    // Where the platform cannot place windows (Wayland), the place read at
    // start-up (or the default), which the save keeps: the window's own
    // coordinates mean nothing there.
    std::optional<WindowPlace> placeFromStart_;
    // Whether the window manager is changing the window's state or size on its own.
    bool foreignChange_ = false;
    // Whether that change was a state the window undid: the size it leaves
    // behind is then the window manager's, not one to fit.
    bool stateUndone_ = false;
    QTimer foreignChangeEnd_;
    // The normal window's cell size and place before its latest resize or
    // move, kept for a moment: a window manager often resizes or moves the
    // window first and names the state (maximised, full screen) only after,
    // and then the change was its, not the player's.
    struct NormalShape {
        std::int16_t cellSize = 0;
        WindowPlace place;
    };
    std::optional<NormalShape> beforeChange_;
    QTimer changeSettled_;
    // A window manager in the middle of the player's drag may keep its own
    // size and refuse the layout's; once the drag has rested, the layout's
    // size is asked for again, once for each size the window was left at.
    QTimer dragRested_;
    QSize leftAt_;
};

}  // namespace flumox
