#pragma once

#include <cstdint>
#include <QWidget>

#include "session/game_session.h"
#include "ui/panel/control_panel.h"
#include "ui/window/autosave_driver.h"
#include "ui/window_system/window_geometry.h"
#include "ui/window_system/window_state_keeper.h"

namespace flumox {

class BoardAssist;
class BoardPlay;
class BoardWidget;
class GameMenu;
class HelpWindow;

// The game's one window: the control panel on top, the board view below. It
// builds and places the widgets, lays itself out from the cell size alone,
// and routes the player's events to the session, which owns the game and
// decides what its end does. Its state, size and place against the window
// manager are the WindowStateKeeper's.
class Form1 final : public QWidget, private ChoiceEffects, private FailedSaveQuestion, private LaidOutWindow {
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

    void Relayout() override;
    void FitCellSize() { states_->FitCellSize(); }
    void ApplyTileStyle();

    GameSession& Session() { return session_; }
    GameState& Game() { return session_.Game(); }
    const GameState& Game() const { return session_.Game(); }
    void SetSaveFunction(SaveFunction save) { session_.SetSaveFunction(std::move(save)); }
    BoardWidget& View() { return *Pict; }
    GameMenu& Menu() { return *menu_; }
    std::int16_t TwipsX() const { return twipsX_; }
    std::int16_t TwipsY() const { return twipsY_; }

    // The lists' choices, made in code exactly as the player makes them.
    int SelectedIndex(ChoiceList list) const { return session_.Choices().SelectedIndex(list); }
    bool SelectIndex(ChoiceList list, int index) { return session_.Choices().SelectIndex(list, index); }
    // The window's outer edges in twips, as the save file keeps them.
    double LeftTwips() const { return states_->LeftTwips(); }
    double TopTwips() const { return states_->TopTwips(); }

signals:
    // A step was told to screen readers, in these words.
    void Announced(const QString& said);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    // What a choice does to the window.
    void ShowChoice(ChoiceList list, int index) override;
    void StyleChosen() override { ApplyTileStyle(); }
    BoardView& DealtOn() override;
    void GameDealt() override;
    // The question after a failed save of the player's close.
    SaveFailureChoice Ask(const std::filesystem::path& file, const std::string& reason) override;

    void BuildBoardView();
    void ConnectEvents();
    void ConnectShortcuts();
    void PlaceControls();
    void ShowHelp();
    // What the state keeper asks of the window.
    WindowParts Parts() override;
    std::int16_t& CellSize() override { return Game().CellSize; }
    void ShowCellSize() override;
    bool LayingOut() const override { return InLayout; }
    int BoardTop() const override;

    // First of all, since the window's events come from the first child on:
    // the state keeper, made once the board's backdrop is there.
    WindowStateKeeper* states_ = nullptr;
    std::int16_t twipsX_ = 15;
    std::int16_t twipsY_ = 15;
    bool InLayout = false;

    QString baseFamily_;
    ControlPanel panel_;
    BoardWidget* Pict = nullptr;
    BoardPlay* play_ = nullptr;
    BoardAssist* assist_ = nullptr;
    GameMenu* menu_ = nullptr;
    HelpWindow* help_ = nullptr;  // made on first use
    // The size the player just chose, said before the new game it deals:
    // the list's own value change is lost behind that announcement.
    QString sizeChosen_;
    // Behind the board, in its background, while a compositor imposes a size.
    QWidget* backdrop_ = nullptr;
    GameSession session_{*this};
    // Keeps the game current on disk during play.
    AutosaveDriver autosave_{session_};
};

}  // namespace flumox
