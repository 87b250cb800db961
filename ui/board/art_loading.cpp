#include "ui/board/art_loading.h"

#include <array>
#include <string_view>

#include <QFontDatabase>
#include <QImageReader>
#include <QPixmap>
#include <QStringList>

#include "ui/board/tile_style.h"

// Resources built into a static library must be registered by name.
static void RegisterArtResources() { Q_INIT_RESOURCE(art); }

namespace flumox {
namespace {

// Title bars and task lists ask for these; the larger pictures are for
// launchers, which take them from the installed icon theme.
constexpr std::array<int, 4> IconSizes{16, 32, 48, 64};

// The art is PNG, which Qt reads itself; naming the format spares loading
// every image plugin to ask it, a good part of the start-up time.
QImage ReadArt(const QString& path) {
    static const bool registered = (RegisterArtResources(), true);
    (void)registered;
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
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
    for (int size : IconSizes) {
        icon.addPixmap(QPixmap::fromImage(ReadArt(QStringLiteral(":/art/icons/flumox-%1.png").arg(size))));
    }
    return icon;
}

QImage LoadTileSheet() { return ReadArt(QStringLiteral(":/art/tilesheet.png")); }

QString BaseFontFamilyInstalled() { return InstalledFamily(ChooseBaseFamily(IsFontInstalled)); }

QString MessageFontFamilyInstalled(int styleIndex) {
    return InstalledFamily(ChooseMessageFamily(styleIndex, IsFontInstalled));
}

}  // namespace flumox
