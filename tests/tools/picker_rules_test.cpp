/*
 * Checks the rules that turn typed texts into a colour, a character code or a copy, and the
 * warnings that replace them. Splitting a colour and picking a character round the number first
 * and then test its range. The copy checks test the range of the unrounded number, so the same
 * text can pass one and fail the other. Each table row states either the expected result or that a
 * warning is due, and the test body picks its expectations by that.
 */
#include "document/attribute.h"
#include "tools/picker_rules.h"

#include <gtest/gtest.h>
#include <string>

namespace tilvern {
namespace {

// An attribute is background * 16 + foreground, written without padding: background 4 and
// foreground 14 give 4 * 16 + 14 = 78.
TEST(ColourText, WritesTheAttributeInPlainDecimal) {
    EXPECT_EQ(colour_text(0, 0), "0");
    EXPECT_EQ(colour_text(1, 0), "16");
    EXPECT_EQ(colour_text(1, 9), "25");
    EXPECT_EQ(colour_text(4, 14), "78");
    EXPECT_EQ(colour_text(15, 15), "255");
}

TEST(HexDigit, WritesEachColourAsOneUpperCaseDigit) {
    const std::string digits = "0123456789ABCDEF";
    // colour_count must not exceed the sixteen digits above, which the loop uses as an index.
    for (int colour = 0; colour < colour_count; ++colour) {
        EXPECT_EQ(hex_digit(colour), digits[static_cast<std::size_t>(colour)]) << colour;
    }
}

struct SplitCase {
    const char* name;
    std::string text;
    std::optional<std::pair<int, int>> colours; // background, foreground; nothing: warning
};

std::ostream& operator<<(std::ostream& out, const SplitCase& c) {
    return out << '"' << c.text << '"';
}

class SplitColour : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitColour, GivesBothColoursOrTheWarning) {
    const SplitCase& c = GetParam();
    const ColourSplit split = split_colour(c.text);
    if (c.colours) {
        // A result without a warning is the only one whose colours are looked at; in the other
        // branch they are left unchecked.
        EXPECT_EQ(split.warning, std::nullopt);
        EXPECT_EQ(split.background, c.colours->first);
        EXPECT_EQ(split.foreground, c.colours->second);
    } else {
        EXPECT_EQ(split.warning, "Wrong colour value!");
    }
}

// Stands in the table for "no colours expected", which the test body reads as a demand for the
// warning.
const auto warns = std::nullopt;

// The text is read, rounded half to even and only then split: "1e2" is 100 = 6 * 16 + 4, and
// "15.5" becomes 16, so background 1 and foreground 0. Rounding also decides at the limits: "-.5"
// becomes 0 and passes, "-.7" becomes -1 and warns, and "255.5" becomes 256 and warns.
INSTANTIATE_TEST_SUITE_P(
    Texts, SplitColour,
    testing::Values(SplitCase{"Top", "255", std::pair{15, 15}},
                    SplitCase{"TwoAndAHalf", "2.5", std::pair{0, 2}},
                    SplitCase{"ThreeAndAHalf", "3.5", std::pair{0, 4}},
                    SplitCase{"MinusHalf", "-.5", std::pair{0, 0}},
                    SplitCase{"Exponent", "1e2", std::pair{6, 4}},
                    SplitCase{"LeadingZero", "025", std::pair{1, 9}},
                    SplitCase{"BlanksAround", " 78 ", std::pair{4, 14}},
                    SplitCase{"RoundsUpToSixteen", "15.5", std::pair{1, 0}},
                    SplitCase{"MinusPoint7", "-.7", warns}, SplitCase{"Limit", "256", warns},
                    SplitCase{"Minus1", "-1", warns}, SplitCase{"RoundsToLimit", "255.5", warns},
                    SplitCase{"Letters", "abc", warns}, SplitCase{"Empty", "", warns},
                    SplitCase{"HugeExponent", "1e400", warns}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

struct CharacterCase {
    const char* name;
    std::string text;
    std::optional<int> code; // nothing: warning
};

// Used by GoogleTest to show the parameter; the quotes keep the empty text and the leading blank
// of " 65" visible.
std::ostream& operator<<(std::ostream& out, const CharacterCase& c) {
    return out << '"' << c.text << '"';
}

class PickCharacter : public testing::TestWithParam<CharacterCase> {};

TEST_P(PickCharacter, GivesTheRoundedCodeOrTheWarning) {
    const CharacterCase& c = GetParam();
    const CharacterPick pick = pick_character(c.text);
    // As with colours, code and warning exclude each other, and the code counts only when there is
    // no warning.
    if (c.code) {
        EXPECT_EQ(pick.warning, std::nullopt);
        EXPECT_EQ(pick.code, *c.code);
    } else {
        EXPECT_EQ(pick.warning, "Wrong character value!");
    }
}

// The box takes the number of a character, not the character itself: "65" is accepted and "A"
// warns. Halves go to the even code, so "6.5" gives 6 but "7.5" gives 8.
INSTANTIATE_TEST_SUITE_P(
    Texts, PickCharacter,
    testing::Values(CharacterCase{"Letter", "65", 65}, CharacterCase{"Fraction", "6.5", 6},
                    CharacterCase{"HalfUp", "7.5", 8}, CharacterCase{"BlankBefore", " 65", 65},
                    CharacterCase{"Ampersand", "38", 38}, CharacterCase{"Top", "255", 255},
                    CharacterCase{"MinusHalf", "-0.5", 0},
                    CharacterCase{"MinusPoint7", "-0.7", std::nullopt},
                    CharacterCase{"Limit", "256", std::nullopt},
                    CharacterCase{"Empty", "", std::nullopt},
                    CharacterCase{"Letters", "A", std::nullopt}),
    [](const testing::TestParamInfo<CharacterCase>& info) { return std::string(info.param.name); });

struct CopyCase {
    const char* name;
    std::string text;
    bool copied;
};

std::ostream& operator<<(std::ostream& out, const CopyCase& c) {
    return out << '"' << c.text << '"';
}

class CheckCopy : public testing::TestWithParam<CopyCase> {};

// The copy is checked against -1 and 256 only: fractions pass unrounded, so
// -0.7 is copied although Do and the preview refuse it later.
TEST_P(CheckCopy, PassesNumbersInRangeAsTypedAndWarnsOtherwise) {
    const CopyCase& c = GetParam();
    // Each text goes through both checks, since they accept the same range and differ only in the
    // words of the warning.
    if (c.copied) {
        EXPECT_EQ(check_chr_copy(c.text), std::nullopt);
        EXPECT_EQ(check_clr_copy(c.text), std::nullopt);
    } else {
        EXPECT_EQ(check_chr_copy(c.text), "Wrong character value!");
        EXPECT_EQ(check_clr_copy(c.text), "Wrong colour value!");
    }
}

// "255.9" may be copied because it lies below 256 as typed, while picking a character from it
// would round to 256 and warn. "1e400" is a readable number but infinite, so it fails the limit
// like "300".
INSTANTIATE_TEST_SUITE_P(
    Texts, CheckCopy,
    testing::Values(CopyCase{"Whole", "200", true}, CopyCase{"Fraction", "2.5", true},
                    CopyCase{"JustBelowLimit", "255.9", true},
                    CopyCase{"MinusPoint7", "-0.7", true}, CopyCase{"Limit", "256", false},
                    CopyCase{"AboveLimit", "300", false}, CopyCase{"Minus1", "-1", false},
                    CopyCase{"Letters", "abc", false}, CopyCase{"Empty", "", false},
                    CopyCase{"HugeExponent", "1e400", false}),
    [](const testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tilvern
