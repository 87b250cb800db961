#pragma once

#include <QFont>
#include <QString>

class QPaintDevice;

namespace flumox {

// The largest point size, no larger than `largest`, at which `caption` (its
// access-key marker not counted) fits across `boxWidth` pixels in `font` on
// `device` (the screen when null). A font drawn wider than the one the boxes
// were measured for keeps its whole caption instead of losing the last letters.
qreal CaptionPoints(const QString& caption, const QFont& font, qreal boxWidth, qreal largest,
                    const QPaintDevice* device = nullptr);

}  // namespace flumox
