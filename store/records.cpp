/*
 * Keeps the player's records in one text file in a per-user folder and changes them safely when
 * several games run at once. UpdateRecords opens the folder through OpenRecordsFolder, takes a
 * flock on a separate lock file, reads the file with ReadFile and ParseRecords, adds the
 * "records.later-" files through MergeKept, lets the caller change the result, and writes it back
 * with FormatRecords and ReplaceFileContents. Only after that write does it delete the merged
 * files. KeepRecordsForLater writes a delta as such a file, without the lock. ApplyDelta and
 * MergeRecords stamp folder games with NextStamp and trim them to Records::MostFolderGames.
 */
#include "store/records.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <thread>

#include "store/replace_file.h"
#include "store/save_source.h"
#include "store/save_target.h"

namespace flumox {
namespace {

namespace fs = std::filesystem;

// The first line is this header followed by the version in decimal and a newline, for example
// "FLUMOX records 1"; VersionOf reads it back.
constexpr std::string_view Header = "FLUMOX records ";
// ReadFile refuses a file with a higher version, so it is neither parsed nor moved aside.
// ParseRecords accepts only this exact version, so a lower one reads as damaged.
constexpr std::uint32_t Version = 1;
// Every size and every remembered folder fit in a fraction of this.
constexpr std::size_t MostBytes = 64 * 1024;
// The lock lives in a file of its own beside the records, which the replace never touches, so
// every game locks the same file.
constexpr const char* LockFileName = "records.lock";
// With the default patience of zero the loop tries the lock once: after the first refusal the
// deadline has already passed. A patience of 100 ms allows about five retries.
constexpr auto LockRetry = std::chrono::milliseconds(20);
// Records kept for later, each in a file of its own: "records.later-<random, in hex>".
constexpr std::string_view KeptPrefix = "records.later-";

// Reads errno, so it must be called right after the call that failed, before anything else can
// change errno.
std::string Describe(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

// Maps a size to its array index, for example 2 to 0 and 8 to 6. The caller must check
// IsRecordedSize first.
std::size_t SizeIndex(int size) { return static_cast<std::size_t>(size - SmallestRecordedSize); }

bool IsRecordedSize(int size) { return size >= SmallestRecordedSize && size <= LargestRecordedSize; }

// Accepts only text made entirely of digits in `base`. "+5", "-5", "5 " and "", as well as values
// out of range for Number, return false. The explicit sign test matters because from_chars accepts
// "-" for signed types.
template <typename Number>
bool ParseNumber(std::string_view text, Number& value, int base = 10) {
    if (text.empty() || text.front() == '-' || text.front() == '+') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc{} && end == text.data() + text.size();
}

// Compares against the room left instead of adding first, so the sum cannot wrap. For example,
// with uint32 the maximum minus 1, plus 5, gives the maximum.
template <typename Number>
void AddSaturating(Number& to, Number add) {
    to = add > std::numeric_limits<Number>::max() - to ? std::numeric_limits<Number>::max() : to + add;
}

// An empty best takes any candidate; otherwise only a smaller one replaces it.
template <typename Number>
void KeepLeast(std::optional<Number>& best, Number candidate) {
    if (!best || candidate < *best) best = candidate;
}

// Splits on single spaces. A leading space or a double space yields an empty word, which every
// parser rejects. A single trailing space leaves no extra word, because the loop stops once the
// remainder is empty.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const std::size_t space = line.find(' ');
        words.push_back(line.substr(0, space));
        if (space == std::string_view::npos) break;
        line.remove_prefix(space + 1);
    }
    return words;
}

// The counts of one finish record by name, in the order they are written.
struct CountField {
    std::string_view name;
    // A pointer to member, so one table drives both writing and parsing of the counts.
    std::uint32_t FinishRecord::*count;
};
// This order is the order the counts are written; parsing accepts the names in any order.
constexpr CountField CountFields[] = {{"perfect", &FinishRecord::perfect}, {"clear", &FinishRecord::clear}};

// Appended piece by piece: gcc 12 takes a string made by prepending to a
// temporary for an overlapping copy (a false -Wrestrict at -O2 and above).
void AppendField(std::string& text, std::string_view prefix, std::string_view name, std::uint64_t value) {
    // Produces " <prefix><name> <value>", for example " helped-perfect 3".
    text.append(" ").append(prefix).append(name).append(" ").append(std::to_string(value));
}

// Unset bests are left out, so they read back as unset rather than as zero.
void FormatFinish(std::string& text, std::string_view prefix, const FinishRecord& finish) {
    for (const CountField& field : CountFields) AppendField(text, prefix, field.name, finish.*field.count);
    if (finish.bestMs) AppendField(text, prefix, "best-ms", *finish.bestMs);
    if (finish.fewestMoves) AppendField(text, prefix, "fewest-moves", *finish.fewestMoves);
}

// emplace sets the optional before the parse. A failed parse makes the whole file fail, so the
// half-set value is never kept. A repeated field keeps its last value.
bool ParseFinishField(std::string_view name, std::string_view value, FinishRecord& finish) {
    for (const CountField& field : CountFields)
        if (name == field.name) return ParseNumber(value, finish.*field.count);
    if (name == "best-ms") return ParseNumber(value, finish.bestMs.emplace());
    if (name == "fewest-moves") return ParseNumber(value, finish.fewestMoves.emplace());
    return false;
}

// "size W H dealt N perfect N ... helped-perfect N ..."
bool ParseSizeLine(const std::vector<std::string_view>& words, Records& records) {
    // An odd word count means "size W H" followed by whole name/value pairs. A size line that
    // appears twice overwrites the earlier fields instead of adding to them.
    int width = 0, height = 0;
    if (words.size() < 3 || words.size() % 2 == 0 || !ParseNumber(words[1], width) || !ParseNumber(words[2], height) ||
        !IsRecordedSize(width) || !IsRecordedSize(height))
        return false;
    SizeRecord& size = records.Size(width, height);
    for (std::size_t i = 3; i < words.size(); i += 2) {
        const std::string_view name = words[i], value = words[i + 1];
        // "helped-perfect" sets `perfect` of the helped record. "dealt" is matched exactly first,
        // so "helped-dealt" fails.
        constexpr std::string_view helped = "helped-";
        const bool ok = name == "dealt"            ? ParseNumber(value, size.dealt)
                        : name.starts_with(helped) ? ParseFinishField(name.substr(helped.size()), value, size.helped)
                                                   : ParseFinishField(name, value, size.unhelped);
        if (!ok) return false;
    }
    return true;
}

// Allows only the characters FolderKey writes (lowercase hex and "-"), so a key can never carry a
// space or a newline into the line format.
bool IsFolderKey(std::string_view key) {
    return !key.empty() && key.find_first_not_of("0123456789abcdef-") == std::string_view::npos;
}

// "game FOLDER FINGERPRINT ms N moves N helped 0|1 finished 0|1 written N"
bool ParseGameLine(const std::vector<std::string_view>& words, Records& records) {
    // Fields that are missing keep their defaults. The fingerprint is read in base 16, as
    // FormatRecords writes it.
    FolderGame game;
    if (words.size() < 3 || words.size() % 2 == 0 || !IsFolderKey(words[1]) ||
        !ParseNumber(words[2], game.fingerprint, 16))
        return false;
    game.folder = std::string(words[1]);
    for (std::size_t i = 3; i < words.size(); i += 2) {
        const std::string_view name = words[i], value = words[i + 1];
        unsigned flag = 0;
        bool ok = false;
        if (name == "ms") ok = ParseNumber(value, game.elapsedMs);
        else if (name == "moves") ok = ParseNumber(value, game.moves);
        else if (name == "written") ok = ParseNumber(value, game.written);
        else if (name == "helped" || name == "finished") {
            // Only 0 or 1 is accepted; any other value, such as 2, fails the line.
            ok = ParseNumber(value, flag) && flag <= 1;
            (name == "helped" ? game.helped : game.finished) = flag == 1;
        }
        if (!ok) return false;
    }
    // The same folder twice makes the whole text unreadable, not just this line.
    if (records.GameIn(game.folder)) return false;
    records.games.push_back(std::move(game));
    return true;
}

// The version a text says it is; nothing when it is no records at all.
std::optional<std::uint32_t> VersionOf(std::string_view text) {
    // A text without a newline, with another header, or with a version that is not all digits has
    // no version.
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos || !text.starts_with(Header)) return std::nullopt;
    std::uint32_t version = 0;
    if (!ParseNumber(text.substr(Header.size(), end - Header.size()), version)) return std::nullopt;
    return version;
}

