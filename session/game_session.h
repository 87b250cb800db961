#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/assist.h"
#include "game/board_view.h"
#include "game/game_state.h"
#include "game/history.h"
#include "game/random_source.h"
#include "session/apply_save.h"
#include "session/autosave.h"
#include "session/failed_save.h"
#include "session/game_choices.h"
#include "session/play_records.h"
#include "store/save_file.h"
#include "store/saved_game.h"

namespace flumox {

using SaveFunction =
    std::function<bool(const SaveValues&, const std::filesystem::path&, RestoreOutcome&, std::string*)>;

// The window's outer edges in twips, as the save keeps them.
struct WindowPlace {
    double leftTwips = 0;
    double topTwips = 0;
};

// A game that came to a result: "Perfect!!" or "CLEAR!!", its play area and
// whether the player had help in it.
struct GameEnd {
    std::int16_t result = 0;  // ResultPerfect or ResultClear
    std::uint8_t width = 0;
    std::uint8_t height = 0;
    bool withHelp = false;
};

// The one game of this run and its lifecycle, without a window: the game
// itself, the lists' choices, the random source, the undo history, what
// start-up found in the save file, and the save at the end with the decision
// what a failed save leads to. Whoever shows the game implements
// ChoiceEffects (and draws through the BoardView it passes in); nothing here
// needs a widget.
class GameSession {
public:
    explicit GameSession(ChoiceEffects& effects);

    GameState& Game() { return game_; }
    const GameState& Game() const { return game_; }
    GameChoices& Choices() { return choices_; }
    const GameChoices& Choices() const { return choices_; }

    // How the game is written; tests put a failing one in.
    void SetSaveFunction(SaveFunction save) { save_ = std::move(save); }

    // Start-up: seeds the random source, reads the save file and puts it in
    // place (or deals the default game), and starts the history afresh: the
    // restore's deals are no steps, so the first undo never leaves the saved
    // game. Returns the saved window position, for the window to check.
    // The current folder now is the one a failed save names later, as it
    // was named now, even when it has been renamed or removed since.
    SavedPosition Restore(std::uint64_t seed, const std::filesystem::path& file = SaveFileName);
    RestoreOutcome Found() const { return found_; }

    // The move rules, each a step to undo where it completes one.
    void PickUp(BoardView& view, double x, double y) { history_.PickUp(game_, view, x, y); }
    void DragTo(BoardView& view, double x, double y);
    void Drop(BoardView& view, double x, double y);
    // A new game after a result; true when one was dealt.
    bool RestartIfFinished(BoardView& view);
    // START and Enter: a new game of the sizes in force.
    void DealAgain() { choices_.DealAgain(); }

    // Takes back or does again a step. The game changes without being drawn
    // (the caller draws what changed); the size lists show the sizes now in
    // force, without dealing. False when there was nothing to do.
    bool Undo();
    bool Redo();

    // Help for a stuck player. A hint that shows a tile, a check of a game
    // in play and a solve each mark the game as played with help; the mark
    // stays with that game through undo and redo (undoing a solve keeps it:
    // the layout has been seen) and a new deal starts without it. Solve is
    // one step to undo; it draws on `view` and shows the result.
    Hint AskHint();
    CheckResult AskCheck();
    bool Solve(BoardView& view);
    bool PlayedWithHelp() const;
    // For a mark kept elsewhere than in the save file, put back after Restore.
    void SetPlayedWithHelp(bool helped);

    // Told of every new deal by the player (START, a size, a double-click
    // after a result; not the deals of a restore nor an undo or redo), and of
    // every step that puts a result on show where none was (a drop, a solve,
    // an undo or redo): a game may end more than once.
    void OnGameDealt(std::function<void()> listener) { dealt_ = std::move(listener); }
    void OnGameEnded(std::function<void(const GameEnd&)> listener) { ended_ = std::move(listener); }

    // The clock and moves of the game on show and the player's records,
    // written with the save during play and the close's save.
    PlayRecords& Record() { return record_; }

    // The window's last normal place, kept up to date by the window so that
    // a save made when the window can no longer be asked has it.
    void RememberPlace(const WindowPlace& place) { place_ = place; }
    const WindowPlace& Place() const { return place_; }

    // What a save writes now, and what a save at exit writes: the same game
    // with a carried tile put back on its pick cell, the game itself left as
    // it is.
    SaveValues ValuesToSave() const;
    SaveValues ValuesForExit() const;

