#pragma once

#include <optional>
#include <string>
#include <vector>

namespace flumox {

// One place where a display server may listen.
struct DisplayAddress {
    enum class Kind { UnixPath, AbstractUnix, Tcp };
    Kind kind = Kind::UnixPath;
    std::string where;  // the socket's path or abstract name, or the host
    int port = 0;       // for TCP

    bool operator==(const DisplayAddress&) const = default;
};

// Where an X client connects for a display name ("[protocol/][host]:number[.screen]"),
// in the order it tries them. Empty for a name no client can connect to;
// nothing at all (std::nullopt) for a form this check does not follow (a
// socket path, DECnet), which is left to the toolkit.
std::optional<std::vector<DisplayAddress>> XDisplayAddresses(const std::string& name);

// Where a Wayland client connects: WAYLAND_DISPLAY (or "wayland-0") in the
// runtime folder, or WAYLAND_DISPLAY itself when it is an absolute path.
// Empty when the client would not even try (no runtime folder for a relative
// name, a path too long for a socket).
std::vector<DisplayAddress> WaylandDisplayAddresses(const std::string& waylandDisplay, const std::string& runtimeDir);

// Whether a server accepts a connection there; a TCP host gets `timeoutMs`
// to answer. Only connects, and closes again at once: no byte is sent.
bool Answers(const DisplayAddress& address, int timeoutMs = 3000);

}  // namespace flumox
