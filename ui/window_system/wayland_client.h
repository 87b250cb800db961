#pragma once

#include <cstdint>

namespace flumox {

// The few calls of the Wayland client library that the window needs beyond
// what the toolkit passes on. The library is the one the toolkit's Wayland
// plugin has loaded: it is found, never loaded, so nothing changes on X11 and
// no build needs its headers. Every entry is null where it is not loaded.
struct WaylandClient {
    using Marshal = void (*)(void* proxy, std::uint32_t opcode, ...);
    using MarshalConstructor = void* (*)(void* proxy, std::uint32_t opcode, const void* interface, ...);
    using MarshalConstructorVersioned = void* (*)(void* proxy, std::uint32_t opcode, const void* interface,
                                                  std::uint32_t version, ...);
    using AddListener = int (*)(void* proxy, void (**listener)(), void* data);
    using Destroy = void (*)(void* proxy);
    using CreateWrapper = void* (*)(void* proxy);
    using SetQueue = void (*)(void* proxy, void* queue);
    using CreateQueue = void* (*)(void* display);
    using DestroyQueue = void (*)(void* queue);
    using OnQueue = int (*)(void* display, void* queue);

    Marshal marshal = nullptr;
    MarshalConstructor marshalConstructor = nullptr;
    MarshalConstructorVersioned marshalConstructorVersioned = nullptr;
    AddListener addListener = nullptr;
    Destroy destroy = nullptr;
    CreateWrapper createWrapper = nullptr;
    Destroy destroyWrapper = nullptr;
    SetQueue setQueue = nullptr;
    CreateQueue createQueue = nullptr;
    DestroyQueue destroyQueue = nullptr;
    OnQueue roundtripQueue = nullptr;
    OnQueue dispatchQueuePending = nullptr;
    const void* registryInterface = nullptr;
    const void* outputInterface = nullptr;

    bool Complete() const {
        return marshal && marshalConstructor && marshalConstructorVersioned && addListener && destroy &&
               createWrapper && destroyWrapper && setQueue && createQueue && destroyQueue && roundtripQueue &&
               dispatchQueuePending && registryInterface && outputInterface;
    }
};

// The loaded library's calls, looked up once.
const WaylandClient& LoadedWaylandClient();

}  // namespace flumox
