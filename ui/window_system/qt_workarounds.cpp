#include "ui/window_system/qt_workarounds.h"

#include <QLoggingCategory>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <set>

namespace flumox {
namespace {

Q_LOGGING_CATEGORY(QtWorkarounds, "flumox.qt.workarounds")

struct KnownFault {
    QtFault fault;
    const char* what;  // the toolkit's fault, as the debug log names it
    // The Qt versions the glue is proven on, separated by spaces. Debian 12
    // ships 6.4.2; the window matrix (e2e/) is what proves a version.
    std::string_view provenOn;
};

constexpr std::array KnownFaults{
    // qxcbwindow: the WM_NORMAL_HINTS the plugin writes at every resize or
    // move carry no base size and no increment, so a window manager's drag
    // offers sizes no board fits.
    KnownFault{QtFault::X11SizeStepsDropped, "X11 size hints without base size and increment", "6.4.2"},
    // qxcbwindow: a size the window manager refused during a drag is taken
    // as granted, and never asked for again.
    KnownFault{QtFault::X11RefusedSizeKept, "an X11 size the window manager refused taken as granted", "6.4.2"},
    // qwaylandxdgshell: xdg_toplevel.set_min_size is told the widget's least
    // size without the title bar and border the plugin draws itself.
    KnownFault{QtFault::WaylandMinimumWithoutFrame, "the Wayland minimum size told without Qt's own frame", "6.4.2"},
    // qwaylandwindow: an output's new scale is taken only when a window's
    // surface is made; a shown window is drawn at the old one and blurred.
    KnownFault{QtFault::WaylandScaleOnlyAtSurface, "a new output scale taken only by a new Wayland surface", "6.4.2"},
    // qwaylandscreen: a new wl_output scale that keeps the logical size
    // (mutter) changes no QScreen property and emits no signal.
    KnownFault{QtFault::WaylandScaleChangeUntold, "a new Wayland output scale told to no program", "6.4.2"},
};

// In the order of QtFault, so that a fault finds its entry by its number.
constexpr bool EveryFaultInOrder() {
    for (std::size_t i = 0; i < KnownFaults.size(); ++i)
        if (static_cast<std::size_t>(KnownFaults[i].fault) != i) return false;
    return true;
}
static_assert(EveryFaultInOrder());

const KnownFault& Entry(QtFault fault) { return KnownFaults[static_cast<std::size_t>(fault)]; }

// Whole versions only: "6.4.2" is not proven by "6.4.20".
std::vector<std::string_view> Versions(std::string_view list) {
    std::vector<std::string_view> versions;
    for (std::size_t start = 0; start < list.size();) {
        std::size_t end = std::min(list.find(' ', start), list.size());
        if (end > start) versions.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return versions;
}

bool ProvenOn(const KnownFault& known, std::string_view version) {
    const std::vector<std::string_view> versions = Versions(known.provenOn);
    return std::find(versions.begin(), versions.end(), version) != versions.end();
}

}  // namespace

std::optional<std::string> LeftAlone(QtFault fault, std::string_view built, std::string_view running) {
    const KnownFault& known = Entry(fault);
    if (ProvenOn(known, built) && ProvenOn(known, running)) return std::nullopt;
    std::string said = "Qt ";
    said.append(running).append(" (built with ").append(built).append("): not mending ").append(known.what);
    said.append(", proven on Qt ").append(known.provenOn).append(" only");
    return said;
}

// The glue asks from the GUI thread only.
bool Mending(QtFault fault) {
    const std::optional<std::string> said = LeftAlone(fault, QT_VERSION_STR, qVersion());
    if (!said) return true;
    static std::set<QtFault> told;
    if (told.insert(fault).second) qCDebug(QtWorkarounds, "%s", said->c_str());
    return false;
}

std::vector<std::string> QtVersionsProven() {
    std::set<std::string> versions;
    for (const KnownFault& known : KnownFaults)
        for (std::string_view version : Versions(known.provenOn)) versions.emplace(version);
    return {versions.begin(), versions.end()};
}

}  // namespace flumox
