/*
 * Checks how a typed text becomes a number, how a number is rounded to a whole one and how a text
 * is tested against a limit. read_number is held first to a table of texts, then to random texts,
 * where a regular expression decides whether the text is a number and strtod gives its value.
 * strtod follows the process locale, so the random test first asserts that the C locale is set.
 * The locale test switches the whole process to a decimal comma and puts the previous locale back
 * before it judges the readings. If no such locale is installed, a helper object builds one in a
 * temporary folder and removes it when destroyed.
 */
#include "tools/number_reading.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <system_error>

namespace tilvern {
namespace {

// Expected where a text is a well-formed number too large for a double: "1e400" is read as
// infinity and not refused.
constexpr double infinity = std::numeric_limits<double>::infinity();

// The name becomes the end of the test's name, so it must be unique within the table and hold only
// letters, digits and underscores.
struct ReadingCase {
    const char* name;
    std::string text;
    // Nothing here means that the text must be refused.
    std::optional<double> number;
};

// GoogleTest prints a failing parameter through this operator. The quotes make blanks at either
// end of the text visible.
std::ostream& operator<<(std::ostream& out, const ReadingCase& c) {
    return out << '"' << c.text << '"';
}

class ReadNumber : public testing::TestWithParam<ReadingCase> {};

TEST_P(ReadNumber, FollowsTheGrammarOfANumber) {
    const ReadingCase& c = GetParam();
    const std::optional<double> number = read_number(c.text);
    // This has to be an ASSERT: it ends the test on a mismatch, so number is known to hold a value
    // when it is dereferenced below.
    ASSERT_EQ(number.has_value(), c.number.has_value()) << '"' << c.text << '"';
    if (c.number) {
        EXPECT_EQ(*number, *c.number) << '"' << c.text << '"';
        // -0.0 and 0.0 compare equal, so only the sign bit shows that "-0" and "-1e-400" keep
        // their minus.
        EXPECT_EQ(std::signbit(*number), std::signbit(*c.number)) << '"' << c.text << '"';
    }
}

// Parentheses matter here: braces would make a string of two characters instead of a hundred
// nines. The value is 10^100 - 1, and the double nearest to it is 1e100.
const std::string hundred_nines(100, '9');
// A hundred characters whose value is only 5, so the size of a number can't be judged by counting
// its digits.
const std::string five_after_99_zeros = std::string(99, '0') + "5";

// The far exponents have to be weighed together with the digits. "0.0001e412" is 1e408 and
// overflows, "123456e-400" is about 1.2e-395 and vanishes to zero, and "0e999999" stays zero
// whatever its exponent. The "Endless" exponents have 23 digits, more than a 64-bit integer can
// hold, and must still end at infinity or zero.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumber,
    testing::Values(
        // Digits and signs.
        ReadingCase{"Zero", "0", 0.0}, ReadingCase{"Digits", "255", 255.0},
        ReadingCase{"PlusSign", "+5", 5.0}, ReadingCase{"MinusSign", "-5", -5.0},
        ReadingCase{"MinusZero", "-0", -0.0}, ReadingCase{"LeadingZeros", "007", 7.0},
        ReadingCase{"SignAlone", "+", std::nullopt}, ReadingCase{"MinusAlone", "-", std::nullopt},
        ReadingCase{"TwoSigns", "+-1", std::nullopt},
        ReadingCase{"DoubledMinus", "--1", std::nullopt},
        ReadingCase{"SignAfterDigits", "1-", std::nullopt},
        // The decimal point.
        ReadingCase{"PointFirst", ".5", 0.5}, ReadingCase{"PointLast", "5.", 5.0},
        ReadingCase{"PointInside", "2.5", 2.5}, ReadingCase{"MinusPointFirst", "-.5", -0.5},
        ReadingCase{"PlusPointLast", "+5.", 5.0}, ReadingCase{"PointAlone", ".", std::nullopt},
        ReadingCase{"SignedPointAlone", "-.", std::nullopt},
        ReadingCase{"TwoPoints", "1.2.3", std::nullopt},
        ReadingCase{"DecimalComma", "1,5", std::nullopt},
        ReadingCase{"DigitGrouping", "1,000", std::nullopt},
        // The exponent.
        ReadingCase{"Exponent", "1e2", 100.0}, ReadingCase{"CapitalExponent", "1E2", 100.0},
        ReadingCase{"PlusExponent", "1e+2", 100.0}, ReadingCase{"MinusExponent", "25e-1", 2.5},
        ReadingCase{"ExponentAfterPointFirst", ".5e1", 5.0},
        ReadingCase{"ExponentAfterPointLast", "5.e1", 50.0},
        ReadingCase{"ExponentWithoutDigits", "1e", std::nullopt},
        ReadingCase{"ExponentSignWithoutDigits", "1e+", std::nullopt},
        ReadingCase{"ExponentWithoutMantissa", "e5", std::nullopt},
        ReadingCase{"ExponentAfterPointAlone", ".e5", std::nullopt},
        ReadingCase{"FractionalExponent", "1e2.5", std::nullopt},
        ReadingCase{"TwoExponents", "1e2e3", std::nullopt},
        ReadingCase{"OtherExponentLetter", "1d2", std::nullopt},
        // Blanks.
        ReadingCase{"SpacesAround", " 5 ", 5.0}, ReadingCase{"TabsAround", "\t5\t", 5.0},
        ReadingCase{"BlanksBeforeSign", "  -.5", -0.5},
        ReadingCase{"BlankInside", "5 5", std::nullopt},
        ReadingCase{"BlankAfterSign", "- 5", std::nullopt},
        ReadingCase{"BlankBeforeExponent", "1 e2", std::nullopt},
        ReadingCase{"LineBreakAround", "\n5\n", std::nullopt},
        ReadingCase{"NoBreakSpaceBefore",
                    "\xC2\xA0"
                    "5",
                    std::nullopt},
        ReadingCase{"Empty", "", std::nullopt}, ReadingCase{"BlanksOnly", " \t ", std::nullopt},
        // Letters and the C library's own forms.
        ReadingCase{"Letters", "abc", std::nullopt},
        ReadingCase{"TrailingLetter", "5a", std::nullopt},
        ReadingCase{"Infinity", "inf", std::nullopt},
        ReadingCase{"MinusInfinity", "-inf", std::nullopt},
        ReadingCase{"InfinitySpelledOut", "infinity", std::nullopt},
        ReadingCase{"NotANumber", "nan", std::nullopt},
        ReadingCase{"Hexadecimal", "0x10", std::nullopt},
        ReadingCase{"HexadecimalFloat", "0x1p3", std::nullopt},
        ReadingCase{"ArabicIndicDigit", "\xD9\xA1", std::nullopt},
        // Numbers far from the boxes' ranges.
        ReadingCase{"HugeExponent", "1e400", infinity},
        ReadingCase{"MinusHugeExponent", "-1e400", -infinity},
        ReadingCase{"HugeExponentAfterZeros", "0.0001e412", infinity},
        ReadingCase{"EndlessExponent", "1e99999999999999999999999", infinity},
        ReadingCase{"TinyExponent", "1e-400", 0.0},
        ReadingCase{"MinusTinyExponent", "-1e-400", -0.0},
        ReadingCase{"TinyWithManyDigits", "123456e-400", 0.0},
        ReadingCase{"EndlessNegativeExponent", "1e-99999999999999999999999", 0.0},
        ReadingCase{"ZeroWithHugeExponent", "0e999999", 0.0},
        ReadingCase{"HundredDigits", hundred_nines, 1e100},
        ReadingCase{"HundredDigitsMostlyLeadingZeros", five_after_99_zeros, 5.0}),
    [](const testing::TestParamInfo<ReadingCase>& info) { return std::string(info.param.name); });

struct RoundingCase {
    const char* name;
    double number;
    double rounded;
};

std::ostream& operator<<(std::ostream& out, const RoundingCase& c) { return out << c.number; }

class RoundHalfEven : public testing::TestWithParam<RoundingCase> {};

TEST_P(RoundHalfEven, RoundsHalvesToTheEvenNeighbour) {
    const RoundingCase& c = GetParam();
    // EXPECT_EQ takes 0.0 and -0.0 as equal, so the cases that round to zero from below leave the
    // sign of that zero open.
    EXPECT_EQ(round_half_even(c.number), c.rounded) << c.number;
}

// Halves go to the even neighbour: 254.5 gives 254, but 255.5 gives 256. For the two cases that
// adding a half would spoil, 0.49999999999999994 + 0.5 is already 1.0 as a double, and
// 4503599627370497 + 0.5 becomes 4503599627370498.
INSTANTIATE_TEST_SUITE_P(
    Numbers, RoundHalfEven,
    testing::Values(
        RoundingCase{"TwoAndAHalf", 2.5, 2.0}, RoundingCase{"ThreeAndAHalf", 3.5, 4.0},
        RoundingCase{"MinusHalf", -0.5, 0.0}, RoundingCase{"Half", 0.5, 0.0},
        RoundingCase{"OneAndAHalf", 1.5, 2.0}, RoundingCase{"MinusOneAndAHalf", -1.5, -2.0},
        RoundingCase{"MinusTwoAndAHalf", -2.5, -2.0}, RoundingCase{"BelowHalf", 2.4, 2.0},
        RoundingCase{"AboveHalf", 2.6, 3.0}, RoundingCase{"MinusAboveHalf", -0.6, -1.0},
        RoundingCase{"MinusBelowHalf", -0.4, 0.0}, RoundingCase{"ByteLimitHalf", 255.5, 256.0},
        RoundingCase{"EvenHalf", 254.5, 254.0}, RoundingCase{"ColumnLimitHalf", 79.5, 80.0},
        // Adding a half first would round these the wrong way.
        RoundingCase{"JustBelowHalf", 0.49999999999999994, 0.0},
        RoundingCase{"LargeOdd", 4503599627370497.0, 4503599627370497.0},
        RoundingCase{"Whole", 7.0, 7.0}, RoundingCase{"Infinity", infinity, infinity},
        RoundingCase{"MinusInfinity", -infinity, -infinity}),
    [](const testing::TestParamInfo<RoundingCase>& info) { return std::string(info.param.name); });

// Both ends are exclusive: a number passes if it lies above -1 and below the limit. So -0.7 and
// 255.9 pass although they would round to -1 and 256, while infinities and unreadable texts fail.
TEST(IsNumberInRange, TakesFractionsWithoutRounding) {
    EXPECT_TRUE(is_number_in_range("-0.7", 256));
    EXPECT_TRUE(is_number_in_range("255.9", 256));
    EXPECT_FALSE(is_number_in_range("-1", 256));
    EXPECT_FALSE(is_number_in_range("256", 256));
    EXPECT_FALSE(is_number_in_range("1e400", 256));
    EXPECT_FALSE(is_number_in_range("-1e400", 256));
    EXPECT_FALSE(is_number_in_range("", 256));
}

// The grammar stated a second way, for the property test below.
const std::regex number_grammar(R"([ \t]*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?[ \t]*)");

// Strips the blanks that the grammar allows, spaces and tabs. strtod skips leading blanks but
// stops in front of trailing ones, so without this its end pointer would fall short of the end of
// the text.
std::string without_blanks_around(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    // Both positions are inclusive, hence the + 1: in " 5 " the first and the last are both 1,
    // which gives a length of 1.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

TEST(ReadNumber, AgreesWithTheGrammarOnRandomTexts) {
    // A fixed seed gives the same texts on every run with the same standard library, so the index
    // and seed in a failure message are enough to find the text again.
    constexpr unsigned seed = 20240611;
    constexpr int text_count = 100000;
    constexpr std::size_t longest_text = 12;
    // The characters of the grammar plus a few it refuses. There is no tab, so the blanks in the
    // random texts are spaces; tabs are left to the table above.
    const std::string alphabet = "+-.eE0123456789 a,";
    std::mt19937 random(seed);
    // Both bounds are included, so empty texts occur too; for the same reason the index below
    // stops at size() - 1.
    std::uniform_int_distribution<std::size_t> length_of(0, longest_text);
    std::uniform_int_distribution<std::size_t> letter_of(0, alphabet.size() - 1);

    // The test runs in the C locale, where strtod reads the decimal point.
    ASSERT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), "C");
    int accepted = 0;
    int refused = 0;
    for (int i = 0; i < text_count; ++i) {
        std::string text(length_of(random), ' ');
        for (char& letter : text) {
            letter = alphabet[letter_of(random)];
        }
        const bool is_number = std::regex_match(text, number_grammar);
        const std::optional<double> number = read_number(text);
        // Stops at the first disagreement, and also guards the dereference of number further down.
        ASSERT_EQ(number.has_value(), is_number)
            << "text \"" << text << "\", string " << i << " of seed " << seed;
        if (!is_number) {
            ++refused;
            continue;
        }
        ++accepted;
        const std::string core = without_blanks_around(text);
        char* end = nullptr;
        const double expected = std::strtod(core.c_str(), &end);
        // strtod must have used up the whole text; otherwise expected would be the value of its
        // beginning only.
        ASSERT_EQ(end, core.c_str() + core.size()) << "text \"" << text << "\"";
        // Compared without a tolerance: both readers must arrive at the same double, and at
        // infinity for texts such as "9e999".
        ASSERT_EQ(*number, expected)
            << "text \"" << text << "\", string " << i << " of seed " << seed;
    }
    // Both sides of the grammar must have been walked for the agreement to
    // mean anything.
    EXPECT_GT(accepted, text_count / 100);
    EXPECT_GT(refused, text_count / 100);
}

