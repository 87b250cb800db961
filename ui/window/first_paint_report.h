#pragma once

class QWidget;

namespace flumox {

// For the start-up bench only: when FLUMOX_BENCH_STARTUP is set, writes one
// line to standard error once the widget has first been painted. Does nothing
// otherwise.
void ReportFirstPaint(QWidget* widget);

}  // namespace flumox
