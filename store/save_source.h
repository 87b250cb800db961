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
    Missing,     // no file of that name, or a symlink to nothing
    NotRegular,  // a directory, FIFO, device, socket or a link that may not be
                 // followed (MayFollowLink): never read, never replaced
    CannotOpen,  // there, but it cannot be opened (e.g. no read permission)
    Opened,      // a regular file, open for reading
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

    SaveSourceState State() const { return state_; }
    // Why it is not Opened, for messages; empty when Opened or Missing.
    const std::string& Failure() const { return failure_; }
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