// Where no locale of a decimal comma is installed, the C library takes one
// made from its locale sources into a folder of the test's own (LOCPATH),
// as Debian's "locales" package makes them.
class MadeCommaLocale {
  public:
    MadeCommaLocale() {
        // mkdtemp needs the six X's at the very end and overwrites them in place, so the path is
        // kept in a string of its own that can be written to.
        std::string name =
            (std::filesystem::temp_directory_path() / "comma_locale-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) {
            return;
        }
        // Set before localedef runs, so that the destructor removes the folder even when making
        // the locale fails.
        folder_ = name;
        const std::string command =
            "localedef -i de_DE -f UTF-8 " + folder_ + "/de_DE.UTF-8 >/dev/null 2>&1";
        // LOCPATH is set only after localedef has succeeded; after a failure the C library goes on
        // looking in its usual place.
        made_ = std::system(command.c_str()) == 0 && ::setenv("LOCPATH", folder_.c_str(), 1) == 0;
    }
    ~MadeCommaLocale() {
        ::unsetenv("LOCPATH");
        if (!folder_.empty()) {
            // Taking the error code keeps remove_all from reporting a failure by an exception,
            // which would end the program if it left a destructor.
            std::error_code ignored;
            std::filesystem::remove_all(folder_, ignored);
        }
    }
    // The object owns its folder and the LOCPATH setting; a copy would remove both while the other
    // still needs them.
    MadeCommaLocale(const MadeCommaLocale&) = delete;
    MadeCommaLocale& operator=(const MadeCommaLocale&) = delete;

