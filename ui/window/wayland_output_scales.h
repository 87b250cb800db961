#pragma once

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

namespace flumox {

// Tells when the scale of an output changes on Wayland. A compositor may
// change it and keep the output's logical size (mutter does, at 200 % as at
// 100 %); the toolkit's screen then takes the new scale without a signal of
// any kind, and a window would go on drawing at the old one. The outputs are
// watched through the compositor's own announcements, on the toolkit's
// connection. Does nothing on other platforms.
class WaylandOutputScales final : public QObject {
    Q_OBJECT

public:
    explicit WaylandOutputScales(QObject* parent);
    ~WaylandOutputScales() override;
    WaylandOutputScales(const WaylandOutputScales&) = delete;
    WaylandOutputScales& operator=(const WaylandOutputScales&) = delete;

signals:
    // After the toolkit has taken the new scale too.
    void Changed();

private:
    struct Output {
        WaylandOutputScales* owner;
        std::uint32_t name;
        void* proxy = nullptr;
        std::int32_t scale = 1;
        std::int32_t announced = 1;
        bool described = false;
    };

    static void Announce(void* data, void* registry, std::uint32_t name, const char* interface,
                         std::uint32_t version);
    static void Withdraw(void* data, void* registry, std::uint32_t name);
    static void Scale(void* data, void* output, std::int32_t factor);
    static void Done(void* data, void* output);

    void* registry_ = nullptr;
    std::vector<std::unique_ptr<Output>> outputs_;
};

}  // namespace flumox
