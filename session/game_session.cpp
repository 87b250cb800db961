#include "session/game_session.h"

#include "game/moves.h"

namespace flumox {

GameSession::GameSession(ChoiceEffects& effects)
    : choices_(game_, random_, effects, &history_),
      save_([](const SaveValues& values, const std::filesystem::path& file, RestoreOutcome& found,
               std::string* failure) { return SaveGame(values, file, found, failure); }) {}

SavedPosition GameSession::Restore(std::uint64_t seed, const std::filesystem::path& file) {
    random_.Seed(seed);
    std::error_code unknown;  // a folder removed before the start: the name stays as given
    startFolder_ = std::filesystem::current_path(unknown);
    SavedPosition position;
    ApplySavedGame(RestoreGame(file, &found_), game_, choices_, position);
    history_.Clear();
    return position;
}

void GameSession::DragTo(BoardView& view, double x, double y) { flumox::DragTo(game_, view, x, y); }

bool GameSession::RestartIfFinished(BoardView& view) {
    const bool finished = IsResult(game_.Remain) && !game_.Dragging;
    history_.RestartIfFinished(game_, random_, view);
    return finished;
}

bool GameSession::Undo() { return StepThroughHistory(&UndoHistory::Undo); }

bool GameSession::Redo() { return StepThroughHistory(&UndoHistory::Redo); }

// An undone new game brings its sizes back: the lists show them, without
// dealing, and the save keeps them.
bool GameSession::StepThroughHistory(std::optional<AreaSizes> (UndoHistory::*step)(GameState&, BoardView&)) {
    NullBoardView drawnByTheCaller;
    const std::optional<AreaSizes> sizes = (history_.*step)(game_, drawnByTheCaller);
    if (!sizes) return false;
    choices_.ShowSizes(*sizes);
    return true;
}

SaveValues GameSession::WithNormalCellSize(SaveValues values) const {
    values.cellSize = normalCellSize_.value_or(values.cellSize);
    return values;
}

SaveValues GameSession::ValuesToSave() const {
    return WithNormalCellSize(SaveValuesOf(game_, choices_.Selected(), place_.leftTwips, place_.topTwips));
}

SaveValues GameSession::ValuesForExit() const {
    GameState game = game_;
    NullBoardView nothingShown;
    DropHeldTileForShutDown(game, nothingShown);
    return WithNormalCellSize(SaveValuesOf(game, choices_.Selected(), place_.leftTwips, place_.topTwips));
}

bool GameSession::SaveDuringPlay(const std::filesystem::path& file) {
    return autosave_.Due(ValuesForExit(), [&](const SaveValues& values) {
        // A save that could not be read waits for the player's word at the close.
        if (found_ == RestoreOutcome::Unavailable) return false;
        std::string failure;
        return save_(values, file, found_, &failure);
    });
}

bool GameSession::BeginShutDown(BoardView& view) {
    if (shutDownBegun_) return false;
    shutDownBegun_ = true;
    autosave_.End();
    DropHeldTileForShutDown(game_, view);
    return true;
}

// The game ends whatever happens here: closing is never refused. While the
// question is on show, a lost display still saves through the exit save, and
// something ending the game from outside ends the question with one last try.
bool GameSession::SaveUntilDone(CloseRoute route, FailedSaveQuestion& question, const std::filesystem::path& file) {
    std::string failure;
    while (!save_(ValuesToSave(), file, found_, &failure)) {
        if (route == CloseRoute::Outside || endedFromOutside_) return false;
        const SaveFailureChoice choice = question.Ask(startFolder_ / file, failure);
        if (endedFromOutside_) continue;
        if (choice == SaveFailureChoice::CloseWithoutSaving) return false;
        ReplaceOnThePlayersWord(found_);
    }
    return true;
}

}  // namespace flumox
