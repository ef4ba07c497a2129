#include "document/code_page_437.h"

#include <gtest/gtest.h>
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

} // namespace
} // namespace tilvern
