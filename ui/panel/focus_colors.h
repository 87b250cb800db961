#pragma once

#include <QColor>
#include <QPalette>

namespace flumox {

// The contrast ratio of two colours as WCAG defines it, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// The panel's focus ring: the palette's text colour where it stands out 3:1
// from the window colour behind the ring, else black or white, whichever
// stands out more (a style sheet may set a dark background and leave the text
// colour dark).
QColor RingColor(const QPalette& palette);

// The board cursor's two bands, outer and inner. They frame tiles whose
// colours are the art's, not the palette's, so they must differ from each
// other by 9:1: then one of them stands out 3:1 from any colour. The
// palette's text colour round its base colour (a text field's background)
// where they do, else black and white.
struct CursorBands {
    QColor outer;
    QColor inner;
};
CursorBands CursorColors(const QPalette& palette);

}  // namespace flumox
