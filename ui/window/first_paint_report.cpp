/*
 * Prints one marker line on standard error after a widget's first paint, for start-up timing;
 * without the bench variable it installs nothing.
 */
#include "ui/window/first_paint_report.h"

#include <cstdio>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace flumox {
namespace {

class FirstPaintWatcher final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Removed at the first paint, so later paints never queue another report.
            watched->removeEventFilter(this);
            // Reported once the paint has been handled and shown on the screen.
            QTimer::singleShot(0, this, [this] {
                std::fputs("first-paint\n", stderr);
                std::fflush(stderr);
                deleteLater();
            });
        }
        // Returning false lets the widget paint as usual; the filter only watches.
        return false;
    }
};

}  // namespace

void ReportFirstPaint(QWidget* widget) {
    if (!qEnvironmentVariableIsSet("FLUMOX_BENCH_STARTUP") || !widget) return;
    // Parented to the widget, the watcher goes with it if no paint ever comes.
    widget->installEventFilter(new FirstPaintWatcher(widget));
}

}  // namespace flumox
