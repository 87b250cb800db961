#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSize>

class QScreen;
class QWidget;
class QWindow;

namespace flumox {

class WaylandOutputScales;

// Tells when the room a window has on its screen may have changed: the window
// moved to another screen, its screen's available area or density changed (a
// new scale, a panel, a new resolution; on Wayland also a new scale that
// leaves the logical size as it was), or the window manager's frame round
// it changed size (as it does once the window is first framed).
class ScreenWatch final : public QObject {
    Q_OBJECT

public:
    explicit ScreenWatch(QWidget& window);

    // The room a window has in the area of its screen (less than the area
    // where a Wayland compositor lays the output out in device pixels).
    QSize Room(const QScreen& display, QSize area) const;

signals:
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow(QScreen* display);

    QWidget& window_;
    QPointer<QWindow> native_;
    QMetaObject::Connection area_;
    QMetaObject::Connection density_;
    QSize frame_;
    WaylandOutputScales* outputs_;
};

}  // namespace flumox
