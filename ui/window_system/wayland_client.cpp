/*
 * Finds, once per process, the Wayland client library that is already loaded and fills a table of
 * its calls and interface descriptions. An absent library or symbol leaves its entry null, which
 * callers test with Complete() before using any of them.
 */
#include "ui/window_system/wayland_client.h"

#include <dlfcn.h>

namespace flumox {
namespace {

template <typename Entry>
Entry Find(void* library, const char* name) {
    // dlsym gives null for a symbol the library lacks, and the cast keeps it null.
    return reinterpret_cast<Entry>(::dlsym(library, name));
}

WaylandClient Look() {
    WaylandClient client;
    // RTLD_NOLOAD returns a handle only for a library already in the process. On X11, or where no
    // Wayland plugin loaded it, nothing is found and the whole table stays null.
    void* library = ::dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (!library) return client;
    client.marshal = Find<WaylandClient::Marshal>(library, "wl_proxy_marshal");
    client.marshalConstructor = Find<WaylandClient::MarshalConstructor>(library, "wl_proxy_marshal_constructor");
    client.marshalConstructorVersioned =
        Find<WaylandClient::MarshalConstructorVersioned>(library, "wl_proxy_marshal_constructor_versioned");
    client.addListener = Find<WaylandClient::AddListener>(library, "wl_proxy_add_listener");
    client.destroy = Find<WaylandClient::Destroy>(library, "wl_proxy_destroy");
    client.createWrapper = Find<WaylandClient::CreateWrapper>(library, "wl_proxy_create_wrapper");
    client.destroyWrapper = Find<WaylandClient::Destroy>(library, "wl_proxy_wrapper_destroy");
    client.setQueue = Find<WaylandClient::SetQueue>(library, "wl_proxy_set_queue");
    client.createQueue = Find<WaylandClient::CreateQueue>(library, "wl_display_create_queue");
    client.destroyQueue = Find<WaylandClient::DestroyQueue>(library, "wl_event_queue_destroy");
    client.roundtripQueue = Find<WaylandClient::OnQueue>(library, "wl_display_roundtrip_queue");
    client.dispatchQueuePending = Find<WaylandClient::OnQueue>(library, "wl_display_dispatch_queue_pending");
    // The interface descriptions are data, not functions, so they are kept as untyped addresses.
    client.registryInterface = ::dlsym(library, "wl_registry_interface");
    client.outputInterface = ::dlsym(library, "wl_output_interface");
    // The handle only counts the library's users up; the toolkit keeps it loaded.
    ::dlclose(library);
    return client;
}

}  // namespace

const WaylandClient& LoadedWaylandClient() {
    // A function-local static is initialised once, even with threads, so every caller shares this
    // one table and the lookup never repeats.
    static const WaylandClient client = Look();
    return client;
}

}  // namespace flumox
