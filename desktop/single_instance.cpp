#include "desktop/single_instance.h"

#include "desktop/private_folder.h"
#include "desktop/runtime_folder.h"
#include "desktop/state_home.h"

#include <fcntl.h>
#include <pwd.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QWidget>

// A plain Unix domain socket and a notifier on the event loop: the toolkit's
// network library would cost every start its loading, and a dozen more
// libraries with it, for one connection made once.

namespace flumox {
namespace {

using Clock = std::chrono::steady_clock;

const QByteArray RaiseRequest = QByteArrayLiteral("raise\n");
const QByteArray RaisedAnswer = QByteArrayLiteral("raised\n");

// How long a second start waits for the running game to answer. A game that
// lives answers between two events; one that is stopped or hangs never does,
// and the start must not wait for it forever.
constexpr auto AnswerWait = std::chrono::milliseconds(3000);
// How long to wait before asking again a game that is starting or ending.
constexpr auto AskAgainAfter = std::chrono::milliseconds(20);
constexpr int PendingConnections = 64;
constexpr std::size_t ReadChunk = 64;

int NewSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

// The user and process at the other end of a connection.
bool PeerOf(int fd, ucred& peer) {
    socklen_t length = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0;
}

bool WaitFor(int fd, short events, Clock::time_point deadline) {
    pollfd watched{fd, events, 0};
    int ready;
    do {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        ready = ::poll(&watched, 1, static_cast<int>(std::max<long long>(0, left.count())));
    } while (ready < 0 && errno == EINTR);
    return ready == 1 && (watched.revents & (events | POLLHUP | POLLERR));
}

void Warn(const char* why) {
    std::fprintf(stderr, "Flumox: another start in this folder will not be noticed (%s)\n", why);
}

// The process holding the flock on `fd`, as the kernel lists it; 0 when that
// cannot be told (no /proc).
pid_t LockHolder(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) return 0;
    char file[64];
    std::snprintf(file, sizeof file, "%02x:%02x:%llu", ::major(status.st_dev), ::minor(status.st_dev),
                  static_cast<unsigned long long>(status.st_ino));
    std::FILE* locks = std::fopen("/proc/locks", "re");
    if (!locks) return 0;
    pid_t holder = 0;
    char line[256];
    while (!holder && std::fgets(line, sizeof line, locks)) {
        // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"; waiters have "->" after the number.
        char kind[16], which[64];
        long pid = 0;
        if (std::sscanf(line, "%*d: %15s %*s %*s %ld %63s", kind, &pid, which) == 3 &&
            std::strcmp(kind, "FLOCK") == 0 && std::strcmp(which, file) == 0)
            holder = static_cast<pid_t>(pid);
    }
    std::fclose(locks);
    return holder;
}

bool PlayersProcess(pid_t pid) {
    struct stat status {};
    const QByteArray folder = "/proc/" + QByteArray::number(pid);
    return ::stat(folder.constData(), &status) == 0 && status.st_uid == ::getuid();
}

// The base of the state folders: $XDG_STATE_HOME, else ~/.local/state in
// this user's home (HOME, else the password database's when it is this
// user's own). In bytes, as the file system has them.
std::string StateFolder() {
    const QByteArray state = qgetenv("XDG_STATE_HOME");
    if (state.startsWith('/')) return state.toStdString();
    const QByteArray home = qgetenv("HOME");
    const std::string base = home.startsWith('/') ? home.toStdString() : OwnHome();
    return base.empty() ? std::string() : base + "/.local/state";
}

// A folder that could have held the rendezvous but was refused is said
// once, in one line: the game then meets in the next place, as it would if
// that folder were missing.
void SayRefused(const std::string& folder, const std::string& why) {
    if (why.empty()) return;  // only missing: the next place, without a word
    std::fprintf(stderr, "Flumox: %s is not used for this folder's one game (%s)\n", folder.c_str(), why.c_str());
}

}  // namespace

QByteArray RendezvousFolder() {
    if (!RuntimeFolderProvided()) {
        const std::string runtime = OnlyThePlayerCanChange(qgetenv("XDG_RUNTIME_DIR").toStdString(), 0700);
        if (!runtime.empty()) return QByteArray::fromStdString(runtime);
    }
    std::string why;
    if (const std::string state = StateFolder(); !state.empty()) {
        const std::string ours = MakeFolderOnlyThePlayerCanChange(state + "/flumox", 0, &why);
        if (!ours.empty()) return QByteArray::fromStdString(ours);
        SayRefused(state + "/flumox", why);
    }
    // The last resort: a temporary folder, when it is root's sticky one or the player's.
    const std::string temp = TemporaryFolder() + "/flumox-" + std::to_string(::getuid());
    const std::string ours = MakeFolderOnlyThePlayerCanChange(temp, 0, &why);
    if (ours.empty()) SayRefused(temp, why);
    return QByteArray::fromStdString(ours);
}

