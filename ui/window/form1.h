#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <QWidget>

#include "game/game_state.h"
#include "game/random_source.h"
#include "store/save_file.h"
#include "session/apply_save.h"
#include "ui/panel/control_panel.h"
#include "desktop/exit_save.h"
#include "session/game_choices.h"
#include "ui/window/autosave_driver.h"
#include "ui/window/window_geometry.h"

class QTimer;

namespace flumox {

class BoardWidget;
class HelpWindow;

// Who ends the game: the player, who can be asked what to do when the save
// fails, or something outside (a signal, the session's end, a quit), which
// nobody watches, so a failure goes to standard error only.
enum class CloseRoute { Player, Outside };

using SaveFunction =
    std::function<bool(const SaveValues&, const std::filesystem::path&, RestoreOutcome&, std::string*)>;

// The game's one window: the control panel on top, the board view below, and
// the one game that both act on. It lays itself out from the cell size alone
// and snaps to the board whenever it is resized.
class Form1 final : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // Once, before the window is first shown: reads the screen, brings back
    // the saved game (or deals the default one) and lays the window out.
    void StartUp();
    // Once, whatever closes the window: puts a carried tile back and saves.
    // When the player closed it and the save fails, asks whether to try again.
    void ShutDown(CloseRoute route = CloseRoute::Outside);
    // A signal ended the session: saves without a question, also when a
    // question about a failed save is on show already.
    void EndFromOutside();

    // How the game is written; tests put a failing one in.
    void SetSaveFunction(SaveFunction save) { save_ = std::move(save); }

    void Relayout();
    void FitCellSize();
    void ApplyTileStyle();

    GameState& Game() { return game_; }
    const GameState& Game() const { return game_; }
    BoardWidget& View() { return *Pict; }
    std::int16_t TwipsX() const { return twipsX_; }
    std::int16_t TwipsY() const { return twipsY_; }

    // The lists' choices, made in code exactly as the player makes them.
    int SelectedIndex(ChoiceList list) const;
    bool SelectIndex(ChoiceList list, int index);
    // The window's outer edges in twips, as the save file keeps them.
    double LeftTwips() const;
    double TopTwips() const;

signals:
    // A step was told to screen readers: the board's description changed, or
    // the same words were posted again as an event of their own.
    void Announced(const QString& description);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void BuildBoardView();
    void ConnectEvents();
    void PlaceControls();
    void OnChosen(ChoiceList list);
    void NewGameNow();
    void AnnounceBoard();
    void Announce(const QString& said);
    void ConnectBoard();
    void ConnectUndo();
    void Undo();
    void Redo();
    using HistoryStep = std::optional<AreaSizes> (UndoHistory::*)(GameState&, BoardView&);
    void StepThroughHistory(HistoryStep step, QString (*said)(const GameState&));
    void RedrawAfterStep(const GameState& before);
    void ShowHelp();
    WindowParts Parts();
    void MoveToSavedPosition();
    SaveValues ValuesToSave() const;
    void RememberPosition();
    void SaveUntilDone(CloseRoute route);
    bool BeyondLargestLayout() const;
    void AwaitForeignChange();
    void EndForeignChange();
    void ReturnToNormalPlace();
    void FitToScreen();
    void FollowCompositor();
    void ShowCellSize();
    int BoardTop() const;

    GameState game_;
    EngineRandomSource random_{0};
    std::int16_t twipsX_ = 15;
    std::int16_t twipsY_ = 15;
    bool InLayout = false;
    bool shutDownDone_ = false;
    // What start-up found in the save file: an unreadable one is kept aside
    // before the first save replaces it.
    RestoreOutcome restored_ = RestoreOutcome::Missing;
    bool endedFromOutside_ = false;
    SaveFunction save_;
    // The window's place while it was last normal, kept up to date for a save
    // made when the widgets can no longer be asked (the choices are plain
    // values already) and for going back there after a foreign state.
    WindowPlace place_;
    // Where the platform cannot place windows (Wayland), the place read at
    // start-up (or the default), which the save keeps: the window's own
    // coordinates mean nothing there.
    std::optional<WindowPlace> placeFromStart_;
    // The cell size of the normal window while a compositor imposes a size
    // (Wayland): the save keeps it, and the window goes back to it.
    std::optional<std::int16_t> normalCellSize_;
    // A saved position waits until both edges are known, so that it can be
    // checked against the screens before the window goes there.
    SavedPosition savedPosition_;
    // Whether the window manager is changing the window's state or size on its own.
    bool foreignChange_ = false;
    QTimer* foreignChangeEnd_ = nullptr;

    QString baseFamily_;
    ControlPanel panel_;
    BoardWidget* Pict = nullptr;
    HelpWindow* help_ = nullptr;  // made on first use
    // Behind the board, in its background, while a compositor imposes a size.
    QWidget* backdrop_ = nullptr;

    // What the lists' change handling does to the window.
    class ChoiceEffectsOnWindow final : public ChoiceEffects {
    public:
        explicit ChoiceEffectsOnWindow(Form1& window) : window_(window) {}
        void ShowChoice(ChoiceList list, int index) override;
        void StyleChosen() override;
        BoardView& View() override;
        void GameDealt() override;

    private:
        Form1& window_;
    };
    ChoiceEffectsOnWindow choiceEffects_{*this};
    // The session's moves and new games, to take back; never saved.
    UndoHistory history_;
    GameChoices choices_{game_, random_, choiceEffects_, &history_};
    // The game kept current on disk during play, through the close's own save.
    AutosaveDriver autosave_{[this] { return ValuesToSave(); },
                             [this](const SaveValues& values) {
                                 std::string failure;
                                 return save_(values, SaveFileName, restored_, &failure);
                             }};
};

}  // namespace flumox
