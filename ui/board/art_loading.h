#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace flumox {

// The pictures and fonts the window is built from. The art is compiled into
// the program, so none of this reads a file at run time.

// The window's icon in the sizes that title bars and task lists ask for.
QIcon LoadWindowIcon();

// The tile sheet: one row of pictures per style.
QImage LoadTileSheet();

// The family the panel's labels and the board's message start from: the base
// font, or the best installed fallback, or the toolkit's default.
QString BaseFontFamilyInstalled();

// A style's message font when it is installed, else the base family.
QString MessageFontFamilyInstalled(int styleIndex);

}  // namespace flumox
