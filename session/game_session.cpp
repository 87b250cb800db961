#include "session/game_session.h"

#include <algorithm>
#include <iostream>

#include "game/moves.h"
#include "game/pixel.h"

namespace flumox {

GameSession::GameSession(ChoiceEffects& effects)
    : dealWatch_(*this, effects),
      choices_(game_, random_, dealWatch_, &history_),
      save_([](const SaveValues& values, const std::filesystem::path& file, RestoreOutcome& found,
               std::string* failure) { return SaveGame(values, file, found, failure); }) {
    OnGameDealt([this] { record_.Dealt(game_); });
    OnGameEnded([this](const GameEnd& end) { record_.Ended(game_, end.withHelp); });
}

SavedPosition GameSession::Restore(std::uint64_t seed, const std::filesystem::path& file) {
    random_.Seed(seed);
    std::error_code unknown;  // a folder removed before the start: the name stays as given
    startFolder_ = std::filesystem::current_path(unknown);
    SavedPosition position;
    restoring_ = true;
    ApplySavedGame(RestoreGame(file, &found_), game_, choices_, position);
    restoring_ = false;
    history_.Clear();
    record_.Restored(game_, found_ == RestoreOutcome::Restored, FolderKey("."));
    return position;
}

void GameSession::DragTo(BoardView& view, double x, double y) { flumox::DragTo(game_, view, x, y); }

void GameSession::Drop(BoardView& view, double x, double y) {
    const bool resultBefore = IsResult(game_.Remain);
    const bool wasDragging = game_.Dragging;
    history_.Drop(game_, view, x, y);
    if (CompletedMove(game_, wasDragging, CellFromPixel(y, game_.CellSize), CellFromPixel(x, game_.CellSize)))
        record_.Moved(game_);
    TellIfEnded(resultBefore);
}

bool GameSession::RestartIfFinished(BoardView& view) {
    const bool finished = IsResult(game_.Remain) && !game_.Dragging;
    history_.RestartIfFinished(game_, random_, view);
    if (finished) Dealt();
    return finished;
}

bool GameSession::Undo() { return StepThroughHistory(&UndoHistory::Undo); }

bool GameSession::Redo() { return StepThroughHistory(&UndoHistory::Redo); }

// An undone new game brings its sizes back: the lists show them, without
// dealing, and the save keeps them.
bool GameSession::StepThroughHistory(std::optional<AreaSizes> (UndoHistory::*step)(GameState&, BoardView&)) {
    NullBoardView drawnByTheCaller;
    const bool resultBefore = IsResult(game_.Remain) && !game_.Dragging;
    const std::optional<AreaSizes> sizes = (history_.*step)(game_, drawnByTheCaller);
    if (!sizes) return false;
    choices_.ShowSizes(*sizes);
    record_.Follow(game_);
    TellIfEnded(resultBefore);
    return true;
}

Hint GameSession::AskHint() {
    const Hint hint = FindHint(game_);
    if (Reveals(hint.kind)) SetPlayedWithHelp(true);
    return hint;
}

// A finished game's check tells nothing the result has not told.
CheckResult GameSession::AskCheck() {
    CheckResult result = CheckPlacedPipes(game_);
    // A check of an empty play area reveals nothing, so it is no help.
    if ((!IsResult(game_.Remain) || game_.Dragging) && result.placedTiles > 0) SetPlayedWithHelp(true);
    return result;
}

bool GameSession::Solve(BoardView& view) {
    const bool resultBefore = IsResult(game_.Remain) && !game_.Dragging;
    if (!history_.Solve(game_, view)) return false;
    SetPlayedWithHelp(true);
    TellIfEnded(resultBefore);
    return true;
}

bool GameSession::PlayedWithHelp() const {
    return std::find(helped_.begin(), helped_.end(), KeyOfGame()) != helped_.end();
}

void GameSession::SetPlayedWithHelp(bool helped) {
    const GameKey key = KeyOfGame();
    std::erase(helped_, key);
    if (helped) helped_.push_back(key);
}

// A deal that happens to repeat an earlier game's layout is a fresh game all
// the same.
void GameSession::Dealt() {
    if (restoring_) return;
    SetPlayedWithHelp(false);
    if (dealt_) dealt_();
}

void GameSession::DealWatch::GameDealt() {
    session_.Dealt();
    window_.GameDealt();
}

void GameSession::TellIfEnded(bool resultBefore) {
    if (resultBefore || !IsResult(game_.Remain) || !ended_) return;
    ended_(GameEnd{game_.Remain, game_.AreaWidth, game_.AreaHeight, PlayedWithHelp()});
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

// The records go with it: the clock of the game as the save file now holds
// it (also when it was there already), and what this run added.
bool GameSession::SaveDuringPlay(const std::filesystem::path& file) {
    if (shutDownBegun_) return false;
    const SaveValues values = ValuesForExit();
    bool failed = false;
    const bool wrote = autosave_.Due(values, [&](const SaveValues& now) {
        // A save that could not be read waits for the player's word at the close.
        if (found_ == RestoreOutcome::Unavailable) return false;
        std::string failure;
        failed = !save_(now, file, found_, &failure);
        return !failed;
    });
    // Beside an unreadable save, whose game is not this one, no clock is kept.
    const bool onDisk = !failed && found_ != RestoreOutcome::Unavailable;
    WriteRecords(onDisk ? std::optional(values) : std::nullopt, std::chrono::milliseconds(0));
    return wrote;
}

bool GameSession::RetryRecords() {
    if (shutDownBegun_ || !record_.Unwritten()) return false;
    WriteRecords(std::nullopt, std::chrono::milliseconds(0));
    return record_.Unwritten();
}

// During play a held lock is no failure: the records wait, and the next save
// or RetryRecords writes them. At the close, what still waits after a short
// wait is kept beside the records for the next game.
void GameSession::WriteRecords(const std::optional<SaveValues>& onDisk, std::chrono::milliseconds patience) {
    std::string failure;
    if (record_.Write(onDisk, PlayedWithHelp(), failure, patience)) return;
    const bool held = failure == RecordsLockHeld;
    const std::string folder = record_.Folder().string();
    if (!shutDownBegun_) {
        if (!held && failure != recordsFailureSaid_)
            std::cerr << "Flumox: the records could not be written to " << folder << " (" << failure << ")\n";
        if (!held) recordsFailureSaid_ = failure;
        return;
    }
    std::string kept;
    if (held && record_.KeepForLater(kept))
        std::cerr << "Flumox: another game is writing the records in " << folder
                  << "; this game's are kept beside them for the next game to add\n";
    else if ((held ? kept : failure) != recordsFailureSaid_)
        std::cerr << "Flumox: the records could not be written to " << folder << " (" << (held ? kept : failure)
                  << ")\n";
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
    SaveValues values;
    bool saved = false;
    while (!(saved = save_(values = ValuesToSave(), file, found_, &failure))) {
        if (route == CloseRoute::Outside || endedFromOutside_) break;
        const SaveFailureChoice choice = question.Ask(startFolder_ / file, failure);
        if (endedFromOutside_) continue;
        if (choice == SaveFailureChoice::CloseWithoutSaving) break;
        ReplaceOnThePlayersWord(found_);
    }
    WriteRecords(saved ? std::optional(values) : std::nullopt, closeWaitForRecords_);
    return saved;
}

}  // namespace flumox