// The records' folder, made when missing (with its parents, mode 0700 as the
// base folders are to be made), opened without following another user's link
// (nor making anything where one points), and the player's own.
OpenFolder OpenRecordsFolder(const fs::path& folder, bool make, std::string& failure) {
    // Sets errno to ENOENT so that ReadRecords reports no folder as Missing rather than Refused.
    if (folder.empty()) {
        errno = ENOENT;
        failure = "neither XDG_STATE_HOME nor HOME names a folder";
        return OpenFolder();
    }
    std::string refused;
    OpenFolder opened = OpenFolderAt(AT_FDCWD, folder, &refused, make);
    if (!opened.IsOpen()) {
        failure = refused.empty() ? Describe(make ? "cannot make or open its folder" : "cannot open its folder")
                                  : refused + " is a link owned by another user in a shared folder";
        return opened;
    }
    struct stat status {};
    // Sets errno to EACCES so that a folder owned by someone else reads as Refused, not Missing.
    if (::fstat(opened.Fd(), &status) != 0 || status.st_uid != ::geteuid()) {
        errno = EACCES;
        failure = "its folder " + folder.string() + " belongs to another user";
        return OpenFolder();
    }
    return opened;
}

// Held from the read to the replace, so that another game's write in between
// is neither lost nor loses this one.
class RecordsLock {
public:
    // O_NOFOLLOW makes a link put in place of the lock file fail the open. The non-blocking flock
    // is polled so that `patience` bounds the wait.
    RecordsLock(const OpenFolder& folder, std::chrono::milliseconds patience, std::string& failure)
        : fd_(::openat(folder.Fd(), LockFileName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600)) {
        if (fd_ < 0) {
            failure = Describe("cannot open its lock file");
            return;
        }
        const auto giveUp = std::chrono::steady_clock::now() + patience;
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            // EINTR is retried; any other error fails at once. EWOULDBLOCK only gives up once the
            // deadline has passed.
            if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= giveUp) {
                // The reason is built before close, which may change errno.
                failure = errno == EWOULDBLOCK ? std::string(RecordsLockHeld) : Describe("cannot lock it");
                ::close(fd_);
                fd_ = -1;
                return;
            }
            std::this_thread::sleep_for(LockRetry);
        }
    }
    // Closing the descriptor releases the flock.
    ~RecordsLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    RecordsLock(const RecordsLock&) = delete;
    RecordsLock& operator=(const RecordsLock&) = delete;
    bool Held() const { return fd_ >= 0; }

