/*
 * Turns an X display name or a Wayland socket name into the places a client would connect to, and
 * tests each place by connecting without sending anything. XDisplayAddresses parses the name into
 * local sockets and a TCP port, and WaylandDisplayAddresses joins the name with the runtime
 * folder. Answers builds a sockaddr_un for a local kind, or resolves the host for TCP, and hands
 * each address to ConnectsWithin, which opens a non-blocking socket and waits at most the timeout
 * for the connection.
 */
#include "desktop/display_address.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace flumox {
namespace {

// Display n listens on TCP port 6000 + n: display 2 is port 6002.
constexpr int XTcpPortBase = 6000;
constexpr const char* XSocketFolder = "/tmp/.X11-unix/X";

bool AllDigits(const std::string& text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// A socket path or abstract name that fits sockaddr_un, whose length is one
// past its end (an abstract name starts with a zero byte).
std::optional<socklen_t> UnixAddress(const DisplayAddress& address, sockaddr_un& unix) {
    std::memset(&unix, 0, sizeof unix);
    unix.sun_family = AF_UNIX;
    const bool abstract = address.kind == DisplayAddress::Kind::AbstractUnix;
    const std::size_t start = abstract ? 1 : 0;
    // A path must leave room for its closing zero byte, and an abstract name is held to the same
    // bound after its leading zero byte.
    if (start + address.where.size() >= sizeof unix.sun_path) return std::nullopt;
    std::memcpy(unix.sun_path + start, address.where.data(), address.where.size());
    // An abstract name's length counts no trailing zero, since every byte belongs to the name. A
    // path counts its closing zero: the 17 bytes of "/tmp/.X11-unix/X0" give the offset plus 18.
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + start + address.where.size() + (abstract ? 0 : 1));
}

// A connect that waits at most `timeoutMs` for a TCP host to answer.
bool ConnectsWithin(int family, const sockaddr* to, socklen_t length, int timeoutMs) {
    const int socketFd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socketFd < 0) return false;
    bool connected = ::connect(socketFd, to, length) == 0;
    // EINPROGRESS means the connect is pending. Poll waits until the socket is writable or the
    // timeout passes, and SO_ERROR then tells whether the connect succeeded.
    if (!connected && errno == EINPROGRESS) {
        pollfd waiting{socketFd, POLLOUT, 0};
        int error = 0;
        socklen_t size = sizeof error;
        connected = ::poll(&waiting, 1, timeoutMs) == 1 &&
                    ::getsockopt(socketFd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    ::close(socketFd);
    return connected;
}

}  // namespace

std::optional<std::vector<DisplayAddress>> XDisplayAddresses(const std::string& name) {
    if (name.empty()) return std::vector<DisplayAddress>{};
    // A name starting with '/' is a socket path, which is left to the toolkit.
    if (name.front() == '/') return std::nullopt;
    std::string protocol;
    std::string rest = name;
    if (const std::size_t slash = rest.find('/'); slash != std::string::npos) {
        protocol = rest.substr(0, slash);
        rest = rest.substr(slash + 1);
    }
    const std::size_t colon = rest.rfind(':');
    if (colon == std::string::npos) return std::vector<DisplayAddress>{};
    // A double colon ("host::0") is the DECnet form, which this check does not follow.
    if (colon > 0 && rest[colon - 1] == ':') return std::nullopt;
    std::string host = rest.substr(0, colon);
    // An IPv6 address in brackets.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    std::string number = rest.substr(colon + 1);
    // The screen after the dot must be digits and is then dropped, so ":1.0" looks for display 1.
    if (const std::size_t dot = number.find('.'); dot != std::string::npos) {
        if (!AllDigits(number.substr(dot + 1))) return std::vector<DisplayAddress>{};
        number.resize(dot);
    }
    // At most five digits, so stoi cannot overflow.
    if (!AllDigits(number) || number.size() > 5) return std::vector<DisplayAddress>{};
    const int display = std::stoi(number);
    const std::string socket = XSocketFolder + number;
    std::vector<DisplayAddress> addresses;
    const bool local = host.empty() || host == "unix";
    if (local && (protocol.empty() || protocol == "unix")) {
        addresses.push_back({DisplayAddress::Kind::AbstractUnix, socket, 0});
        addresses.push_back({DisplayAddress::Kind::UnixPath, socket, 0});
    }
    // A plain ":n" also tries the local host's TCP port, as the X client library does.
    const bool tcp = protocol.empty() ? host != "unix" : protocol != "unix";
    // ":0" yields the abstract socket, the socket path and localhost:6000. "unix:0" yields only
    // the two sockets. Display 70000 would pass port 65535 and gets no TCP address.
    if (tcp && display + XTcpPortBase <= 65535)
        addresses.push_back({DisplayAddress::Kind::Tcp, host.empty() ? "localhost" : host, XTcpPortBase + display});
    return addresses;
}

std::vector<DisplayAddress> WaylandDisplayAddresses(const std::string& waylandDisplay, const std::string& runtimeDir) {
    // Without WAYLAND_DISPLAY, the default name is only a guess.
    const std::string name = waylandDisplay.empty() ? "wayland-0" : waylandDisplay;
    if (name.front() == '/') return {{DisplayAddress::Kind::UnixPath, name, 0}};
    if (runtimeDir.empty()) return {};
    return {{DisplayAddress::Kind::UnixPath, runtimeDir + "/" + name, 0}};
}

bool Answers(const DisplayAddress& address, int timeoutMs) {
    if (address.kind != DisplayAddress::Kind::Tcp) {
        sockaddr_un unix;
        const std::optional<socklen_t> length = UnixAddress(address, unix);
        return length && ConnectsWithin(AF_UNIX, reinterpret_cast<const sockaddr*>(&unix), *length, timeoutMs);
    }
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // A host that cannot be resolved counts as not answering. Otherwise each resolved address is
    // tried in turn until one connects.
    if (::getaddrinfo(address.where.c_str(), std::to_string(address.port).c_str(), &wanted, &found) != 0) return false;
    bool answered = false;
    for (const addrinfo* each = found; each && !answered; each = each->ai_next)
        answered = ConnectsWithin(each->ai_family, each->ai_addr, each->ai_addrlen, timeoutMs);
    ::freeaddrinfo(found);
    return answered;
}

}  // namespace flumox
