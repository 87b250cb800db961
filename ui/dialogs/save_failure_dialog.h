#pragma once

#include <QString>

#include "session/failed_save.h"

class QWidget;

namespace flumox {

// Tells the player who closed the window that the game could not be saved,
// where and why, and asks what to do. There is no way to keep the window open:
// Esc, or the dialog's own close button, means "Close Without Saving".
SaveFailureChoice AskAfterFailedSave(QWidget* parent, const QString& file, const QString& reason);

}  // namespace flumox