private:
    int fd_;
};

// `records` is reset first, so every outcome other than Read leaves it empty.
RecordsState ReadFile(const fs::path& file, Records& records, std::string& failure) {
    records = Records{};
    SaveSource source(file);
    switch (source.State()) {
        case SaveSourceState::Missing: return RecordsState::Missing;
        case SaveSourceState::NotRegular: failure = source.Failure(); return RecordsState::Refused;
        case SaveSourceState::CannotOpen: failure = source.Failure(); return RecordsState::Damaged;
        // Perhaps readable a moment later: neither read nor replaced now.
        case SaveSourceState::Unavailable: failure = source.Failure(); return RecordsState::Refused;
        case SaveSourceState::Opened: break;
    }
    // Reading one byte past the limit tells a file of exactly MostBytes bytes from a larger one
    // without reading all of it. For example, 65537 bytes read means the file is too large.
    std::string text(MostBytes + 1, '\0');
    source.Stream().read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(source.Stream().gcount()));
    // The read itself can leave the source Unavailable; the partial text is then not trusted.
    if (source.State() == SaveSourceState::Unavailable) {
        failure = source.Failure();
        return RecordsState::Refused;
    }
    if (text.size() > MostBytes) {
        failure = "it is larger than " + std::to_string(MostBytes) + " bytes";
        return RecordsState::Damaged;
    }
    // Checked before parsing, so that a newer file is refused rather than taken as damaged and
    // moved aside.
    if (const auto version = VersionOf(text); version && *version > Version) {
        failure = "a newer version of the game wrote it";
        return RecordsState::Refused;
    }
    std::optional<Records> parsed = ParseRecords(text);
    if (!parsed) {
        failure = "it is damaged";
        return RecordsState::Damaged;
    }
    records = std::move(*parsed);
    return RecordsState::Read;
}