QByteArray InstanceServerName(const QString& folder) {
    struct stat status {};
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0) return {};
    const QByteArray rendezvous = RendezvousFolder();
    if (rendezvous.isEmpty()) return {};
    char name[64];
    std::snprintf(name, sizeof name, "/flumox-%llx-%llx", static_cast<unsigned long long>(status.st_dev),
                  static_cast<unsigned long long>(status.st_ino));
    return rendezvous + name;
}

SingleInstance::SingleInstance(QByteArray serverName, QObject* parent) : QObject(parent), path_(std::move(serverName)) {
    const qsizetype slash = path_.lastIndexOf('/');
    name_ = path_.mid(slash + 1);
}

SingleInstance::~SingleInstance() {
    StopListening();
    if (lock_ >= 0) ::close(lock_);
    if (folder_ >= 0) ::close(folder_);
}

// The socket's address: its path, or, when that is too long for an address,
// the same name reached through the folder already open.
bool SingleInstance::AddressOf(sockaddr_un& address) const {
    address = {};
    address.sun_family = AF_UNIX;
    QByteArray path = path_;
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        path = "/proc/self/fd/" + QByteArray::number(folder_) + "/" + name_;
    if (name_.isEmpty() || folder_ < 0 || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

// A game that does not answer is reported only when a process of the
// player's holds the lock, as far as the kernel tells: a lock of another
// user's is none of ours, and this game then runs unguarded. The holder's
// process id is the one reported.
SingleInstance::Claim SingleInstance::NotRespondingUnlessForeign() {
    const pid_t holder = LockHolder(lock_);
    if (holder > 0 && !PlayersProcess(holder)) {
        Warn("the lock is held by another user");
        return Claim::Ours;
    }
    if (holder > 0) runningPid_ = holder;
    if (!runningPid_) {
        // Without /proc: the number the running game wrote.
        char text[32] = {};
        if (::pread(lock_, text, sizeof text - 1, 0) > 0) runningPid_ = static_cast<pid_t>(std::atol(text));
    }
    return Claim::NotResponding;
}

// Held for as long as the game lives, by the process itself: the kernel lets
// go of it when the process ends, however it ends.
bool SingleInstance::TakeLock() {
    if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) return false;
    const QByteArray pid = QByteArray::number(::getpid()) + '\n';
    // Only for the words of a start that finds the game silent.
    if (::ftruncate(lock_, 0) == 0) {
        [[maybe_unused]] const ssize_t written =
            ::pwrite(lock_, pid.constData(), static_cast<std::size_t>(pid.size()), 0);
    }
    return true;
}

SingleInstance::Claim SingleInstance::ClaimFolder() {
    if (path_.isEmpty()) {
        Warn("no folder of this user's alone to meet in");
        return Claim::Ours;
    }
    const qsizetype slash = path_.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? path_.left(slash) : QByteArray("/");
    folder_ = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ >= 0)
        lock_ = ::openat(folder_, (name_ + ".lock").constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lock_ < 0) {
        Warn(std::strerror(errno));
        return Claim::Ours;
    }
    const Clock::time_point deadline = Clock::now() + AnswerWait;
    for (;;) {
        if (TakeLock()) {
            // No game holds the name: what is left there is a killed game's.
            ::unlinkat(folder_, name_.constData(), 0);
            if (Listen() != Bound::Listening) Warn(std::strerror(errno));
            return Claim::Ours;
        }
        switch (AskToRaise(deadline)) {
            case Asked::Raised: return Claim::HandedOver;
            case Asked::Silent: return NotRespondingUnlessForeign();
            case Asked::Foreign: Warn("the name is held by another user"); return Claim::Ours;
            case Asked::Gone:  // starting, or ending: ask again
            case Asked::Busy: break;
        }
        if (Clock::now() >= deadline) return NotRespondingUnlessForeign();
        std::this_thread::sleep_for(AskAgainAfter);
    }
}

