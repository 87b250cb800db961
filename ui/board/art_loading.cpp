#include "ui/board/art_loading.h"

#include <string_view>

#include <QFontDatabase>
#include <QPixmap>
#include <QStringList>

#include "ui/board/art_pixels.h"
#include "ui/board/tile_style.h"

namespace flumox {
namespace {

// Title bars and task lists ask for these; the larger pictures are for
// launchers, which take them from the installed icon theme.
const ArtPixels* const WindowIconPixels[] = {
    &WindowIcon16Pixels, &WindowIcon32Pixels, &WindowIcon48Pixels, &WindowIcon64Pixels};

// The compiled-in pixels as they are, without a copy: an image that is
// changed copies them first.
QImage ImageOf(const ArtPixels& art, QImage::Format format) {
    return QImage(reinterpret_cast<const uchar*>(art.argb), art.width, art.height,
                  static_cast<qsizetype>(art.width) * 4, format);
}

// Only a family that is really installed counts: asking the font system by
// name also answers yes for names it merely maps to something else.
bool IsFontInstalled(std::string_view family) {
    static const QStringList installed = QFontDatabase::families();
    return installed.contains(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())),
                              Qt::CaseInsensitive);
}

// Never hand the toolkit a family it would have to guess: an unknown name can
// come back as a symbol font.
QString InstalledFamily(std::string_view family) {
    if (family.empty()) return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
}

}  // namespace

QIcon LoadWindowIcon() {
    QIcon icon;
    for (const ArtPixels* pixels : WindowIconPixels)
        icon.addPixmap(QPixmap::fromImage(ImageOf(*pixels, QImage::Format_ARGB32)));
    return icon;
}

// Opaque: the same pixels read as 32-bit RGB copy straight into the board.
QImage LoadTileSheet() { return ImageOf(TileSheetPixels, QImage::Format_RGB32); }

QString BaseFontFamilyInstalled() { return InstalledFamily(ChooseBaseFamily(IsFontInstalled)); }

QString MessageFontFamilyInstalled(int styleIndex) {
    return InstalledFamily(ChooseMessageFamily(styleIndex, IsFontInstalled));
}

}  // namespace flumox
