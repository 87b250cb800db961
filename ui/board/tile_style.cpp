/*
 * Maps style indices, cell codes and sheet offsets onto the tile sheet, and picks installed font
 * families: a style's message font when installed, else the base font, else the first installed
 * fallback.
 */
#include "ui/board/tile_style.h"

namespace flumox {

const TileStyle& StyleAt(int index) {
    if (index < 0 || index >= static_cast<int>(TileStyles.size())) return NoStyle;
    return TileStyles[static_cast<std::size_t>(index)];
}

// Codes 0 to CellSlot keep their own column; any other code, such as 190, gets BlankColumn.
int SheetColumnOf(CellCode code) { return code <= CellSlot ? code : BlankColumn; }

int SheetRowOf(std::int16_t sheetTop) {
    // For example, 60 gives row 3, while 30 or -20 falls back to row 0.
    const bool onSheet = sheetTop >= 0 && sheetTop % SheetPicture == 0 && sheetTop / SheetPicture < SheetRows;
    return onSheet ? sheetTop / SheetPicture : 0;
}

std::string_view ChooseBaseFamily(const FontInstalled& installed) {
    if (installed(BaseFontFamily)) return BaseFontFamily;
    for (std::string_view family : FallbackFontFamilies) {
        if (installed(family)) return family;
    }
    return {};
}

std::string_view ChooseMessageFamily(int styleIndex, const FontInstalled& installed) {
    const std::string_view wanted = StyleAt(styleIndex).messageFont;
    // An out-of-range index yields NoStyle's empty font, which skips the installed check.
    if (!wanted.empty() && installed(wanted)) return wanted;
    return ChooseBaseFamily(installed);
}

}  // namespace flumox
