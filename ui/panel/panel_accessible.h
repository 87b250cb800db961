#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace flumox {

// The panel's interfaces for screen readers, installed once at start-up:
// the panel is a plain grouping (a reader must not take it for a window of
// its own), and each list is named by its purpose ("Type", "Width",
// "Height") while its value is the entry chosen.
QAccessibleInterface* PanelAccessibleFactory(const QString& className, QObject* object);

}  // namespace flumox
