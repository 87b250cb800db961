#include "store/replace_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "store/save_target.h"

namespace flumox {
namespace {

// A name is taken only by chance or by a leftover; a few more random names
// are enough.
constexpr int NameAttempts = 16;

std::string Describe(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

bool WriteAllAt(int fd, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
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
// Made only where no file, and no link, of its name is: never through one.
class FreshFile {
public:
    explicit FreshFile(const SaveTarget& beside) : folder_(beside.folder.Fd()) {
        if (!beside.folder.IsOpen()) {
            errno = beside.folderError;
            return;
        }
        for (int attempt = 0; attempt < NameAttempts && fd_ < 0; ++attempt) {
            name_ = FreshFileName(beside.name, FreshRandom());
            fd_ = ::openat(folder_, name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST) break;
        }
        if (fd_ < 0) name_.clear();
    }
    FreshFile(const FreshFile&) = delete;
    FreshFile& operator=(const FreshFile&) = delete;
    ~FreshFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!name_.empty()) ::unlinkat(folder_, name_.c_str(), 0);
    }

    bool IsOpen() const { return fd_ >= 0; }

    // Gives the fresh file the old one's owner (only root may, and then must,
    // so that the player's file does not end up root's) and mode. The owner
    // goes first: a change of owner clears set-id bits.
    bool TakeOwnerAndModeOf(const struct stat& old) {
        if (::geteuid() == 0) (void)::fchown(fd_, old.st_uid, old.st_gid);
        return ::fchmod(fd_, old.st_mode & 07777) == 0;
    }

    bool Write(std::string_view bytes) { return WriteAllAt(fd_, bytes, 0); }

    bool SyncAndClose() {
        const int fd = fd_;
        fd_ = -1;
        return flumox::SyncAndClose(fd);
    }

    bool RenameTo(const std::string& target) {
        if (::renameat(folder_, name_.c_str(), folder_, target.c_str()) != 0) return false;
        name_.clear();
        return true;
    }

private:
    int folder_;
    std::string name_;
    int fd_ = -1;
};

// Makes the rename itself survive a power cut. The new contents are in place
// already, so a failure here is no failure of the save.
void SyncFolder(const OpenFolder& folder) { ::fsync(folder.Fd()); }

// What stops a write before it starts: the process's file-size limit, and the
// space the file system has left for the blocks the file grows by.
bool RoomFor(int fd, const struct stat& old, std::size_t size, std::string& failure) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && size > limit.rlim_cur) {
        failure = "the file-size limit (" + std::to_string(limit.rlim_cur) + " bytes) is too small for the save";
        return false;
    }
    struct statvfs space {};
    if (::fstatvfs(fd, &space) != 0) return true;  // unknown: the write itself will tell
    const unsigned long long block = space.f_frsize ? space.f_frsize : 512;
    const unsigned long long needed = (size + block - 1) / block * block;
    const unsigned long long held = static_cast<unsigned long long>(old.st_blocks) * 512;
    const unsigned long long free = (::geteuid() == 0 ? space.f_bfree : space.f_bavail) * block;
    if (needed > held && needed - held > free) {
        failure = "not enough free space on the disk to write it in place";
        return false;
    }
    return true;
}

// Without a fresh file the old contents cannot survive every failed write, so
// this is only for a file the player may write in a folder that refuses new
// files. It never destroys first: the new bytes go over the old ones, and only
// then is the file cut to their length.
bool WriteInPlace(const SaveTarget& target, std::string_view contents, std::string& failure) {
    const int fd = ::openat(target.folder.Fd(), target.name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        failure = Describe("cannot open it for writing");
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_dev != target.status.st_dev ||
        status.st_ino != target.status.st_ino) {
        ::close(fd);
        failure = "it changed while it was being saved";
        return false;
    }
    if (!RoomFor(fd, status, contents.size(), failure)) {
        ::close(fd);
        return false;
    }
    if (!WriteAllAt(fd, contents, 0) || ::ftruncate(fd, static_cast<off_t>(contents.size())) != 0) {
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

// A folder refuses new files to this user, but may still hold a file the user may write.
bool FolderRefusesNewFiles(int error) { return error == EACCES || error == EPERM; }

bool Replace(const SaveTarget& target, std::string_view contents, std::string& failure) {
    ClearLeftoverFreshFiles(target);
    FreshFile fresh(target);
    if (!fresh.IsOpen()) {
        const int error = errno;
        const std::string beside = Describe("cannot create a file beside it");
        if (!target.exists || !FolderRefusesNewFiles(error)) {
            failure = beside;
            return false;
        }
        if (WriteInPlace(target, contents, failure)) return true;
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
    if (!fresh.RenameTo(target.name)) {
        failure = Describe("cannot replace it");
        return false;
    }
    SyncFolder(target.folder);
    return true;
}

}  // namespace

bool ReplaceFileContents(const std::filesystem::path& file, std::string_view contents, std::string& failure) {
    SaveTarget target;
    if (!ResolveSaveTarget(file, target, failure) || !MayReplace(target, failure)) return false;
    if (Replace(target, contents, failure)) return true;
    if (target.folder.Removed()) failure = "its folder no longer exists";
    return false;
}

}  // namespace flumox
