#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace flumox {

struct NumberRange {
    std::int32_t lowest;
    std::int32_t highest;
};

// Most number lines hold 16-bit values. The window's edges are read over 32
// bits, so that a window on a second screen does not cost the saved game.
inline constexpr NumberRange Int16Range{
    std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()};
inline constexpr NumberRange Int32Range{
    std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};

// A number line: spaces around it are ignored; then an optional "+" or "-",
// decimal digits and an optional "." with more digits ("3.", ".5" included).
// Nothing else is accepted: no exponent, no other base, no grouping, no tab.
// A fraction rounds to the nearest integer, halves to the even neighbour.
// Empty when the text is no such number or the result lies outside the range.
std::optional<std::int32_t> ReadNumber(std::string_view text, NumberRange range = Int16Range);

// ReadNumber one character at a time, in constant memory whatever the line's
// length: of the fraction only its first digit and whether any non-zero digit
// follows it decide the rounding, and the whole part saturates.
class NumberScanner {
public:
    void Feed(char c);
    // Whether a further character can still change the result; once the line
    // has failed, the rest of it need not be looked at.
    bool Failed() const { return stage_ == Stage::Failed; }
    std::optional<std::int32_t> Result(NumberRange range = Int16Range) const;

private:
    enum class Stage { LeadingSpaces, Sign, Whole, Fraction, TrailingSpaces, Failed };

    Stage stage_ = Stage::LeadingSpaces;
    bool negative_ = false;
    bool anyDigit_ = false;
    std::uint64_t magnitude_ = 0;
    char firstFractionDigit_ = 0;  // 0 while there is none
    bool nonZeroAfterFirst_ = false;
};

// The sign position (a space, or "-" for a negative value), the digits and one
// trailing space: 20 gives " 20 ", -1 gives "-1 ".
std::string FormatInteger(std::int32_t value);

// The same frame around the shortest decimal form of the value that reads back
// as the same float, cut at 7 significant digits: never an exponent, no
// trailing zeros, a point only for a fraction. 1200 gives " 1200 ",
// 857.142857f gives " 857.1429 ", -0.0f gives " 0 ". The value must be finite.
std::string FormatReal(float value);

}  // namespace flumox