    // While a compositor imposes the window's size (Wayland), the cell size
    // of the normal window: saved in place of the one shown, as a minimised
    // window is saved at its normal place. Empty otherwise.
    void KeepNormalCellSize(std::optional<std::int16_t> cellSize) { normalCellSize_ = cellSize; }
    std::optional<std::int16_t> NormalCellSize() const { return normalCellSize_; }

    // The save during play (Autosave): once start-up is over, Begin takes the
    // game as it stands as saved; after each change, Changed says whether
    // to start the timer; when it fires, SaveDuringPlay writes what changed
    // through the close's own save (so an unreadable file is kept aside
    // first and a read-only one is left alone), silently on failure. A save
    // that a passing fault kept from being read is not written at all.
    // Shut-down ends it: from then on the close decides.
    void BeginSavingDuringPlay() { autosave_.Begin(ValuesForExit()); }
    bool ChangedDuringPlay() { return autosave_.Changed(); }
    bool SaveDuringPlay(const std::filesystem::path& file = SaveFileName);
    // Records that another game's lock kept from being written: tried again
    // without waiting. True while some still wait, for the caller to try
    // again later; never after shut-down has begun (the close writes them).
    bool RetryRecords();

    // How long the close waits for another game's lock on the records before
    // it keeps what this game adds in a file of its own beside them. A test
    // gives a shorter one rather than wait out the real one.
    static constexpr std::chrono::milliseconds CloseWaitsForRecords{1000};
    void SetCloseWaitForRecords(std::chrono::milliseconds wait) { closeWaitForRecords_ = wait; }

    // Shut-down, once, whatever ends the game. Begin puts a carried tile back
    // (drawn on `view`) and ends the save during play; false when shut-down
    // has begun already.
    bool BeginShutDown(BoardView& view);
    // Saves until it is done: when the player closed the game and the save
    // fails, asks whether to try again; from outside, one try, and a failure
    // goes to standard error only. Returns whether the game was saved. Try
    // Again is also the player's word to replace a save that could not be
    // read (it is kept aside first).
    bool SaveUntilDone(CloseRoute route, FailedSaveQuestion& question,
                       const std::filesystem::path& file = SaveFileName);
    // Something outside ends the game: a question on show gets no further
    // answer; the save loop makes one last try and asks nothing more.
    void EndFromOutside() { endedFromOutside_ = true; }
    bool EndedFromOutside() const { return endedFromOutside_; }

    // For the save at exit, which must reach what start-up found.
    RestoreOutcome& FoundForSave() { return found_; }

private:
    // Sees every deal on its way to the window's effects.
    class DealWatch final : public ChoiceEffects {
    public:
        DealWatch(GameSession& session, ChoiceEffects& window) : session_(session), window_(window) {}
        void ShowChoice(ChoiceList list, int index) override { window_.ShowChoice(list, index); }
        void StyleChosen() override { window_.StyleChosen(); }
        BoardView& DealtOn() override { return window_.DealtOn(); }
        void GameDealt() override;

    private:
        GameSession& session_;
        ChoiceEffects& window_;
    };

    // What tells one game from another through undo and redo.
    struct GameKey {
        Grid answer{};
        std::uint8_t width = 0;
        std::uint8_t height = 0;
        bool operator==(const GameKey&) const = default;
    };
    GameKey KeyOfGame() const { return {game_.Answer, game_.AreaWidth, game_.AreaHeight}; }
    void Dealt();
    void TellIfEnded(bool resultBefore);
    void WriteRecords(const std::optional<SaveValues>& onDisk, std::chrono::milliseconds patience);

    SaveValues WithNormalCellSize(SaveValues values) const;
    bool StepThroughHistory(std::optional<AreaSizes> (UndoHistory::*step)(GameState&, BoardView&));

    GameState game_;
    EngineRandomSource random_{0};
    UndoHistory history_;
    DealWatch dealWatch_;
    GameChoices choices_;
    SaveFunction save_;
    // What start-up found in the save file: an unreadable one is kept aside
    // before the first save replaces it.
    RestoreOutcome found_ = RestoreOutcome::Missing;
    WindowPlace place_;
    std::optional<std::int16_t> normalCellSize_;
    Autosave autosave_;
    bool shutDownBegun_ = false;
    bool endedFromOutside_ = false;
    std::filesystem::path startFolder_;
    bool restoring_ = false;
    std::vector<GameKey> helped_;  // the games of this run played with help
    std::function<void()> dealt_;
    std::function<void(const GameEnd&)> ended_;
    PlayRecords record_;
    // Said once: the same failure at every save would fill standard error.
    std::string recordsFailureSaid_;
    std::chrono::milliseconds closeWaitForRecords_ = CloseWaitsForRecords;
};

}  // namespace flumox
