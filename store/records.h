#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flumox {

// The player's records, one file per user beside the other games' state:
// per play-area size, the games dealt and finished and the best of them,
// without help and with help counted apart; and for each folder the game in
// progress there, so that a restart in that folder goes on with its clock.

inline constexpr int SmallestRecordedSize = 2;
inline constexpr int LargestRecordedSize = 8;
inline constexpr std::size_t RecordedSizes = LargestRecordedSize - SmallestRecordedSize + 1;

// Finished games of one size, with or without help.
struct FinishRecord {
    std::uint32_t perfect = 0;
    std::uint32_t clear = 0;
    std::optional<std::uint64_t> bestMs;
    std::optional<std::uint32_t> fewestMoves;

    std::uint32_t Finished() const;
    bool operator==(const FinishRecord&) const = default;
};

struct SizeRecord {
    std::uint32_t dealt = 0;
    FinishRecord unhelped;
    FinishRecord helped;

    bool Empty() const { return *this == SizeRecord{}; }
    bool operator==(const SizeRecord&) const = default;
};

// The game in progress in one folder, as its last save left it there.
struct FolderGame {
    std::string folder;             // FolderKey of the working folder
    std::uint64_t fingerprint = 0;  // GameFingerprint of the saved game
    std::uint64_t elapsedMs = 0;
    std::uint32_t moves = 0;
    bool helped = false;
    bool finished = false;  // its result is counted already
    // When it was written, in seconds since the epoch, but never before any
    // other folder's in the same file (see ApplyDelta): the lowest go first.
    std::int64_t written = 0;

    bool operator==(const FolderGame&) const = default;
};

struct Records {
    // Folders remembered at most: a player's folders of play, not every
    // folder ever started in.
    static constexpr std::size_t MostFolderGames = 64;

    std::array<std::array<SizeRecord, RecordedSizes>, RecordedSizes> sizes{};  // [width][height] from 2
    std::vector<FolderGame> games;

    SizeRecord& Size(int width, int height);
    const SizeRecord& Size(int width, int height) const;
    const FolderGame* GameIn(std::string_view folder) const;
    bool operator==(const Records&) const = default;
};

// What one game adds to the records. Applied to what is on disk at the time,
// under the lock, so that two games playing at once both count.
struct RecordsDelta {
    struct Finish {
        int width = 0;
        int height = 0;
        bool perfect = false;
        bool helped = false;
        std::uint64_t elapsedMs = 0;
        std::uint32_t moves = 0;
    };

    std::array<std::array<std::uint32_t, RecordedSizes>, RecordedSizes> dealt{};
    std::vector<Finish> finishes;
    // Replaces the folder's game (whichever it was).
    std::optional<FolderGame> folderGame;

    void Deal(int width, int height);
    bool Empty() const;
};

// Adds `delta` to `records`. The folder's game is stamped `now`, or one past
// the latest stamp in the file when that is later (a clock set back, or a
// stamp planted in the future), so that the folder written last is always the
// latest and never the one forgotten when there are too many.
void ApplyDelta(const RecordsDelta& delta, Records& records, std::int64_t now = std::time(nullptr));

// Adds records kept apart (see KeepRecordsForLater) to `records`: the counts
// added, the bests kept, each folder's game replacing the one there, stamped
// as ApplyDelta stamps it.
void MergeRecords(const Records& kept, Records& records, std::int64_t now = std::time(nullptr));

// The text of the file, and back; nothing when the text is no records of
// this version (damaged, cut short, or not ours).
std::string FormatRecords(const Records& records);
std::optional<Records> ParseRecords(std::string_view text);

// The folder a game is played in, as the one-game guard knows it: its
// device and inode, so that a renamed folder is the same and another folder
// of the same name is not. Empty when it cannot be looked at.
std::string FolderKey(const std::filesystem::path& folder);

// The records' folder: "$XDG_STATE_HOME/flumox" when that is an absolute
// path, else "$HOME/.local/state/flumox"; empty without either.
std::filesystem::path RecordsFolder();

inline constexpr const char* RecordsFileName = "records";

// How reading went.
enum class RecordsState {
    Missing,  // none yet: empty records
    Read,
    Damaged,  // could not be read: empty records; the next write keeps the file aside
    Refused,  // neither read nor written: a newer version's, a link or folder not ours, not a
              // file, or a fault outside the file (an I/O error, no memory) that may pass
};

// Reads the records in `folder`, in bounded memory, with those kept for later
// beside them; a damaged or missing file reads as empty records. `failure`
// says why when not Read or Missing.
RecordsState ReadRecords(const std::filesystem::path& folder, Records& records, std::string* failure = nullptr);

// The reason UpdateRecords gives when another game holds the lock for longer
// than it was told to wait.
inline constexpr std::string_view RecordsLockHeld = "another game holds its lock";

// Changes the records on disk: under a lock on a file beside them, reads what
// is there now with what was kept for later, lets `change` change it, and
// replaces the file (atomically, keeping the old one whole when the write
// fails); what was kept for later then goes. A damaged file is moved aside
// and a fresh one started; the folder is made (mode 0700) when missing. The
// lock is waited for at most `patience`: none by default, so that a window
// never stops for another game's write. False, with the reason, when nothing
// was written.
bool UpdateRecords(const std::filesystem::path& folder, const std::function<void(Records&)>& change,
                   std::string& failure, std::chrono::milliseconds patience = std::chrono::milliseconds(0));

// For a game that ends while another holds the lock: writes `delta` to a
// file of its own beside the records, without the lock, for the next read and
// the next update to add. False, with the reason, when it could not.
bool KeepRecordsForLater(const std::filesystem::path& folder, const RecordsDelta& delta, std::string& failure);

}  // namespace flumox