// The names of the records kept for later in `folder`.
std::vector<std::string> KeptNames(const OpenFolder& folder) {
    std::vector<std::string> names;
    // The folder is listed through its open descriptor, not by path again. fdopendir takes over
    // `listed`, so close is needed only when fdopendir fails.
    const int listed = ::openat(folder.Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) return names;
    DIR* entries = ::fdopendir(listed);
    if (!entries) {
        ::close(listed);
        return names;
    }
    while (const dirent* entry = ::readdir(entries))
        if (std::string_view(entry->d_name).starts_with(KeptPrefix)) names.emplace_back(entry->d_name);
    ::closedir(entries);
    // Sorted so that merges run in a fixed order. The names end in random hex, so this order is
    // not the order in which they were written.
    std::sort(names.begin(), names.end());
    return names;
}

// Adds the records kept for later to `records`; returns the names of those
// added. One that cannot be read now stays for a later read.
std::vector<std::string> MergeKept(const OpenFolder& opened, const fs::path& folder, Records& records) {
    std::vector<std::string> merged;
    for (const std::string& name : KeptNames(opened)) {
        Records kept;
        std::string ignored;
        // A file that cannot be read now is skipped and left out of the returned names, so
        // UpdateRecords does not delete it.
        if (ReadFile(folder / name, kept, ignored) != RecordsState::Read) continue;
        MergeRecords(kept, records);
        merged.push_back(name);
    }
    return merged;
}

// The stamp for a folder's game written now: see ApplyDelta.
std::int64_t NextStamp(const Records& records, std::int64_t now) {
    // With no games, `latest` stays at the minimum and the result is `now`. The maximum is
    // returned as it is, so adding one cannot overflow. For example, latest 1000 and now 900 give
    // 1001.
    std::int64_t latest = std::numeric_limits<std::int64_t>::min();
    for (const FolderGame& game : records.games) latest = std::max(latest, game.written);
    if (latest == std::numeric_limits<std::int64_t>::max()) return latest;
    return std::max(now, latest + 1);
}

void PutFolderGame(FolderGame game, Records& records, std::int64_t now) {
    // The folder's old entry is removed before stamping, so its own stamp does not count. A lone
    // folder stamped 5000 is restamped at `now`.
    std::erase_if(records.games, [&](const FolderGame& g) { return g.folder == game.folder; });
    game.written = NextStamp(records, now);
    records.games.push_back(std::move(game));
}

// Too many folders: the latest stay, and the one just written whatever its
// stamp (a file full of the largest stamps cannot push it out).
void ForgetOldestFolders(Records& records, std::string_view justWritten) {
    // The stable sort puts the folder just written first and then the rest newest first; the cut
    // keeps the first MostFolderGames. Equal stamps keep their file order. An empty `justWritten`
    // favours no folder.
    if (records.games.size() <= Records::MostFolderGames) return;
    std::stable_sort(records.games.begin(), records.games.end(), [&](const FolderGame& a, const FolderGame& b) {
        const bool aJust = a.folder == justWritten, bJust = b.folder == justWritten;
        if (aJust != bJust) return aJust;
        return a.written > b.written;
    });
    records.games.resize(Records::MostFolderGames);
}

// Counts add with saturation, and each best keeps the smaller of the two.
void MergeFinish(const FinishRecord& kept, FinishRecord& into) {
    AddSaturating(into.perfect, kept.perfect);
    AddSaturating(into.clear, kept.clear);
    if (kept.bestMs) KeepLeast(into.bestMs, *kept.bestMs);
    if (kept.fewestMoves) KeepLeast(into.fewestMoves, *kept.fewestMoves);
}

}  // namespace

// Saturates instead of wrapping when perfect plus clear exceeds 32 bits.
std::uint32_t FinishRecord::Finished() const {
    std::uint32_t finished = perfect;
    AddSaturating(finished, clear);
    return finished;
}

// The array is indexed without a check, so width and height must lie in 2..8.
SizeRecord& Records::Size(int width, int height) { return sizes[SizeIndex(width)][SizeIndex(height)]; }

const SizeRecord& Records::Size(int width, int height) const { return sizes[SizeIndex(width)][SizeIndex(height)]; }

// The pointer points into `games` and is valid only until that vector changes.
const FolderGame* Records::GameIn(std::string_view folder) const {
    const auto found =
        std::find_if(games.begin(), games.end(), [&](const FolderGame& g) { return g.folder == folder; });
    return found == games.end() ? nullptr : &*found;
}

