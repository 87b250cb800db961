#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <memory>
#include <vector>

namespace flumox {

// Tells when the scale of an output changes on Wayland. A compositor may
// change it and keep the output's logical size (mutter does, at 200 % as at
// 100 %); the toolkit's screen then takes the new scale without a signal of
// any kind, and a window would go on drawing at the old one. The outputs are
// watched through the compositor's own announcements, on the toolkit's
// connection. Does nothing on other platforms. Mends
// QtFault::WaylandScaleChangeUntold, proven on Qt 6.4.2 (Debian 12) only.
//
// The same compositor lays its outputs out in device pixels: at 200 % a
// 1600 x 1200 output is said to be 1600 x 1200 in logical size too, while a
// window is shown at twice its size. The room a window has is then the
// logical size divided by the scale.
class WaylandOutputScales final : public QObject {
    Q_OBJECT

public:
    explicit WaylandOutputScales(QObject* parent);
    ~WaylandOutputScales() override;
    WaylandOutputScales(const WaylandOutputScales&) = delete;
    WaylandOutputScales& operator=(const WaylandOutputScales&) = delete;

    // The room a window has in an area of the screen at that place and of that
    // logical size: the area's size, or less where the output is laid out in
    // device pixels.
    QSize Room(QRect screen, QSize area) const;

signals:
    // After the toolkit has taken the new scale too.
    void Changed();

private:
    struct Output {
        WaylandOutputScales* owner = nullptr;
        std::uint32_t name = 0;
        void* proxy = nullptr;
        QPoint place;
        QSize mode;
        std::int32_t scale = 1;
        std::int32_t announced = 1;
        bool turned = false;
        bool described = false;
    };

    static void Announce(void* data, void* registry, std::uint32_t name, const char* interface, std::uint32_t version);
    static void Withdraw(void* data, void* registry, std::uint32_t name);
    static void Geometry(void* data, void* output, std::int32_t x, std::int32_t y, std::int32_t width,
                         std::int32_t height, std::int32_t subpixel, const char* make, const char* model,
                         std::int32_t transform);
    static void Mode(void* data, void* output, std::uint32_t flags, std::int32_t width, std::int32_t height,
                     std::int32_t refresh);
    static void Scale(void* data, void* output, std::int32_t factor);
    static void Done(void* data, void* output);

    void* registry_ = nullptr;
    std::vector<std::unique_ptr<Output>> outputs_;
};

}  // namespace flumox
