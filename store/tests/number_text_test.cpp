/*
 * Checks how ReadNumber turns text into a whole number and how FormatInteger and FormatReal write
 * numbers as text. The cases show ReadNumber taking only plain decimal with an optional sign,
 * surrounding spaces and one point, rounding halves to the even neighbour, and refusing values
 * outside the 16-bit range unless Int32Range is passed. The formatters put a space where a plus
 * sign would go and one after the digits. The last test ties both directions together by reading
 * each formatted real back.
 */
#include "store/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace flumox {
namespace {

// One parameter: the text given to ReadNumber and the value it must return.
struct ReadCase {
    std::string text;
    std::optional<std::int32_t> expected;  // empty: the line fails
};

// gtest finds this PrintTo by argument-dependent lookup, so a failing case is shown by its quoted
// text, not by the struct's raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ReadNumberTest : public testing::TestWithParam<ReadCase> {};

// An empty expected value compares equal only to a nullopt result, so the failing cases need no
// separate check.
TEST_P(ReadNumberTest, ReadsAs16BitNumber) { EXPECT_EQ(ReadNumber(GetParam().text), GetParam().expected); }

// Halves go to the even neighbour: "2.5" gives 2 and "3.5" gives 4. "40000" fails because the
// default range stops at 32767.
INSTANTIATE_TEST_SUITE_P(FileExamples, ReadNumberTest,
                         testing::Values(ReadCase{" 3 ", 3}, ReadCase{"3", 3}, ReadCase{"3.4", 3}, ReadCase{"3.5", 4},
                                         ReadCase{"2.5", 2}, ReadCase{"", std::nullopt}, ReadCase{"x", std::nullopt},
                                         ReadCase{"40000", std::nullopt}));

// Sign, spaces and fraction; plain decimal only.
INSTANTIATE_TEST_SUITE_P(
    Forms, ReadNumberTest,
    testing::Values(ReadCase{"-3", -3}, ReadCase{"+3", 3}, ReadCase{" -2.5 ", -2}, ReadCase{"-3.5", -4},
                    ReadCase{"3.", 3}, ReadCase{".5", 0}, ReadCase{"1.5", 2}, ReadCase{"-.7", -1}, ReadCase{"-0", 0},
                    ReadCase{"007", 7}, ReadCase{"   12   ", 12}, ReadCase{"2.5000000000000000000001", 3},
                    ReadCase{"2.4999999999999999999999", 2}, ReadCase{"   ", std::nullopt}, ReadCase{"-", std::nullopt},
                    ReadCase{"+", std::nullopt}, ReadCase{".", std::nullopt}, ReadCase{"- 3", std::nullopt},
                    ReadCase{"3 4", std::nullopt}, ReadCase{"--3", std::nullopt}, ReadCase{"+-3", std::nullopt},
                    ReadCase{"3.4.5", std::nullopt}, ReadCase{"1e3", std::nullopt}, ReadCase{"0x10", std::nullopt},
                    ReadCase{"&H10", std::nullopt}, ReadCase{"1,000", std::nullopt}, ReadCase{"3,5", std::nullopt},
                    ReadCase{"\t3", std::nullopt}, ReadCase{"3\n", std::nullopt},
                    ReadCase{std::string("3\0", 2), std::nullopt}));

// Rounding happens before the range check: "32767.5" rounds to the even 32768 and fails, while
// "-32768.5" rounds to the even -32768 and stays inside.
INSTANTIATE_TEST_SUITE_P(Range, ReadNumberTest,
                         testing::Values(ReadCase{"32767", 32767}, ReadCase{"-32768", -32768},
                                         ReadCase{"32767.4", 32767}, ReadCase{"32767.5", std::nullopt},
                                         ReadCase{"-32768.5", -32768}, ReadCase{"-32769", std::nullopt},
                                         ReadCase{"32768", std::nullopt},
                                         ReadCase{"99999999999999999999999999", std::nullopt}));

// Int32Range widens the accepted range to the full 32 bits. "2147483647.5" rounds up past the
// largest value and fails, and "4294967296" fails instead of wrapping to 0.
TEST(ReadNumber, WindowEdgesReadOver32Bits) {
    EXPECT_EQ(ReadNumber("40000", Int32Range), 40000);
    EXPECT_EQ(ReadNumber("-40000", Int32Range), -40000);
    EXPECT_EQ(ReadNumber("2147483647", Int32Range), 2147483647);
    EXPECT_EQ(ReadNumber("-2147483648", Int32Range), INT32_MIN);
    EXPECT_EQ(ReadNumber("2147483647.5", Int32Range), std::nullopt);
    EXPECT_EQ(ReadNumber("2147483648", Int32Range), std::nullopt);
    EXPECT_EQ(ReadNumber("-2147483649", Int32Range), std::nullopt);
    EXPECT_EQ(ReadNumber("4294967296", Int32Range), std::nullopt);
}

// A value that is not negative gets a leading space in the sign's place, so 20 is written as " 20
// " and -1 as "-1 ".
TEST(FormatInteger, SignPositionDigitsAndTrailingSpace) {
    EXPECT_EQ(FormatInteger(0), " 0 ");
    EXPECT_EQ(FormatInteger(20), " 20 ");
    EXPECT_EQ(FormatInteger(255), " 255 ");
    EXPECT_EQ(FormatInteger(-1), "-1 ");
    EXPECT_EQ(FormatInteger(-32768), "-32768 ");
    EXPECT_EQ(FormatInteger(INT32_MIN), "-2147483648 ");
}

// Output is cut to seven significant digits, and the remaining places are filled with zeros:
// 123456789 becomes 1234568 and then " 123456800 ". The float nearest 99999999 is 100000000
// itself. Negative zero is written without its sign.
TEST(FormatReal, ShortestFormUpToSevenDigitsWithoutExponent) {
    const std::pair<float, const char*> cases[] = {
        {1200.0f, " 1200 "},
        {857.142857f, " 857.1429 "},
        {-15.0f, "-15 "},
        {0.0f, " 0 "},
        {-0.0f, " 0 "},
        {0.5f, " 0.5 "},
        {0.1f, " 0.1 "},
        {-2.25f, "-2.25 "},
        {1e8f, " 100000000 "},
        {-1e8f, "-100000000 "},
        {123456789.0f, " 123456800 "},
        {16777216.0f, " 16777220 "},
        {40000.0f, " 40000 "},
        {0.0001234f, " 0.0001234 "},
        {9999999.0f, " 9999999 "},
        {99999999.0f, " 100000000 "},
        {1.0f / 3.0f, " 0.3333333 "},
    };
    // The float is streamed on failure so that the failing case can be identified.
    for (const auto& [value, expected] : cases) EXPECT_EQ(FormatReal(value), expected) << value;
}

// Every whole position of up to 7 digits comes back exactly.
TEST(FormatReal, WholeValuesReadBack) {
    // None of these values has more than seven digits, so FormatReal writes them without rounding.
    // 40000 and -123456 lie outside the default 16-bit range.
    for (std::int32_t twips : {0, 15, -15, 32767, -32768, 40000, -123456, 9999999}) {
        // Int32Range is needed here because the default range would refuse values such as 40000.
        const auto back = ReadNumber(FormatReal(static_cast<float>(twips)), Int32Range);
        ASSERT_TRUE(back.has_value()) << twips;
        EXPECT_EQ(*back, twips);
    }
}

}  // namespace
}  // namespace flumox
