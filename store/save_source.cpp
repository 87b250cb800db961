#include "store/save_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <streambuf>

#include "store/save_target.h"

namespace flumox {

// Reads a file descriptor through a fixed buffer, closing it at the end.
class SaveSource::Buffer : public std::streambuf {
public:
    explicit Buffer(int fd) : fd_(fd) { setg(bytes_.data(), bytes_.data(), bytes_.data()); }
    ~Buffer() override { ::close(fd_); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    int Error() const { return error_; }

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        ssize_t got = 0;
        do {
            got = ::read(fd_, bytes_.data(), bytes_.size());
        } while (got < 0 && errno == EINTR);
        // A read error ends the file there and is kept: the file may be
        // whole, and must not pass for a damaged one.
        if (got < 0) error_ = errno;
        if (got <= 0) return traits_type::eof();
        setg(bytes_.data(), bytes_.data(), bytes_.data() + got);
        return traits_type::to_int_type(*gptr());
    }

private:
    int fd_;
    int error_ = 0;
    std::array<char, 4096> bytes_{};
};

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "no regular file";
}

namespace {

// Only a permission refusal says something about the file itself; any other
// error is the system's, for now.
SaveSourceState StateForError(int error) {
    if (error == ENOENT) return SaveSourceState::Missing;
    if (error == EACCES || error == EPERM) return SaveSourceState::CannotOpen;
    return SaveSourceState::Unavailable;
}

}  // namespace

SaveSource::SaveSource(const std::filesystem::path& file) : stream_(std::make_unique<std::istream>(nullptr)) {
    SaveTarget target;
    std::string failure;
    if (!ResolveSaveTarget(file, target, failure)) {
        state_ = StateForError(errno);
        if (state_ == SaveSourceState::Missing) state_ = SaveSourceState::Unavailable;
        failure_ = failure;
        return;
    }
    if (!target.exists) return;  // Missing
    if (target.refusedLink || !S_ISREG(target.status.st_mode)) {
        state_ = SaveSourceState::NotRegular;
        failure_ = target.refusedLink ? RefusedLinkReason(target)
                                      : std::string("it is ") + KindOf(target.status.st_mode);
        return;
    }
    // Not through a link swapped in since the look, and never blocking.
    const int fd = ::openat(target.folder.Fd(), target.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        state_ = StateForError(errno);
        if (state_ != SaveSourceState::Missing) failure_ = std::string("cannot open it: ") + std::strerror(errno);
        return;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        state_ = SaveSourceState::Unavailable;
        failure_ = std::string("cannot look at it: ") + std::strerror(errno);
        ::close(fd);
        return;
    }
    if (!S_ISREG(status.st_mode)) {
        state_ = SaveSourceState::NotRegular;
        failure_ = std::string("it is ") + KindOf(status.st_mode);
        ::close(fd);
        return;
    }
    // A regular file never blocks; the flag was only for the open.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    state_ = SaveSourceState::Opened;
    buffer_ = std::make_unique<Buffer>(fd);
    stream_->rdbuf(buffer_.get());  // clears the state a stream without a buffer has
}

SaveSource::~SaveSource() = default;

SaveSourceState SaveSource::State() const {
    return buffer_ && buffer_->Error() ? SaveSourceState::Unavailable : state_;
}

std::string SaveSource::Failure() const {
    if (buffer_ && buffer_->Error()) return std::string("cannot read it: ") + std::strerror(buffer_->Error());
    return failure_;
}

std::istream& SaveSource::Stream() { return *stream_; }

}  // namespace flumox
