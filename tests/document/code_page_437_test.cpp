#include "document/code_page_437.h"
#include "support/glibc_code_page.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace tilvern {
namespace {

struct CodeCase {
    std::uint8_t code;
    char32_t character;
};

class CodePage437 : public testing::TestWithParam<CodeCase> {};

TEST_P(CodePage437, ShowsTheCodeAsTheStandardTableDoes) {
    EXPECT_EQ(code_page_437_character(GetParam().code), GetParam().character);
}

INSTANTIATE_TEST_SUITE_P(
    KnownCodes, CodePage437,
    testing::Values(CodeCase{1, U'\u263A'},   // white smiling face
                    CodeCase{31, U'\u25BC'},  // down-pointing triangle
                    CodeCase{65, U'A'},       // ASCII as it is
                    CodeCase{126, U'~'},      // the last of ASCII
                    CodeCase{127, U'\u2302'}, // house
                    CodeCase{128, U'\u00C7'}, // the first of the high half
                    CodeCase{176, U'\u2591'}, // light shade
                    CodeCase{179, U'\u2502'}, // the first box-drawing code
                    CodeCase{196, U'\u2500'}, // horizontal line
                    CodeCase{201, U'\u2554'}, // double down and right
                    CodeCase{205, U'\u2550'}, // double horizontal
                    CodeCase{218, U'\u250C'}, // the last box-drawing code
                    CodeCase{219, U'\u2588'}, // full block
                    CodeCase{224, U'\u03B1'}, // alpha
                    CodeCase{233, U'\u0398'}, // theta, where Windows-1252 has an e acute
                    CodeCase{254, U'\u25A0'}  // black square
                    ));

class BlankCode : public testing::TestWithParam<std::uint8_t> {};

TEST_P(BlankCode, ShowsABlank) {
    const char32_t character = code_page_437_character(GetParam());
    EXPECT_TRUE(character == U' ' || character == U'\u00A0') << "code " << int{GetParam()};
}

INSTANTIATE_TEST_SUITE_P(NulSpaceAndNoBreakSpace, BlankCode, testing::Values(0, 32, 255));

// The PC's own pictures for the codes that character sets read as controls,
// as IBM's character set draws them: the blank, faces, suits, notes and
// arrows of codes 0..31, and the house of code 127. Codes 32..126 and
// 128..255 are checked against glibc's IBM437 converter instead.
constexpr std::array<char32_t, 32> pc_pictures_below_space = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
};
constexpr char32_t pc_picture_of_delete = U'\u2302';

TEST(CodePage437Whole, ShowsEveryCodeAsGlibcsIbm437ConverterOrThePcsPictures) {
    const GlibcCodePage converter("IBM437");
    ASSERT_TRUE(converter.opened()) << "glibc's IBM437 converter: " << std::strerror(errno);
    for (int code = 0; code < 256; ++code) {
        const auto byte = static_cast<std::uint8_t>(code);
        char32_t expected = 0;
        if (code < 32) {
            expected = pc_pictures_below_space[byte];
        } else if (code == 127) {
            expected = pc_picture_of_delete;
        } else {
            const std::optional<char32_t> converted = converter.character(byte);
            ASSERT_TRUE(converted.has_value()) << "code " << code;
            expected = *converted;
        }
        EXPECT_EQ(std::uint32_t{code_page_437_character(byte)}, std::uint32_t{expected})
            << "code " << code;
    }
}

TEST(CodePage437Whole, GivesEveryCodeButTheBlanksItsOwnPrintableCharacter) {
    std::set<char32_t> characters;
    for (int code = 0; code < 256; ++code) {
        const char32_t character = code_page_437_character(static_cast<std::uint8_t>(code));
        // No control character: every code shows a glyph or a blank.
        EXPECT_FALSE(character < 0x20 || (character >= 0x7F && character < 0xA0))
            << "code " << code;
        if (code != 0 && code != 32 && code != 255) {
            EXPECT_TRUE(characters.insert(character).second) << "code " << code;
        }
    }
}

// The way back, against the way there that glibc vouches for above.
TEST(CodePage437Back, GivesEveryCodeBackFromItsCharacterAndTheSpaceForTheNul) {
    for (int code = 0; code < 256; ++code) {
        const auto byte = static_cast<std::uint8_t>(code);
        EXPECT_EQ(code_page_437_code(code_page_437_character(byte)), code == 0 ? ' ' : code)
            << "code " << code;
    }
}

class CharacterWithoutCode : public testing::TestWithParam<char32_t> {};

TEST_P(CharacterWithoutCode, HasNoCode) {
    EXPECT_EQ(code_page_437_code(GetParam()), std::nullopt)
        << "U+" << std::hex << std::uint32_t{GetParam()};
}

INSTANTIATE_TEST_SUITE_P(Missing, CharacterWithoutCode,
                         testing::Values(U'\0',         // the nul, shown as the blank of code 32
                                         U'\x1B',       // escape, where code 27 shows an arrow
                                         U'\u20AC',     // the euro sign, code 128 in Windows-1252
                                         U'\u00E3',     // a with tilde
                                         U'\u2014',     // em dash
                                         U'\u201C',     // left double quotation mark
                                         U'\t',         // a tab, where code 9 shows a circle
                                         U'\u007F',     // delete, where code 127 shows a house
                                         U'\U0001F600', // an emoji
                                         U'\uFFFD'));   // the replacement character

} // namespace
} // namespace tilvern
