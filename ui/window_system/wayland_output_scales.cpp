#include "ui/window_system/wayland_output_scales.h"

#include <QTimer>

#include <wayland-client-protocol.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "ui/window_system/qt_workarounds.h"
#include "ui/window_system/wayland_client.h"
#include "ui/window_system/wayland_native.h"

namespace flumox {
namespace {

// Requests by their numbers in the core protocol.
constexpr std::uint32_t GetRegistryRequest = WL_DISPLAY_GET_REGISTRY;
constexpr std::uint32_t BindRequest = WL_REGISTRY_BIND;
// The scale and the end of a description came with the output's version 2.
constexpr std::uint32_t ScaleVersion = WL_OUTPUT_SCALE_SINCE_VERSION;
static_assert(WL_OUTPUT_DONE_SINCE_VERSION <= ScaleVersion);

// The listeners' entries, in the order of the protocol's events; the client
// library calls each with the arguments the event carries. The protocol's
// own listeners hold the order.
using Entry = void (*)();
static_assert(offsetof(wl_output_listener, geometry) == 0 * sizeof(Entry) &&
              offsetof(wl_output_listener, mode) == 1 * sizeof(Entry) &&
              offsetof(wl_output_listener, done) == 2 * sizeof(Entry) &&
              offsetof(wl_output_listener, scale) == 3 * sizeof(Entry));
static_assert(offsetof(wl_registry_listener, global) == 0 * sizeof(Entry) &&
              offsetof(wl_registry_listener, global_remove) == 1 * sizeof(Entry));

constexpr std::uint32_t CurrentMode = WL_OUTPUT_MODE_CURRENT;

}  // namespace

void WaylandOutputScales::Announce(void* data, void* registry, std::uint32_t name, const char* interface,
                                   std::uint32_t version) {
    auto* self = static_cast<WaylandOutputScales*>(data);
    const WaylandClient& client = LoadedWaylandClient();
    if (std::strcmp(interface, "wl_output") != 0 || version < ScaleVersion) return;
    static Entry outputEvents[] = {reinterpret_cast<Entry>(&Geometry), reinterpret_cast<Entry>(&Mode),
                                   reinterpret_cast<Entry>(&Done), reinterpret_cast<Entry>(&Scale)};
    auto output = std::make_unique<Output>();
    output->owner = self;
    output->name = name;
    output->proxy = client.marshalConstructorVersioned(registry, BindRequest, client.outputInterface, ScaleVersion,
                                                       name, "wl_output", ScaleVersion, nullptr);
    if (!output->proxy) return;
    client.addListener(output->proxy, outputEvents, output.get());
    self->outputs_.push_back(std::move(output));
}

void WaylandOutputScales::Withdraw(void* data, void*, std::uint32_t name) {
    auto& outputs = static_cast<WaylandOutputScales*>(data)->outputs_;
    const auto gone = std::find_if(outputs.begin(), outputs.end(), [name](const auto& o) { return o->name == name; });
    if (gone == outputs.end()) return;
    LoadedWaylandClient().destroy((*gone)->proxy);
    outputs.erase(gone);
}

void WaylandOutputScales::Geometry(void* data, void*, std::int32_t x, std::int32_t y, std::int32_t, std::int32_t,
                                   std::int32_t, const char*, const char*, std::int32_t transform) {
    auto& output = *static_cast<Output*>(data);
    output.place = QPoint(x, y);
    // The odd transforms turn the output a quarter, flipped or not: its mode
    // is then the other way round.
    output.turned = transform % 2 != 0;
}

void WaylandOutputScales::Mode(void* data, void*, std::uint32_t flags, std::int32_t width, std::int32_t height,
                               std::int32_t) {
    if (flags & CurrentMode) static_cast<Output*>(data)->mode = QSize(width, height);
}

void WaylandOutputScales::Scale(void* data, void*, std::int32_t factor) { static_cast<Output*>(data)->scale = factor; }

QSize WaylandOutputScales::Room(QRect screen, QSize area) const {
    for (const auto& output : outputs_) {
        const QSize pixels = output->turned ? output->mode.transposed() : output->mode;
        if (output->scale > 1 && output->place == screen.topLeft() && pixels == screen.size())
            return area / output->scale;
    }
    return area;
}

// A description ends with done. A scale other than the last one is a change,
// which the toolkit takes from its own copy of the same events: the change is
// told once they are all handled. So is the first description of an output
// at a scale above 1: the room on it may be less than the toolkit says.
void WaylandOutputScales::Done(void* data, void*) {
    Output& output = *static_cast<Output*>(data);
    const bool changed = output.described ? output.scale != output.announced : output.scale > 1;
    output.described = true;
    output.announced = output.scale;
    if (changed) QTimer::singleShot(0, output.owner, [owner = output.owner] { emit owner->Changed(); });
}

WaylandOutputScales::WaylandOutputScales(QObject* parent) : QObject(parent) {
    void* display = WaylandDisplay();
    const WaylandClient& client = LoadedWaylandClient();
    if (!display || !client.Complete() || !Mending(QtFault::WaylandScaleChangeUntold)) return;
    // The outputs are described before the window is first fitted: on an
    // event queue of this object's own, two round trips (the announcements,
    // then the outputs' descriptions). After that their events come with the
    // toolkit's own, which it dispatches on the main thread.
    void* queue = client.createQueue(display);
    void* wrapper = queue ? client.createWrapper(display) : nullptr;
    if (wrapper) {
        client.setQueue(wrapper, queue);
        registry_ = client.marshalConstructor(wrapper, GetRegistryRequest, client.registryInterface, nullptr);
        client.destroyWrapper(wrapper);
    }
    if (registry_) {
        static Entry registryEvents[] = {reinterpret_cast<Entry>(&Announce), reinterpret_cast<Entry>(&Withdraw)};
        client.addListener(registry_, registryEvents, this);
        if (client.roundtripQueue(display, queue) >= 0) client.roundtripQueue(display, queue);
        client.setQueue(registry_, nullptr);
        for (const auto& output : outputs_) client.setQueue(output->proxy, nullptr);
        // Whatever came in before the move.
        client.dispatchQueuePending(display, queue);
    }
    if (queue) client.destroyQueue(queue);
}

WaylandOutputScales::~WaylandOutputScales() {
    const WaylandClient& client = LoadedWaylandClient();
    for (const auto& output : outputs_) client.destroy(output->proxy);
    if (registry_) client.destroy(registry_);
}

}  // namespace flumox
