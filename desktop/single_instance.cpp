#include "desktop/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QWidget>

// A plain Unix domain socket and a notifier on the event loop: the toolkit's
// network library would cost every start its loading, and a dozen more
// libraries with it, for one connection made once.

namespace flumox {
namespace {

const QByteArray RaiseRequest = QByteArrayLiteral("raise\n");

// A live game accepts at once; a missing or stale name is refused at once.
// The limit only bounds a game that hangs with its queue full.
constexpr int ConnectMs = 100;
constexpr int PendingConnections = 4;
constexpr std::size_t ReadChunk = 64;

bool AddressOf(const QByteArray& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

int NewSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

bool WaitFor(int fd, short events) {
    pollfd watched{fd, events, 0};
    int ready;
    do {
        ready = ::poll(&watched, 1, ConnectMs);
    } while (ready < 0 && errno == EINTR);
    return ready == 1 && (watched.revents & events);
}

}  // namespace

QString InstanceServerName(const QString& folder) {
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    const QByteArray key = canonical.toUtf8() + '\0' + QByteArray::number(::getuid());
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16));
    const QString name = QStringLiteral("flumox-") + hash;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(runtime.isEmpty() ? QDir::tempPath() : runtime).filePath(name);
}

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent), path_(QFile::encodeName(serverName)) {}

SingleInstance::~SingleInstance() { StopListening(); }

bool SingleInstance::AskRunningToRaise() {
    sockaddr_un address;
    if (!AddressOf(path_, address)) return false;
    const int fd = NewSocket();
    if (fd < 0) return false;
    bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (!connected && (errno == EAGAIN || errno == EINPROGRESS) && WaitFor(fd, POLLOUT)) {
        int error = 0;
        socklen_t length = sizeof error;
        connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    bool sent = false;
    if (connected) {
        const ssize_t written =
            ::send(fd, RaiseRequest.constData(), static_cast<std::size_t>(RaiseRequest.size()), MSG_NOSIGNAL);
        sent = written == RaiseRequest.size();
    }
    ::close(fd);
    return sent;
}

SingleInstance::Claim SingleInstance::ClaimFolder() {
    if (AskRunningToRaise()) return Claim::HandedOver;
    Bound bound = Listen();
    // The name is taken: by a game that started a moment ago, or left behind
    // by one that was killed, on which nobody answers.
    if (bound == Bound::InUse) {
        if (AskRunningToRaise()) return Claim::HandedOver;
        ::unlink(path_.constData());
        bound = Listen();
    }
    if (bound != Bound::Listening)
        qWarning("Flumox: another start in this folder will not be noticed (%s)", std::strerror(errno));
    return Claim::Ours;
}

SingleInstance::Bound SingleInstance::Listen() {
    sockaddr_un address;
    if (!AddressOf(path_, address)) {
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
        if (bound) ::unlink(path_.constData());
        ::close(fd);
        errno = error;
        return error == EADDRINUSE ? Bound::InUse : Bound::Failed;
    }
    server_ = fd;
    accepting_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(accepting_.get(), &QSocketNotifier::activated, this, &SingleInstance::Accept);
    return Bound::Listening;
}

void SingleInstance::Accept() {
    int client;
    while ((client = ::accept4(server_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0) {
        auto notifier = std::make_unique<QSocketNotifier>(client, QSocketNotifier::Read);
        connect(notifier.get(), &QSocketNotifier::activated, this, [this, client] { ReadRequest(client); });
        clients_[client] = std::move(notifier);
        ReadRequest(client);  // the request may have come with the connection
    }
}

// A request is one short line; the other side closes after it.
void SingleInstance::ReadRequest(int client) {
    char bytes[ReadChunk];
    ssize_t got;
    while ((got = ::recv(client, bytes, sizeof bytes, 0)) > 0) {
        if (QByteArray::fromRawData(bytes, static_cast<qsizetype>(got)).contains(RaiseRequest)) emit RaiseRequested();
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
    ::unlink(path_.constData());
    server_ = -1;
}

void BringToFront(QWidget& window) {
    if (window.isMinimized()) window.showNormal();
    window.raise();
    window.activateWindow();
}

}  // namespace flumox
