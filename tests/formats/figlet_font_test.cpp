/*
 * Builds small FIGlet fonts as text in memory, reads them with read_figlet_font and letters text
 * with the result. A test joins a header, the required letters and, where it needs them, the
 * German and then the code-tagged letters; the order counts, since letters without a tag are known
 * by their position alone.
 */
#include "formats/figlet_font.h"
#include "formats/figlet_lettering.h"
#include "lettering_test_support.h"

#include <gtest/gtest.h>

namespace tilvern {
namespace {

using test::attributes_of;
using test::characters_of;
using Rows = std::vector<std::string>;

// The seven German letters, each its name over a hyphen.
std::string german_letters() {
    std::string text;
    // The first of these is read as U+00C4 and the last as U+00DF, so the order must stay.
    for (const char* german : {"Ae", "Oe", "Ue", "ae", "oe", "ue", "ss"}) {
        text += std::string(german) + "@\n-@@\n";
    }
    return text;
}

// A font of two rows whose every required letter is drawn as its own
// character over a hyphen: "c@" then "-@@"; the space as hard blanks.
std::string two_row_letters() {
    // Under a header that names another hard blank, as the first test's # does, these dollars are
    // plain characters.
    std::string text = "$$@\n$$@@\n";
    for (char c = '!'; c <= '~'; ++c) {
        text += std::string(1, c) + "@\n-@@\n";
    }
    return text;
}

// The -1 sets letters side by side without overlap, and the final 1 counts the comment line, after
// which the letters start.
constexpr const char* full_width_header = "flf2a$ 2 1 4 -1 1\nA comment\n";

FigletFont font_of(const std::string& text) {
    const Reading<FigletFont> read = read_figlet_font(text);
    EXPECT_TRUE(read.succeeded()) << read.why_not();
    return read.value();
}

TEST(FigletFont, ReadsItsHeaderAndItsRequiredLetters) {
    // The last number, 143, is 128 for smushing plus the rules 15. The text ends after the tilde,
    // and a font without German letters is still read.
    const FigletFont font = font_of("flf2a# 2 1 4 15 0 1 143\n" + two_row_letters());
    EXPECT_EQ(font.height(), 2);
    EXPECT_EQ(font.hard_blank(), '#');
    EXPECT_TRUE(font.right_to_left());
    EXPECT_EQ(font.layout(), (FigletLayout{FigletSpacing::smushing, 15}));
    ASSERT_NE(font.letter(U'~'), nullptr);
    EXPECT_EQ(font.letter(U'~')->rows, (Rows{"~", "-"}));
    EXPECT_EQ(font.letter(U'\u00c4'), nullptr);
}

TEST(FigletFont, TakesItsLayoutFromTheFullLayoutWhereTheHeaderGivesOne) {
    struct Case {
        const char* header_numbers;
        FigletLayout layout;
    };
    // A seventh number overrides the fourth, so 5 with a full layout of 0 is full width. Bits
    // beyond the rules are dropped: 63 keeps 31, and 24463 is 0x5F8F, whose low byte is 128 + 15.
    // Rules count for smushing alone: 99 is 64 + 32 + 3, yet gives fitting with 0.
    for (const Case& c : {
             Case{"2 1 4 -1 0", {FigletSpacing::full_width, 0}},
             Case{"2 1 4 0 0", {FigletSpacing::fitting, 0}},
             Case{"2 1 4 5 0", {FigletSpacing::smushing, 5}},
             Case{"2 1 4 63 0", {FigletSpacing::smushing, 31}},
             Case{"2 1 4 5 0 0 0", {FigletSpacing::full_width, 0}},
             Case{"2 1 4 -1 0 0 64", {FigletSpacing::fitting, 0}},
             Case{"2 1 4 -1 0 0 128", {FigletSpacing::smushing, 0}},
             Case{"2 1 4 -1 0 0 24463", {FigletSpacing::smushing, 15}},
             Case{"2 1 4 -1 0 0 99", {FigletSpacing::fitting, 0}},
         }) {
        const FigletFont font =
            font_of(std::string("flf2a$ ") + c.header_numbers + "\n" + two_row_letters());
        EXPECT_EQ(font.layout(), c.layout) << c.header_numbers;
    }
}

TEST(FigletFont, StripsEachLinesBlanksAndEndMarks) {
    std::string text = std::string(full_width_header) + two_row_letters();
    // A, with a blank after its end mark, a CR, and its own end mark.
    const std::size_t a = text.find("\nA@\n-@@\n") + 1;
    text.replace(a, 8, "A  ##  \r\n-- !!!!\n");
    const FigletFont font = font_of(text);
    // The end mark is the last character left once trailing blanks and the CR are gone, and its
    // whole run goes. Blanks before it belong to the letter and count in its width.
    EXPECT_EQ(font.letter(U'A')->rows, (Rows{"A  ", "-- "}));
    EXPECT_EQ(font.letter(U'A')->width, 3);
}

TEST(FigletFont, PadsALettersRowsToItsWidest) {
    std::string text = std::string(full_width_header) + two_row_letters();
    text.replace(text.find("\nB@\n") + 1, 2, "BBB@");
    EXPECT_EQ(font_of(text).letter(U'B')->rows, (Rows{"BBB", "-  "}));
}

TEST(FigletFont, ReadsTheGermanLettersAndTheCodeTaggedOnes) {
    std::string text = std::string(full_width_header) + two_row_letters() + german_letters();
    text += "0x263A  WHITE SMILING FACE\n:)@\n-@@\n";
    text += "0400 octal, 256\nO@\n-@@\n";
    // The rows of a letter with a negative code must still be passed over, or the tag 65 after
    // them would not be found.
    text += "-5 negative, which no text has\nN@\n-@@\n";
    text += "65 A again, which wins\nA2@\n-@@\n";
    text += "not a code: the letters end\nX@\n-@@\n";
    const FigletFont font = font_of(text);
    EXPECT_EQ(font.letter(U'\u00c4')->rows, (Rows{"Ae", "- "}));
    EXPECT_EQ(font.letter(U'\u00df')->rows, (Rows{"ss", "- "}));
    EXPECT_EQ(font.letter(U'\u263a')->rows, (Rows{":)", "- "}));
    EXPECT_EQ(font.letter(256)->rows, (Rows{"O", "-"}));
    EXPECT_EQ(font.letter(U'A')->rows, (Rows{"A2", "- "}));
}

TEST(FigletLettering, DrawsHardBlanksAndLeavesBlanksOpen) {
    std::string text = std::string(full_width_header) + two_row_letters();
    text.replace(text.find("\nH@\n-@@") + 1, 6, "H $@\n $ @@");
    const Lettering lettering = figlet_lettering(font_of(text), U"H H", 0x4E);
    // A dot is a cell left open and a space is a drawn hard blank. Six of the 16 cells are open,
    // which leaves the ten attributes expected below.
    EXPECT_EQ(characters_of(lettering), (Rows{"H.   H. ", ". .  . ."}));
    EXPECT_EQ(attributes_of(lettering), std::vector<std::uint8_t>(10, 0x4E));
}

TEST(FigletLettering, SkipsAndNamesWhatTheFontLacks) {
    const FigletFont font = font_of(std::string(full_width_header) + two_row_letters());
    const Lettering lettering = figlet_lettering(font, U"a\u00e9b\u00e9\u263a", 7);
    EXPECT_EQ(characters_of(lettering), (Rows{"ab", "--"}));
    // A missing code is named once, in the order first met, though U+00E9 comes twice.
    EXPECT_EQ(lettering.lacking(), U"\u00e9\u263a");
}

TEST(FigletLettering, DrawsWhatTheFontLacksAsItsLetterZeroWhereItHasOne) {
    // The German letters must come before the tag: without them its line would be taken for a row
    // of U+00C4. A code drawn as letter 0 still counts as lacking.
    const std::string text = std::string(full_width_header) + two_row_letters() + german_letters() +
                             "0 stand-in\n?@\n?@@\n";
    const Lettering lettering = figlet_lettering(font_of(text), U"a\u00e9", 7);
    EXPECT_EQ(characters_of(lettering), (Rows{"a?", "-?"}));
    EXPECT_EQ(lettering.lacking(), U"\u00e9");
}

struct Refusal {
    const char* name;
    std::string text;
    const char* reason;
};

// Shows the case's name instead of a whole font's text when a test fails.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class FigletRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(FigletRefusal, RefusesTheWholeFontAndSaysWhy) {
    const Reading<FigletFont> read = read_figlet_font(GetParam().text);
    ASSERT_FALSE(read.succeeded());
    EXPECT_NE(read.why_not().find(GetParam().reason), std::string::npos) << read.why_not();
}

// Drops the final newline first, so that rfind finds the one before the last line: "~@\n-@@\n"
// becomes "~@\n". The text must not be empty.
std::string without_last_line(std::string text) {
    text.pop_back();
    return text.substr(0, text.rfind('\n') + 1);
}

// Letters are named by code: 126 is the tilde, 214 the second German letter and 256 is 0x100.
// Optional letters may be absent, but one that has begun must have all its rows.
INSTANTIATE_TEST_SUITE_P(
    BadFonts, FigletRefusal,
    testing::Values(
        Refusal{"nothing", "", "does not start with \"flf2a\""},
        Refusal{"another signature", "flf2b$ 2 1 4 -1 0\n" + two_row_letters(), "flf2a"},
        Refusal{"too few numbers", "flf2a$ 2 1 4 -1\n" + two_row_letters(), "lacks its numbers"},
        Refusal{"height 0", "flf2a$ 0 1 4 -1 0\n" + two_row_letters(), "height"},
        Refusal{"height 257", "flf2a$ 257 1 4 -1 0\n" + two_row_letters(), "height"},
        Refusal{"negative comment lines", "flf2a$ 2 1 4 -1 -1\n" + two_row_letters(), "comment"},
        Refusal{"a comment longer than the file", "flf2a$ 2 1 4 -1 999\nshort\n", "comment"},
        Refusal{"its last required letter cut",
                "flf2a$ 2 1 4 -1 0\n" + without_last_line(two_row_letters()), "letter 126"},
        Refusal{"a German letter cut",
                "flf2a$ 2 1 4 -1 0\n" + two_row_letters() + "Ae@\n-@@\nOe@\n", "letter 214"},
        Refusal{"a tagged letter cut",
                "flf2a$ 2 1 4 -1 0\n" + two_row_letters() + german_letters() + "0x100\nX@\n",
                "letter 256"}));

} // namespace
} // namespace tilvern