void RecordsDelta::Deal(int width, int height) {
    // Sizes outside 2..8 are silently not counted.
    if (IsRecordedSize(width) && IsRecordedSize(height)) ++dealt[SizeIndex(width)][SizeIndex(height)];
}

bool RecordsDelta::Empty() const {
    for (const auto& row : dealt)
        for (std::uint32_t count : row)
            if (count) return false;
    return finishes.empty() && !folderGame;
}

void ApplyDelta(const RecordsDelta& delta, Records& records, std::int64_t now) {
    for (int width = SmallestRecordedSize; width <= LargestRecordedSize; ++width)
        for (int height = SmallestRecordedSize; height <= LargestRecordedSize; ++height)
            AddSaturating(records.Size(width, height).dealt, delta.dealt[SizeIndex(width)][SizeIndex(height)]);
    for (const RecordsDelta::Finish& finish : delta.finishes) {
        // Finishes of unrecorded sizes are dropped; each recorded finish adds one to either
        // perfect or clear.
        if (!IsRecordedSize(finish.width) || !IsRecordedSize(finish.height)) continue;
        SizeRecord& size = records.Size(finish.width, finish.height);
        FinishRecord& record = finish.helped ? size.helped : size.unhelped;
        AddSaturating(finish.perfect ? record.perfect : record.clear, 1u);
        KeepLeast(record.bestMs, finish.elapsedMs);
        KeepLeast(record.fewestMoves, finish.moves);
    }
    if (delta.folderGame) PutFolderGame(*delta.folderGame, records, now);
    // Trimming runs even without a folder game, and then no folder is favoured.
    ForgetOldestFolders(records, delta.folderGame ? std::string_view(delta.folderGame->folder) : std::string_view());
}

void MergeRecords(const Records& kept, Records& records, std::int64_t now) {
    for (int width = SmallestRecordedSize; width <= LargestRecordedSize; ++width)
        for (int height = SmallestRecordedSize; height <= LargestRecordedSize; ++height) {
            const SizeRecord& from = kept.Size(width, height);
            SizeRecord& into = records.Size(width, height);
            AddSaturating(into.dealt, from.dealt);
            MergeFinish(from.unhelped, into.unhelped);
            MergeFinish(from.helped, into.helped);
        }
    // The kept games are stamped in order, each at least one past the others, so the last one in
    // `kept` ends up the latest.
    for (const FolderGame& game : kept.games) PutFolderGame(game, records, now);
    // The last kept game is the one protected from the cut.
    ForgetOldestFolders(records, kept.games.empty() ? std::string_view() : std::string_view(kept.games.back().folder));
}

std::string FormatRecords(const Records& records) {
    std::string text = std::string(Header) + std::to_string(Version) + "\n";
    for (int width = SmallestRecordedSize; width <= LargestRecordedSize; ++width)
        for (int height = SmallestRecordedSize; height <= LargestRecordedSize; ++height) {
            const SizeRecord& size = records.Size(width, height);
            // Empty sizes are not written, so empty records format as the header line alone.
            if (size.Empty()) continue;
            text +=
                "size " + std::to_string(width) + " " + std::to_string(height) + " dealt " + std::to_string(size.dealt);
            FormatFinish(text, "", size.unhelped);
            FormatFinish(text, "helped-", size.helped);
            text += "\n";
        }
    for (const FolderGame& game : records.games) {
        char fingerprint[17];
        // Always 16 zero-padded hex digits, which ParseGameLine reads back in base 16.
        std::snprintf(fingerprint, sizeof fingerprint, "%016llx", static_cast<unsigned long long>(game.fingerprint));
        text += "game " + game.folder + " " + fingerprint + " ms " + std::to_string(game.elapsedMs) + " moves " +
                std::to_string(game.moves) + " helped " + (game.helped ? "1" : "0") + " finished " +
                (game.finished ? "1" : "0") + " written " + std::to_string(game.written) + "\n";
    }
    return text;
}

std::optional<Records> ParseRecords(std::string_view text) {
    // A text with no version at all also fails here, since an empty optional never equals Version.
    if (VersionOf(text) != Version) return std::nullopt;
    // A newline exists here, because VersionOf found one.
    text.remove_prefix(text.find('\n') + 1);
    Records records;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Every line, including the last, must end in a newline. An empty line yields no words and
        // fails.
        if (end == std::string_view::npos) return std::nullopt;  // cut short
        const std::vector<std::string_view> words = Words(text.substr(0, end));
        text.remove_prefix(end + 1);
        const bool ok = words.empty()        ? false
                        : words[0] == "size" ? ParseSizeLine(words, records)
                        : words[0] == "game" ? ParseGameLine(words, records)
                                             : false;
        if (!ok) return std::nullopt;
    }
    return records;
}