SingleInstance::Asked SingleInstance::AskToRaise(Clock::time_point deadline) {
    sockaddr_un address;
    if (!AddressOf(address)) return Asked::Gone;
    const int fd = NewSocket();
    if (fd < 0) return Asked::Busy;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // Refused or missing: no socket yet, or none any more. A full queue:
        // the game takes no connections.
        if (errno == EAGAIN) return Asked::Busy;
        if (errno != EINPROGRESS) return Asked::Gone;
        int error = 0;
        socklen_t length = sizeof error;
        if (!WaitFor(fd, POLLOUT, deadline) || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error)
            return Asked::Busy;
    }
    ucred peer{};
    if (!PeerOf(fd, peer)) return Asked::Busy;
    if (peer.uid != ::getuid()) return Asked::Foreign;
    runningPid_ = peer.pid;
    if (::send(fd, RaiseRequest.constData(), static_cast<std::size_t>(RaiseRequest.size()), MSG_NOSIGNAL) !=
        RaiseRequest.size())
        return Asked::Gone;
    QByteArray answer;
    while (WaitFor(fd, POLLIN, deadline)) {
        char bytes[ReadChunk];
        const ssize_t got = ::recv(fd, bytes, sizeof bytes, 0);
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (got <= 0) return Asked::Gone;  // it closed without an answer: it is ending
        answer.append(bytes, got);
        if (answer.contains(RaisedAnswer)) return Asked::Raised;
    }
    return Asked::Silent;
}

SingleInstance::Bound SingleInstance::Listen() {
    sockaddr_un address;
    if (!AddressOf(address)) {
        errno = ENAMETOOLONG;
        return Bound::Failed;
    }
    const int fd = NewSocket();
    if (fd < 0) return Bound::Failed;
    // Only this user may connect: the socket is made without group or other bits.
    const mode_t previous = ::umask(0077);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    const int bindError = errno;
    ::umask(previous);
    if (!bound || ::listen(fd, PendingConnections) != 0) {
        const int error = bound ? errno : bindError;
        if (bound) ::unlinkat(folder_, name_.constData(), 0);
        ::close(fd);
        errno = error;
        return Bound::Failed;
    }
    server_ = fd;
    accepting_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(accepting_.get(), &QSocketNotifier::activated, this, &SingleInstance::Accept);
    return Bound::Listening;
}

void SingleInstance::Accept() {
    int client;
    while ((client = ::accept4(server_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0) {
        ucred peer{};
        if (!PeerOf(client, peer) || peer.uid != ::getuid()) {
            ::close(client);  // only this user's starts are answered
            continue;
        }
        auto notifier = std::make_unique<QSocketNotifier>(client, QSocketNotifier::Read);
        connect(notifier.get(), &QSocketNotifier::activated, this, [this, client] { ReadRequest(client); });
        clients_[client] = std::move(notifier);
        ReadRequest(client);  // the request may have come with the connection
    }
}

// A request is one short line, answered once the window has been raised; the
// other side closes after the answer.
void SingleInstance::ReadRequest(int client) {
    char bytes[ReadChunk];
    ssize_t got;
    while ((got = ::recv(client, bytes, sizeof bytes, 0)) > 0) {
        if (!QByteArray::fromRawData(bytes, static_cast<qsizetype>(got)).contains(RaiseRequest)) continue;
        emit RaiseRequested();
        [[maybe_unused]] const ssize_t sent = ::send(client, RaisedAnswer.constData(),
                                                     static_cast<std::size_t>(RaisedAnswer.size()),
                                                     MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    const bool ended = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
    if (!ended) return;
    // This may run inside the notifier's own signal: it goes once that is over.
    const auto found = clients_.find(client);
    if (found != clients_.end()) {
        found->second->setEnabled(false);
        found->second.release()->deleteLater();
        clients_.erase(found);
    }
    ::close(client);
}

void SingleInstance::StopListening() {
    for (auto& [client, notifier] : clients_) {
        notifier.reset();
        ::close(client);
    }
    clients_.clear();
    if (server_ < 0) return;
    accepting_.reset();
    ::close(server_);
    ::unlinkat(folder_, name_.constData(), 0);
    server_ = -1;
}

void TellRunningGameDoesNotRespond(pid_t pid) {
    const QString text =
        pid > 0
            ? QCoreApplication::translate("SingleInstance",
                                          "FLUMOX is already running in this folder (process %1) and does not respond.")
                  .arg(pid)
            : QCoreApplication::translate("SingleInstance",
                                          "FLUMOX is already running in this folder and does not respond.");
    std::fprintf(stderr, "Flumox: %s\n", text.toLocal8Bit().constData());
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return;
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("SingleInstance", "FLUMOX Is Already Running"),
                    text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("NotRespondingMessage"));
    box.exec();
}

void BringToFront(QWidget& window) {
    if (window.isMinimized()) window.showNormal();
    window.raise();
    window.activateWindow();
}

}  // namespace flumox
