#include "store/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace flumox {
namespace {

// A leftover from a run that died between creating and renaming its file
// holds a name only once; the next attempt takes the next name.
constexpr int NameAttempts = 100;

std::string Describe(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

// The file being written, removed again unless it has been renamed into place.
class FreshFile {
public:
    explicit FreshFile(const std::filesystem::path& beside) {
        for (int attempt = 0; attempt < NameAttempts && fd_ < 0; ++attempt) {
            path_ = beside;
            path_ += "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST) break;
        }
        if (fd_ < 0) path_.clear();
    }
    FreshFile(const FreshFile&) = delete;
    FreshFile& operator=(const FreshFile&) = delete;
    ~FreshFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!path_.empty()) ::unlink(path_.c_str());
    }

    bool IsOpen() const { return fd_ >= 0; }

    bool Write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                if (written == 0) errno = EIO;
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

    bool SyncAndClose() {
        const bool synced = ::fsync(fd_) == 0;
        const int savedErrno = errno;
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        if (!synced) errno = savedErrno;
        return synced && closed;
    }

    bool RenameTo(const std::filesystem::path& target) {
        if (::rename(path_.c_str(), target.c_str()) != 0) return false;
        path_.clear();
        return true;
    }

private:
    std::filesystem::path path_;
    int fd_ = -1;
};

// Makes the rename itself survive a power cut. The new contents are in place
// already, so a failure here is no failure of the save.
void SyncDirectoryOf(const std::filesystem::path& file) {
    const auto directory = file.parent_path();
    const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool ReplaceFileContents(const std::filesystem::path& file, std::string_view contents, std::string& failure) {
    FreshFile fresh(file);
    if (!fresh.IsOpen()) {
        failure = Describe("cannot create a file beside it");
        return false;
    }
    if (!fresh.Write(contents)) {
        failure = Describe("cannot write");
        return false;
    }
    if (!fresh.SyncAndClose()) {
        failure = Describe("cannot flush to disk");
        return false;
    }
    if (!fresh.RenameTo(file)) {
        failure = Describe("cannot replace it");
        return false;
    }
    SyncDirectoryOf(file);
    return true;
}

}  // namespace flumox