std::string FolderKey(const fs::path& folder) {
    struct stat status {};
    // stat follows links, so a link to a folder gets that folder's key.
    if (folder.empty() || ::stat(folder.c_str(), &status) != 0) return {};
    char key[40];
    // Device and inode in hex, for example "803-1a2b". Two 16-digit values, a dash and the
    // terminator fit well within 40 bytes.
    std::snprintf(key, sizeof key, "%llx-%llx", static_cast<unsigned long long>(status.st_dev),
                  static_cast<unsigned long long>(status.st_ino));
    return key;
}

fs::path RecordsFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME or HOME is ignored, the same as an unset one.
    if (state && fs::path(state).is_absolute()) return fs::path(state) / "flumox";
    const char* home = std::getenv("HOME");
    if (home && fs::path(home).is_absolute()) return fs::path(home) / ".local" / "state" / "flumox";
    return {};
}

RecordsState ReadRecords(const fs::path& folder, Records& records, std::string* failure) {
    std::string reason;
    records = Records{};
    const OpenFolder opened = OpenRecordsFolder(folder, false, reason);
    // Only errno ENOENT, set by a missing folder or an empty path, counts as having no records.
    // Any other failure to open is Refused.
    const bool none = !opened.IsOpen() && errno == ENOENT;
    RecordsState state = none ? RecordsState::Missing : RecordsState::Refused;
    if (opened.IsOpen()) state = ReadFile(folder / RecordsFileName, records, reason);
    // Kept files are added only when the file was read or is missing. Damaged and Refused leave
    // the records empty. Reading never deletes kept files.
    if (state == RecordsState::Read || state == RecordsState::Missing) MergeKept(opened, folder, records);
    if (failure) *failure = reason;
    return state;
}

bool UpdateRecords(const fs::path& folder, const std::function<void(Records&)>& change, std::string& failure,
                   std::chrono::milliseconds patience) {
    const OpenFolder opened = OpenRecordsFolder(folder, true, failure);
    if (!opened.IsOpen()) return false;
    const RecordsLock lock(opened, patience, failure);
    // Without the lock nothing is read or written; `failure` holds the reason.
    if (!lock.Held()) return false;
    const fs::path file = folder / RecordsFileName;
    Records records;
    std::string unread;
    switch (ReadFile(file, records, unread)) {
        case RecordsState::Refused: failure = unread; return false;
        // Moved aside only when the file could be replaced anyway. A failed move stops the update,
        // so the damaged file is not overwritten.
        case RecordsState::Damaged: {
            SaveTarget target;
            std::string ignored;
            // A file that could not be replaced anyway stays as it is: the write fails below.
            if (ResolveSaveTarget(file, target, ignored) && MayReplace(target, ignored) &&
                !KeepUnreadableAside(file, failure, "the records file"))
                return false;
            break;
        }
        case RecordsState::Missing:
        case RecordsState::Read: break;
    }
    // Merged under the lock, after the file is read. A kept file written after this listing is not
    // in `merged` and stays for the next update.
    const std::vector<std::string> merged = MergeKept(opened, folder, records);
    change(records);
    if (!ReplaceFileContents(file, FormatRecords(records), failure)) return false;
    // Deleted only after the write succeeded, so a failed write loses no kept records.
    for (const std::string& name : merged) ::unlinkat(opened.Fd(), name.c_str(), 0);
    return true;
}

// Builds records from empty, applies the delta stamped with the current time, and writes them
// under a random name. No lock is taken, so this works while another game holds it. ReadFile later
// reads the file like the records file.
bool KeepRecordsForLater(const fs::path& folder, const RecordsDelta& delta, std::string& failure) {
    const OpenFolder opened = OpenRecordsFolder(folder, true, failure);
    if (!opened.IsOpen()) return false;
    Records kept;
    ApplyDelta(delta, kept);
    char random[17];
    std::snprintf(random, sizeof random, "%016llx", static_cast<unsigned long long>(FreshRandom()));
    return ReplaceFileContents(folder / (std::string(KeptPrefix) + random), FormatRecords(kept), failure);
}

}  // namespace flumox
