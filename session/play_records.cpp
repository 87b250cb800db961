/*
 * Keeps the clock and move count of each game this run has shown, and gathers in pending_ the
 * deals, results and saved-game clock still to be written to the records. Deals, moves, undo and
 * redo steps and results arrive through Dealt, Moved, Follow and Ended; each switch of game pauses
 * the clock and files the old Tally in earlier_ so a later undo can bring it back. A game restored
 * from the save file is only fingerprinted at first; Resume, called at the start of nearly every
 * public method, reads the records once to go on with that game's kept clock. Write then hands
 * pending_ to UpdateRecords and empties it only on success.
 */
#include "session/play_records.h"

#include <limits>
#include <utility>

namespace flumox {
namespace {

// Enough games back for an undo over several deals; the clock of a game
// further back starts afresh.
constexpr std::size_t EarlierGamesKept = 64;

// FNV-1a, 64 bits: stable between runs and builds, which std::hash is not.
class Fingerprint {
public:
    void Add(std::uint8_t byte) {
        value_ ^= byte;
        value_ *= 0x100000001b3ULL;
    }
    void Add(const Grid& grid) {
        for (const auto& row : grid)
            for (CellCode cell : row) Add(cell);
    }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

std::chrono::milliseconds SteadyNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace

// The count goes in as two bytes, low byte first, so the value does not depend on how the machine
// stores an integer.
std::uint64_t GameFingerprint(const SaveValues& saved) {
    Fingerprint fingerprint;
    fingerprint.Add(saved.board);
    fingerprint.Add(saved.answer);
    fingerprint.Add(static_cast<std::uint8_t>(saved.remain & 0xff));
    fingerprint.Add(static_cast<std::uint8_t>((saved.remain >> 8) & 0xff));
    return fingerprint.Value();
}

// An empty clock falls back to the steady clock counted in milliseconds.
PlayRecords::PlayRecords(Clock clock)
    : clock_(clock ? std::move(clock) : Clock(&SteadyNow)), folder_(RecordsFolder()) {}

// Zero time and moves; a game already showing a result starts finished, so RunIfAllowed never
// starts its clock.
PlayRecords::Tally PlayRecords::TallyOf(const GameState& game) {
    Tally tally;
    tally.answer = game.Answer;
    tally.width = game.AreaWidth;
    tally.height = game.AreaHeight;
    tally.finished = IsResult(game.Remain);
    return tally;
}

std::chrono::milliseconds PlayRecords::Now() const { return clock_(); }

// Adds the running stretch to elapsed; while stopped it changes nothing, so callers may pause
// freely.
void PlayRecords::Pause() {
    if (!runningSince_) return;
    current_.elapsed += Now() - *runningSince_;
    runningSince_.reset();
}

// An already running clock keeps its start, so no time is lost or counted twice.
void PlayRecords::RunIfAllowed() {
    if (shown_ && !current_.finished && !runningSince_) runningSince_ = Now();
}

// Pausing first makes the stored tally's elapsed complete. Once earlier_ holds more than 64 games,
// the oldest is dropped.
void PlayRecords::SwitchTo(Tally tally) {
    Pause();
    earlier_.push_back(std::exchange(current_, std::move(tally)));
    if (earlier_.size() > EarlierGamesKept) earlier_.pop_front();
    RunIfAllowed();
}

void PlayRecords::Restored(const GameState& game, bool saved, std::string folderKey) {
    Pause();
    folderKey_ = std::move(folderKey);
    current_ = TallyOf(game);
    earlier_.clear();
    pending_ = {};
    restoredFingerprint_.reset();
    resumedWithHelp_ = false;
    // A saved game's clock waits for Resume; only its fingerprint is taken now, without reading
    // the records.
    if (saved) restoredFingerprint_ = GameFingerprint(SaveValuesOf(game));
    else pending_.Deal(game.AreaWidth, game.AreaHeight);  // the default game, dealt by this start
    RunIfAllowed();
}

// Once, before anything that needs the clock of the game from the save file
// or leaves it: that game is still on show.
void PlayRecords::Resume() {
    if (!restoredFingerprint_) return;
    // Cleared before reading, so whatever happens below this runs only once.
    const std::uint64_t fingerprint = *std::exchange(restoredFingerprint_, std::nullopt);
    Records records;
    Read(records);
    const FolderGame* kept = folderKey_.empty() ? nullptr : records.GameIn(folderKey_);
    if (!kept || kept->fingerprint != fingerprint) {
        // A game whose deal no records know of (an older save, or records
        // cleared or lost): counted now.
        if (!current_.finished) pending_.Deal(current_.width, current_.height);
        return;
    }
    Pause();
    // Capped at a quarter of the int64 range, so adding it to the clock already counted cannot
    // overflow.
    current_.elapsed += std::chrono::milliseconds(static_cast<std::int64_t>(
        std::min<std::uint64_t>(kept->elapsedMs, std::numeric_limits<std::int64_t>::max() / 4)));
    // Saturates: with 10 moves so far and a kept count of the maximum minus 5, the sum becomes the
    // maximum.
    current_.moves = kept->moves > std::numeric_limits<std::uint32_t>::max() - current_.moves
                         ? std::numeric_limits<std::uint32_t>::max()
                         : current_.moves + kept->moves;
    current_.helped = kept->helped;
    current_.finished = current_.finished || kept->finished;
    resumedWithHelp_ = kept->helped;
    RunIfAllowed();
}

void PlayRecords::SetShown(bool shown) {
    shown_ = shown;
    if (shown) RunIfAllowed();
    else Pause();
}

void PlayRecords::Dealt(const GameState& game) {
    // Resume first, so a restored game gets its kept clock before it is filed in earlier_.
    Resume();
    pending_.Deal(game.AreaWidth, game.AreaHeight);
    SwitchTo(TallyOf(game));
}

void PlayRecords::Moved(const GameState& game) {
    if (!current_.Plays(game)) Follow(game);
    // A finished game counts no more moves.
    if (!current_.finished && current_.moves < std::numeric_limits<std::uint32_t>::max()) ++current_.moves;
}

void PlayRecords::Follow(const GameState& game) {
    Resume();
    if (current_.Plays(game)) return;
    // Newest first; std::next(earlier).base() is the forward iterator to the same element, and
    // SwitchTo then files the current game and makes the found one current with its own clock and
    // moves.
    for (auto earlier = earlier_.rbegin(); earlier != earlier_.rend(); ++earlier) {
        if (!earlier->Plays(game)) continue;
        Tally found = std::move(*earlier);
        earlier_.erase(std::next(earlier).base());
        SwitchTo(std::move(found));
        return;
    }
    SwitchTo(TallyOf(game));
}

void PlayRecords::Ended(const GameState& game, bool withHelp) {
    Resume();
    if (!current_.Plays(game)) Follow(game);
    // Only the first result of a game is counted; later results after undo and redo are ignored.
    if (current_.finished) return;
    Pause();
    current_.finished = true;
    current_.helped = current_.helped || withHelp;
    pending_.finishes.push_back({current_.width, current_.height, game.Remain == ResultPerfect, current_.helped,
                                 static_cast<std::uint64_t>(current_.elapsed.count()), current_.moves});
}

std::chrono::milliseconds PlayRecords::Elapsed() {
    Resume();
    // Includes the running stretch without stopping the clock.
    return current_.elapsed + (runningSince_ ? Now() - *runningSince_ : std::chrono::milliseconds(0));
}

std::uint32_t PlayRecords::Moves() {
    Resume();
    return current_.moves;
}

bool PlayRecords::Finished() {
    Resume();
    return current_.finished;
}

bool PlayRecords::ResumedWithHelp() {
    Resume();
    return resumedWithHelp_;
}

bool PlayRecords::Write(const std::optional<SaveValues>& onDisk, bool withHelp, std::string& failure,
                        std::chrono::milliseconds patience) {
    Resume();
    // Kept until written: the clock of the last save that reached the disk.
    if (onDisk && !folderKey_.empty())
        pending_.folderGame = FolderGame{folderKey_,
                                         GameFingerprint(*onDisk),
                                         static_cast<std::uint64_t>(Elapsed().count()),
                                         current_.moves,
                                         current_.helped || withHelp,
                                         current_.finished,
                                         0};
    if (pending_.Empty()) return true;
    // A copy for the callback; pending_ is emptied only once the update succeeded, so a failure
    // keeps everything for the next try.
    const RecordsDelta delta = pending_;
    if (!UpdateRecords(
            folder_, [&](Records& records) { ApplyDelta(delta, records); }, failure, patience))
        return false;
    pending_ = {};
    return true;
}

bool PlayRecords::KeepForLater(std::string& failure) {
    if (pending_.Empty()) return true;
    if (!KeepRecordsForLater(folder_, pending_, failure)) return false;
    pending_ = {};
    return true;
}

RecordsState PlayRecords::Read(Records& records, std::string* failure) const {
    const RecordsState state = ReadRecords(folder_, records, failure);
    // Unwritten deals and results are added to what is on disk; the saved-game clock entry is left
    // out.
    RecordsDelta unwritten = pending_;
    unwritten.folderGame.reset();
    ApplyDelta(unwritten, records);
    return state;
}

RecordsOnShow PlayRecords::Shown() const {
    RecordsOnShow shown;
    Records records;
    shown.state = Read(records, &shown.failure);
    shown.file = folder_ / RecordsFileName;
    // Rows come in width order, then height; sizes without games are skipped.
    for (int width = SmallestRecordedSize; width <= LargestRecordedSize; ++width)
        for (int height = SmallestRecordedSize; height <= LargestRecordedSize; ++height)
            if (const SizeRecord& size = records.Size(width, height); !size.Empty())
                shown.rows.push_back({width, height, size});
    return shown;
}

// What this run has not written yet is cleared with the rest; the game on
// show, unless finished, counts as the first deal of the new records.
bool PlayRecords::Clear(std::string& failure) {
    // Resume first: otherwise a later Resume that finds no kept clock would add the game on show's
    // deal again on top of the one added below.
    Resume();
    if (!UpdateRecords(
            folder_, [](Records& records) { records.sizes = {}; }, failure))
        return false;
    // Only deals and results go; a pending folderGame is still written later.
    pending_.dealt = {};
    pending_.finishes.clear();
    if (!current_.finished) pending_.Deal(current_.width, current_.height);
    return true;
}

}  // namespace flumox
