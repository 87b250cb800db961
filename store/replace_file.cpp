#include "store/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "store/save_target.h"

namespace flumox {
namespace {

// A leftover from a run that died between creating and renaming its file
// holds a name only once; the next attempt takes the next name.
constexpr int NameAttempts = 100;

std::string Describe(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool SyncAndClose(int fd) {
    const bool synced = ::fsync(fd) == 0;
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!synced) errno = savedErrno;
    return synced && closed;
}

// The file being written, removed again unless it has been renamed into place.
class FreshFile {
public:
    explicit FreshFile(const std::filesystem::path& beside) {
        for (int attempt = 0; attempt < NameAttempts && fd_ < 0; ++attempt) {
            path_ = FreshFileName(beside, attempt);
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

    // Gives the fresh file the old one's owner (only root may, and then must,
    // so that the player's file does not end up root's) and mode. The owner
    // goes first: a change of owner clears set-id bits.
    bool TakeOwnerAndModeOf(const struct stat& old) {
        if (::geteuid() == 0) (void)::fchown(fd_, old.st_uid, old.st_gid);
        return ::fchmod(fd_, old.st_mode & 07777) == 0;
    }

    bool Write(std::string_view bytes) { return WriteAll(fd_, bytes); }

    bool SyncAndClose() {
        const int fd = fd_;
        fd_ = -1;
        return flumox::SyncAndClose(fd);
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

// Without a fresh file the old contents cannot survive a failed write; this is
// only for a file the player may write in a directory where nothing can be made.
bool WriteInPlace(const std::filesystem::path& target, std::string_view contents, std::string& failure) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        failure = Describe("cannot open it for writing");
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        failure = "it changed into something that is not a regular file";
        return false;
    }
    if (::ftruncate(fd, 0) != 0 || !WriteAll(fd, contents)) {
        failure = Describe("cannot write it in place");
        ::close(fd);
        return false;
    }
    if (!SyncAndClose(fd)) {
        failure = Describe("cannot flush it to disk");
        return false;
    }
    return true;
}

}  // namespace

bool ReplaceFileContents(const std::filesystem::path& file, std::string_view contents, std::string& failure) {
    SaveTarget target;
    if (!ResolveSaveTarget(file, target, failure) || !MayReplace(target, failure)) return false;
    ClearLeftoverFreshFiles(target.path);

    FreshFile fresh(target.path);
    if (!fresh.IsOpen()) {
        const std::string beside = Describe("cannot create a file beside it");
        if (!target.exists) {
            failure = beside;
            return false;
        }
        if (WriteInPlace(target.path, contents, failure)) return true;
        failure = beside + "; " + failure;
        return false;
    }
    if (target.exists && !fresh.TakeOwnerAndModeOf(target.status)) {
        failure = Describe("cannot give the new file the old one's permissions");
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
    if (!fresh.RenameTo(target.path)) {
        failure = Describe("cannot replace it");
        return false;
    }
    SyncDirectoryOf(target.path);
    return true;
}

}  // namespace flumox
