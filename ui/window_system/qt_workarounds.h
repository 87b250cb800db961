#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flumox {

// The toolkit's faults that the X11 and Wayland glue mends, each proven on
// the Qt versions its entry names. On any other Qt, built or running, the
// glue leaves the toolkit alone: a later Qt may have mended the fault itself,
// or moved what the glue reaches past it.
enum class QtFault {
    X11SizeStepsDropped,         // x11_size_steps: TellX11SizeSteps
    X11RefusedSizeKept,          // x11_size_steps: AskX11SizeAgain
    WaylandMinimumWithoutFrame,  // wayland_size_floor
    WaylandScaleOnlyAtSurface,   // wayland_scale
    WaylandScaleChangeUntold,    // wayland_output_scales
};

// Whether the glue mends `fault` here: both the Qt this was built with and
// the one it runs on (qVersion()) are among those it is proven on. The first
// time a fault is left alone the debug log says so, once.
bool Mending(QtFault fault);

// Why the glue leaves `fault` alone with a Qt of these versions ("6.4.2"), as
// the debug log says it; nothing where it mends the fault.
std::optional<std::string> LeftAlone(QtFault fault, std::string_view built, std::string_view running);

// Every Qt version some fault is proven on, each once; the build checks the
// Qt it finds against the same list (FLUMOX_QT_PROVEN_VERSIONS).
std::vector<std::string> QtVersionsProven();

}  // namespace flumox
