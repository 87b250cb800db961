#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "game/cell_codes.h"
#include "ui/board/sheet_geometry.h"

namespace flumox {

struct Rgb {
    std::uint8_t red, green, blue;
};

struct TileStyle {
    std::string_view entry;        // as the style list shows it
    std::string_view messageFont;  // font of "Perfect!!" and "CLEAR!!"
    Rgb messageColor;
};

inline constexpr std::array<TileStyle, SheetRows> TileStyles{{
    {"A", "Impact", {255, 255, 255}},
    {"B", "Lucida Handwriting", {255, 255, 0}},
    {"C", "Matisse ITC", {168, 96, 0}},
    {"D", "Book Antiqua", {255, 0, 0}},
    {"E", "Copperplate Gothic Bold", {192, 194, 96}},
    {"F", "Westminster", {192, 255, 0}},
    {"G", "Arial Black", {224, 255, 255}},
    {"H", "Calisto MT", {168, 196, 168}},
    {"I", "Comic Sans MS", {96, 52, 32}},
    {"J", "Tempus Sans ITC", {255, 214, 96}},
}};

// With no style chosen there is no font to ask for and the message is black.
inline constexpr TileStyle NoStyle{"", "", {0, 0, 0}};

const TileStyle& StyleAt(int index);

// The sheet column that pictures a cell code. A hand-edited save file can hold
// any code up to 190; whatever is no tile and no slot is shown as an empty place,
// which is also how the rules treat it.
int SheetColumnOf(CellCode code);

// The sheet row to draw for SheetTop (style index x 20); a value that names no
// row of the sheet, as with no style chosen, draws the first row.
int SheetRowOf(std::int16_t sheetTop);

// The font the panel labels and the message start from.
inline constexpr std::string_view BaseFontFamily = "ＭＳ Ｐゴシック";

// Readable bold faces to fall back on, best first, when the base font is not
// installed. All have the Latin letters the message needs.
inline constexpr std::array<std::string_view, 6> FallbackFontFamilies{
    "IPAPGothic", "IPAexGothic", "DejaVu Sans", "Noto Sans", "Liberation Sans", "FreeSans"};

using FontInstalled = std::function<bool(std::string_view family)>;

// The base font, or the first installed fallback; empty when none is installed,
// which leaves the choice to the toolkit's default font.
std::string_view ChooseBaseFamily(const FontInstalled& installed);

// A style's message font, or the base family when it is not installed.
std::string_view ChooseMessageFamily(int styleIndex, const FontInstalled& installed);

}  // namespace flumox