    bool made() const { return made_; }

  private:
    // Empty when no folder could be created; the destructor then has nothing to remove.
    std::string folder_;
    bool made_ = false;
};

// A locale whose decimal mark is a comma must change nothing.
TEST(ReadNumber, IgnoresTheProcessLocale) {
    // Copied into a string because later setlocale calls may overwrite the text that the pointer
    // leads to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* const comma_locales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8",
                                         "nl_NL.UTF-8"};
    const char* chosen = nullptr;
    for (const char* name : comma_locales) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            chosen = name;
            break;
        }
    }
    // Declared outside the if so that the folder and LOCPATH last until the test ends, after the
    // previous locale has been restored.
    std::optional<MadeCommaLocale> made;
    if (chosen == nullptr) {
        made.emplace();
        // The order counts: the constructor must have set LOCPATH before setlocale looks for the
        // name.
        if (made->made() && std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr) {
            chosen = "de_DE.UTF-8, made for the test";
        }
    }
    if (chosen == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma is installed, and none could be made";
    }
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",") << chosen;
    // Both texts are read while the comma locale is active, but judged only after it has been put
    // back. Under this locale strtod would stop at the point of "1.5" and accept "1,5" whole, so a
    // reader built on it would fail both expectations.
    const std::optional<double> with_point = read_number("1.5");
    const std::optional<double> with_comma = read_number("1,5");
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(with_point, std::optional<double>(1.5)) << chosen;
    EXPECT_EQ(with_comma, std::nullopt) << chosen;
}

} // namespace
} // namespace tilvern
