#include "store/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace flumox {
namespace {

constexpr int MaxSignificantDigits = 7;

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Saturating just past any 32-bit magnitude keeps arbitrarily long digit
// strings from overflowing while still failing the range test.
constexpr std::uint64_t Saturated = std::uint64_t{1} << 32;

// The digits and the decimal exponent of a float in scientific form, e.g.
// "8571429" and 2 for 857.1429. The shortest form with up to 7 digits that
// reads back as the same float is taken, else the one with 7 digits.
// std::to_chars and std::from_chars ignore the locale, which a GUI toolkit may
// have switched to one with a decimal comma.
struct Scientific {
    std::string digits;
    int exponent = 0;
};

Scientific ShortestScientific(float magnitude) {
    char buffer[32];
    std::to_chars_result written{};
    for (int precision = 0; precision < MaxSignificantDigits; ++precision) {
        written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, precision);
        float back = 0;
        std::from_chars(buffer, written.ptr, back, std::chars_format::scientific);
        if (back == magnitude) break;
    }
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const auto e = text.find('e');
    Scientific result;
    for (char c : text.substr(0, e))
        if (IsDigit(c)) result.digits += c;
    result.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    return result;
}

// Plain positional notation of digits d1 d2 ... times 10^exponent / 10^(n-1).
std::string Positional(Scientific value) {
    value.digits.erase(value.digits.find_last_not_of('0') + 1);
    if (value.digits.empty()) return "0";
    const int digitCount = static_cast<int>(value.digits.size());
    const int wholeDigits = value.exponent + 1;
    if (wholeDigits <= 0) return "0." + std::string(static_cast<std::size_t>(-wholeDigits), '0') + value.digits;
    if (wholeDigits >= digitCount)
        return value.digits + std::string(static_cast<std::size_t>(wholeDigits - digitCount), '0');
    return value.digits.substr(0, static_cast<std::size_t>(wholeDigits)) + "." +
           value.digits.substr(static_cast<std::size_t>(wholeDigits));
}

std::string Framed(bool negative, std::string_view digits) {
    std::string line(negative ? "-" : " ");
    line += digits;
    line += ' ';
    return line;
}

}  // namespace

std::optional<std::int32_t> ReadNumber(std::string_view text, NumberRange range) {
    NumberScanner scanner;
    for (char c : text) {
        scanner.Feed(c);
        if (scanner.Failed()) return std::nullopt;
    }
    return scanner.Result(range);
}

void NumberScanner::Feed(char c) {
    const bool digit = IsDigit(c);
    switch (stage_) {
        case Stage::LeadingSpaces:
            if (c == ' ') return;
            if (c == '+' || c == '-') {
                negative_ = c == '-';
                stage_ = Stage::Sign;
                return;
            }
            [[fallthrough]];
        case Stage::Sign:
        case Stage::Whole:
            if (digit) {
                magnitude_ = std::min<std::uint64_t>(magnitude_ * 10 + static_cast<unsigned>(c - '0'), Saturated);
                anyDigit_ = true;
                stage_ = Stage::Whole;
            } else if (c == '.') {
                stage_ = Stage::Fraction;
            } else {
                stage_ = c == ' ' ? Stage::TrailingSpaces : Stage::Failed;
            }
            return;
        case Stage::Fraction:
            if (digit) {
                anyDigit_ = true;
                if (firstFractionDigit_ == 0) firstFractionDigit_ = c;
                else if (c != '0') nonZeroAfterFirst_ = true;
            } else {
                stage_ = c == ' ' ? Stage::TrailingSpaces : Stage::Failed;
            }
            return;
        case Stage::TrailingSpaces:
            if (c != ' ') stage_ = Stage::Failed;
            return;
        case Stage::Failed: return;
    }
}

// A fraction lifts the whole part by one above a half, and at an exact half
// when that makes it even.
std::optional<std::int32_t> NumberScanner::Result(NumberRange range) const {
    if (stage_ == Stage::Failed || !anyDigit_) return std::nullopt;
    std::uint64_t magnitude = magnitude_;
    const bool roundsUp = firstFractionDigit_ > '5' ||
                          (firstFractionDigit_ == '5' && (nonZeroAfterFirst_ || magnitude % 2 == 1));
    if (roundsUp) ++magnitude;
    const std::int64_t value = negative_ ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    if (value < range.lowest || value > range.highest) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string FormatInteger(std::int32_t value) {
    const std::int64_t wide = value;
    return Framed(wide < 0, std::to_string(wide < 0 ? -wide : wide));
}

std::string FormatReal(float value) { return Framed(value < 0, Positional(ShortestScientific(std::fabs(value)))); }

}  // namespace flumox
