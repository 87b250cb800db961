/*
 * Tests the tile-style mapping: cell codes to sheet columns, a sheet top offset to a sheet row,
 * the ten lettered styles, and the choice of font family. The font tests pass a set-backed
 * predicate in place of the real installed fonts, so results depend only on the listed family
 * names.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ui/board/tile_style.h"

namespace flumox {
namespace {

TEST(SheetColumn, TilesAndSlotByCodeEverythingElseAsEmptyPlace) {
    // Codes 0 to 16 are tiles and the slot, and each keeps its own code as its column.
    for (int code = 0; code <= 16; ++code) EXPECT_EQ(SheetColumnOf(static_cast<CellCode>(code)), code);
    EXPECT_EQ(SheetColumnOf(CellBlank), BlankColumn);
    // A hand-edited save file can hold any code up to 190 (and a byte up to 255).
    for (int code = 17; code <= 255; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(SheetColumnOf(static_cast<CellCode>(code)), BlankColumn);
    }
}

TEST(SheetRow, FromSheetTopAndNeverOffTheSheet) {
    // Tops 0, 20 and 180 give rows 0, 1 and 9; a negative top, one past the sheet (200) or one off
    // the 20 step (25) all give row 0.
    const std::pair<std::int16_t, int> cases[] = {{0, 0}, {20, 1}, {180, 9}, {-20, 0}, {200, 0}, {25, 0}, {-32768, 0}};
    for (auto [top, row] : cases) {
        SCOPED_TRACE(top);
        EXPECT_EQ(SheetRowOf(top), row);
    }
}

TEST(Styles, TenEntriesAToJAndNoStyleOutside) {
    for (int index = 0; index < SheetRows; ++index) {
        EXPECT_EQ(StyleAt(index).entry, std::string(1, static_cast<char>('A' + index)));
        EXPECT_FALSE(StyleAt(index).messageFont.empty());
    }
    for (int index : {-1, 10, 1000}) {
        EXPECT_TRUE(StyleAt(index).messageFont.empty());
        EXPECT_EQ(StyleAt(index).messageColor.red, 0);
    }
    EXPECT_EQ(StyleAt(3).messageFont, "Book Antiqua");
    EXPECT_EQ(StyleAt(3).messageColor.red, 255);
    EXPECT_EQ(StyleAt(3).messageColor.green, 0);
}

FontInstalled Installed(std::set<std::string> families) {
    // The set is captured by value, so the predicate stays valid after Installed returns.
    return [families](std::string_view family) { return families.count(std::string(family)) > 0; };
}

TEST(Fonts, StyleFontWhenInstalledElseTheBaseFont) {
    const auto installed = Installed({std::string(BaseFontFamily), "Impact"});
    EXPECT_EQ(ChooseMessageFamily(0, installed), "Impact");
    // Style 3 asks for Book Antiqua, which is absent here, so the base family is used.
    EXPECT_EQ(ChooseMessageFamily(3, installed), BaseFontFamily);
    EXPECT_EQ(ChooseMessageFamily(-1, installed), BaseFontFamily);
}

TEST(Fonts, WithoutTheBaseFontAReadableFallbackInOrder) {
    // With both installed, IPAPGothic is chosen, so it comes before DejaVu Sans in the fallback
    // order.
    EXPECT_EQ(ChooseBaseFamily(Installed({"DejaVu Sans", "IPAPGothic"})), "IPAPGothic");
    EXPECT_EQ(ChooseBaseFamily(Installed({"DejaVu Sans", "Liberation Sans"})), "DejaVu Sans");
    // Without the base font, a message family falls back to the same readable fallback.
    EXPECT_EQ(ChooseMessageFamily(6, Installed({"Noto Sans"})), "Noto Sans");
    // Nothing known: left to the toolkit's own default font, never a guessed name.
    EXPECT_TRUE(ChooseBaseFamily(Installed({"Some Symbols"})).empty());
}

}  // namespace
}  // namespace flumox
