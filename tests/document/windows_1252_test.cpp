/*
 * Checks that looking up a character by code and a code by character undo each other over the
 * whole Windows-1252 code page. A few chosen codes pin down known characters, then two loops run
 * through the byte values, one against glibc's own converter and one with no outside reference.
 * The last test asks for characters that must have no code.
 */
#include "document/attribute.h"
#include "document/windows_1252.h"
#include "support/glibc_code_page.h"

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

class CodePage : public testing::TestWithParam<CodeCase> {};

TEST_P(CodePage, MapsTheCodeToItsCharacterAndBack) {
    const auto [code, character] = GetParam();
    EXPECT_EQ(windows_1252_character(code), character);
    EXPECT_EQ(windows_1252_code(character), code);
}

INSTANTIATE_TEST_SUITE_P(
    Windows1252, CodePage,
    testing::Values(CodeCase{32, U' '}, CodeCase{38, U'&'}, CodeCase{65, U'A'}, CodeCase{111, U'o'},
                    CodeCase{126, U'~'}, CodeCase{0x80, U'\u20AC'}, CodeCase{0x8A, U'\u0160'},
                    CodeCase{0x99, U'\u2122'}, CodeCase{0x9F, U'\u0178'}, CodeCase{0xA0, U'\u00A0'},
                    CodeCase{0xE9, U'\u00E9'}, CodeCase{0xFF, U'\u00FF'},
                    // Codes the table leaves unassigned show their C1 control.
                    CodeCase{0x81, U'\u0081'}, CodeCase{0x8D, U'\u008D'}, CodeCase{0x8F, U'\u008F'},
                    CodeCase{0x90, U'\u0090'}, CodeCase{0x9D, U'\u009D'}));

// Every code as glibc's CP1252 converter reads it; the five codes it leaves
// unassigned stand for the C1 control of the same number.
TEST(CodePageWhole, MapsEveryCodeAsGlibcsCp1252Converter) {
    const GlibcCodePage converter("CP1252");
    ASSERT_TRUE(converter.opened()) << "glibc's CP1252 converter: " << std::strerror(errno);
    for (int code = 0; code < byte_value_count; ++code) {
        const auto byte = static_cast<std::uint8_t>(code);
        // The converter gives no character for an unassigned byte, so value_or falls back to the
        // byte's own number: 0x81 is expected to be U+0081.
        const char32_t expected = converter.character(byte).value_or(char32_t(code));
        EXPECT_EQ(std::uint32_t{windows_1252_character(byte)}, std::uint32_t{expected})
            << "code " << code;
        EXPECT_EQ(windows_1252_code(expected), byte) << "code " << code;
    }
}

TEST(CodePageWhole, GivesEveryCodeItsOwnCharacter) {
    std::set<char32_t> characters;
    for (int code = 0; code < byte_value_count; ++code) {
        const char32_t character = windows_1252_character(static_cast<std::uint8_t>(code));
        characters.insert(character);
        EXPECT_EQ(windows_1252_code(character), code) << "code " << code;
    }
    // A character shared by two codes would be inserted once and leave the set smaller than the
    // number of byte values.
    EXPECT_EQ(characters.size(), std::size_t{byte_value_count});
}

TEST(CodePageWhole, HasNoCodeForCharactersOutsideIt) {
    // U+0080, U+0085 and U+009F are C1 controls whose byte values hold other characters, as 0x80
    // holds the euro sign. Unlike U+0081, they therefore have no code to go back to.
    for (const char32_t character :
         {U'\u0080', U'\u0085', U'\u009F', U'\u0100', U'\u4E2D', U'\U0001F600', U'\uFFFD'}) {
        EXPECT_FALSE(windows_1252_code(character).has_value())
            << "U+" << std::hex << static_cast<unsigned>(character);
    }
}

} // namespace
} // namespace tilvern
