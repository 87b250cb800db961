#include "ui/window/autosave_driver.h"

#include <utility>

namespace flumox {

AutosaveDriver::AutosaveDriver(std::function<SaveValues()> values, Autosave::Writer write, QObject* parent)
    : QObject(parent), values_(std::move(values)), write_(std::move(write)) {
    timer_.setSingleShot(true);
    timer_.setInterval(Autosave::Delay);
    connect(&timer_, &QTimer::timeout, this, &AutosaveDriver::Due);
}

void AutosaveDriver::Begin() { autosave_.Begin(values_()); }

void AutosaveDriver::Changed() {
    if (autosave_.Changed()) timer_.start();
}

void AutosaveDriver::End() {
    autosave_.End();
    timer_.stop();
}

void AutosaveDriver::Due() { autosave_.Due(values_(), write_); }

}  // namespace flumox
