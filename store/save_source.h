#pragma once

#include <filesystem>
#include <istream>
#include <memory>
#include <string>

#include <sys/types.h>

namespace flumox {

// What a file that is no regular file is, in words for a failure reason
// ("a directory", "a FIFO", ...).
const char* KindOf(mode_t mode);

// What opening the save file for reading found.
enum class SaveSourceState {
    Missing,      // no file of that name, or a symlink to nothing
    NotRegular,   // a directory, FIFO, device, socket or a link that may not be
                  // followed (MayFollowLink): never read, never replaced
    CannotOpen,   // there, but this user may not open it (a permission refusal)
    Unavailable,  // a fault outside the file kept it from being read: too many
                  // open files, no memory, an I/O error, ... Perhaps readable
                  // a moment later; its contents are unknown.
    Opened,       // a regular file, open for reading
};

// The save file opened for reading, following symlinks as ResolveSaveTarget
// does. Opening never blocks
// (a FIFO without a writer would wait forever), and only a regular file is
// read at all: a FIFO or /dev/zero would otherwise never end.
class SaveSource {
public:
    explicit SaveSource(const std::filesystem::path& file);
    ~SaveSource();
    SaveSource(const SaveSource&) = delete;
    SaveSource& operator=(const SaveSource&) = delete;

    // Once the stream has been read: Unavailable when reading it failed.
    SaveSourceState State() const;
    // Why it is not Opened, for messages; empty when Opened or Missing.
    std::string Failure() const;
    // The file's bytes; only when Opened.
    std::istream& Stream();

private:
    class Buffer;

    SaveSourceState state_ = SaveSourceState::Missing;
    std::string failure_;
    std::unique_ptr<Buffer> buffer_;
    std::unique_ptr<std::istream> stream_;
};

}  // namespace flumox
