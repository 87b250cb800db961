#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "store/records.h"
#include "store/saved_game.h"

namespace flumox {

// What tells the saved game apart from any other: its boards and its count
// or result, as the save file holds them.
std::uint64_t GameFingerprint(const SaveValues& saved);

// One play-area size with games, as the player is shown it.
struct RecordsRow {
    int width = 0;
    int height = 0;
    SizeRecord record;
};

// The records as the player is shown them: the sizes with games, by width
// and then height; how reading went (`failure` says why when it did not);
// and the file they are kept in.
struct RecordsOnShow {
    std::vector<RecordsRow> rows;
    RecordsState state = RecordsState::Missing;
    std::string failure;
    std::filesystem::path file;
};

// The clock and the move count of the game on show, and what this run adds
// to the player's records. A game's clock runs from its deal to its result,
// and only while the window is shown; a move is a tile put down on another
// cell. Each game keeps its own through undo and redo, told apart by its
// built layout and sizes. The records are read only when first needed (never
// at start-up) and written with the saves the session makes anyway.
class PlayRecords {
public:
    using Clock = std::function<std::chrono::milliseconds()>;

    // `clock` counts milliseconds on a clock that never jumps; tests give their own.
    explicit PlayRecords(Clock clock = {});

    // Where the records are kept: RecordsFolder() unless a test says otherwise.
    void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    const std::filesystem::path& Folder() const { return folder_; }

    // Start-up is over: `game` is on show, from the save file when `saved`.
    // A game from the save goes on with the clock kept for it, if the records
    // hold one for this folder (`folderKey`, see FolderKey) and this very game.
    void Restored(const GameState& game, bool saved, std::string folderKey);
    // Whether the window is shown and not minimised: the clock runs only then.
    void SetShown(bool shown);

    // A new deal by the player: a fresh clock and count.
    void Dealt(const GameState& game);
    // A tile put down on another cell of `game`.
    void Moved(const GameState& game);
    // An undo or redo: the game on show may be another, with its own clock.
    void Follow(const GameState& game);
    // A result was put on show: the first one of a game stops its clock and
    // counts, with help when `withHelp` or when help was kept with the clock.
    void Ended(const GameState& game, bool withHelp);

    // The game on show: its time so far, its moves, whether its clock has
    // stopped at a result. Reading these may read the records once, to go on
    // with a clock kept over a restart.
    std::chrono::milliseconds Elapsed();
    std::uint32_t Moves();
    bool Finished();
    // Help kept with a clock that goes on (the save file does not keep it).
    bool ResumedWithHelp();

    // Writes what changed since the last write: the deals and results, and
    // the clock of the game on show beside `onDisk`, the game as the save file
    // now holds it (nothing when the save failed: the clock kept for the last
    // save then stays). False, with the reason, when it could not be written;
    // what was not written is kept and tried again the next time. `withHelp`:
    // the session's own mark of help in the game on show. Another game's lock
    // is waited for at most `patience`.
    bool Write(const std::optional<SaveValues>& onDisk, bool withHelp, std::string& failure,
               std::chrono::milliseconds patience = std::chrono::milliseconds(0));
    // Whether something waits to be written.
    bool Unwritten() const { return !pending_.Empty(); }
    // The game ends with something unwritten: kept in a file of its own
    // beside the records, for the next game to add. False, with the reason,
    // when even that failed.
    bool KeepForLater(std::string& failure);

    // The records as they are on disk now with what this run has not
    // written yet, for showing them.
    RecordsState Read(Records& records, std::string* failure = nullptr) const;
    // The same, for showing.
    RecordsOnShow Shown() const;
    // Forgets every count and best (the games in progress keep their clocks).
    bool Clear(std::string& failure);

private:
    struct Tally {
        Grid answer{};
        std::uint8_t width = 0;
        std::uint8_t height = 0;
        std::chrono::milliseconds elapsed{0};
        std::uint32_t moves = 0;
        bool helped = false;
        bool finished = false;

        bool Plays(const GameState& game) const {
            return game.Answer == answer && game.AreaWidth == width && game.AreaHeight == height;
        }
    };
    static Tally TallyOf(const GameState& game);

    std::chrono::milliseconds Now() const;
    // The clock of the game on show stops or starts as the window and the game allow.
    void Pause();
    void RunIfAllowed();
    void SwitchTo(Tally tally);
    void Resume();

    Clock clock_;
    std::filesystem::path folder_;
    std::string folderKey_;
    Tally current_;
    // Earlier games of this run, for an undo back to them; the newest last.
    std::deque<Tally> earlier_;
    std::optional<std::chrono::milliseconds> runningSince_;
    bool shown_ = false;
    // The game from the save file, until the records have been asked about it.
    std::optional<std::uint64_t> restoredFingerprint_;
    bool resumedWithHelp_ = false;
    RecordsDelta pending_;
};

}  // namespace flumox
