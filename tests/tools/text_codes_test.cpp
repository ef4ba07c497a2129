/*
 * Checks how typed UTF-8 text turns into one-byte character codes, first through `codes_of_text`
 * alone and then through `do_text` on a whole screen. Accents are composed with their letters
 * before codes are looked up, and whatever has no code becomes a question mark. The screen tests
 * draw on a patterned state and compare it with an expected copy, which has to be made before the
 * drawing changes the state.
 */
#include "document/attribute.h"
#include "document/windows_1252.h"
#include "tests/tools/drawn_screen.h"
#include "tools/drawing_operations.h"
#include "tools/text_codes.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace tilvern {
namespace {

using namespace testing_support;
using Codes = std::vector<std::uint8_t>;

// A typed question mark gives this same code, so the result alone does not tell the two apart.
constexpr std::uint8_t unknown = '?';

// The text is a std::string and not a plain pointer so that it can hold a zero byte, as the case
// built with an explicit length of 3 does.
struct TextCase {
    std::string name;
    std::string utf8_text;
    Codes codes;
};

// Prints the name because several texts are not valid UTF-8 and would garble the test's output.
void PrintTo(const TextCase& text_case, std::ostream* out) { *out << text_case.name; }

class TextCodesTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextCodesTest, GivesOneCodePerComposedCodePoint) {
    EXPECT_EQ(codes_of_text(GetParam().utf8_text), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    Text, TextCodesTest,
    ::testing::Values(
        TextCase{"empty", "", {}}, TextCase{"ascii", "Hi 7!", {'H', 'i', ' ', '7', '!'}},
        TextCase{"nul_is_a_character", std::string("a\0b", 3), {'a', 0, 'b'}},
        TextCase{"e_acute_precomposed", "\u00E9", {0xE9}},
        TextCase{"e_acute_with_combining_accent", "e\u0301", {0xE9}},
        TextCase{"both_forms_in_one_text", "\u00E9e\u0301", {0xE9, 0xE9}},
        TextCase{"accent_without_composed_form_stays_two_cells", "q\u0301", {'q', unknown}},
        TextCase{"accent_alone", "\u0301", {unknown}}, TextCase{"euro_sign", "\u20AC", {0x80}},
        TextCase{"y_diaeresis_capital", "\u0178", {0x9F}},
        TextCase{"c1_control_0081", "\u0081", {0x81}},
        TextCase{"latin1_y_diaeresis_small", "\u00FF", {0xFF}},
        TextCase{"emoji_is_one_cell", "\U0001F600", {unknown}},
        TextCase{"emoji_between_letters", "a\U0001F600b", {'a', unknown, 'b'}},
        TextCase{"cjk", "\u6F22\u5B57", {unknown, unknown}},
        TextCase{"question_mark_itself", "?", {unknown}},
        // U+FEFF typed first is a character, not a byte-order mark to drop.
        TextCase{"leading_zero_width_no_break_space", "\uFEFF", {unknown}},
        TextCase{"zero_width_no_break_space_before_letters", "\uFEFFab", {unknown, 'a', 'b'}},
        // Every byte that is not part of a well-formed sequence is one cell.
        TextCase{"invalid_byte_ff", "\xFF", {unknown}},
        TextCase{"stray_continuation_byte", "\x80x", {unknown, 'x'}},
        TextCase{"truncated_at_end", "a\xC3", {'a', unknown}},
        TextCase{"truncated_euro_sign", "\xE2\x82x", {unknown, unknown, 'x'}},
        TextCase{"overlong_slash", "\xC0\xAF", {unknown, unknown}},
        TextCase{"encoded_surrogate", "\xED\xA0\x80", {unknown, unknown, unknown}},
        TextCase{
            "beyond_last_code_point", "\xF4\x90\x80\x80", {unknown, unknown, unknown, unknown}}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// Encodes one code point and checks nothing, so the caller must pass a valid one. U+20AC takes the
// three-byte branch: 0xE0 | 2, 0x80 | 0x02 and 0x80 | 0x2C give E2 82 AC.
std::string utf8_of(char32_t character) {
    std::string bytes;
    const auto byte = [&bytes](char32_t value) {
        bytes += static_cast<char>(value);
    };
    if (character < 0x80) {
        byte(character);
    } else if (character < 0x800) {
        // The shift binds tighter than the bitwise operators, so no parentheses are needed around
        // it.
        byte(0xC0 | character >> 6);
        byte(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        byte(0xE0 | character >> 12);
        byte(0x80 | (character >> 6 & 0x3F));
        byte(0x80 | (character & 0x3F));
    } else {
        byte(0xF0 | character >> 18);
        byte(0x80 | (character >> 12 & 0x3F));
        byte(0x80 | (character >> 6 & 0x3F));
        byte(0x80 | (character & 0x3F));
    }
    return bytes;
}

// The character a tile shows for a code, typed as text, draws that code again.
TEST(TextRoundTrip, EveryCodesCharacterDrawsBackItsCode) {
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and never reach a
    // bound of 256.
    for (int code = 0; code < byte_value_count; ++code) {
        EditorState state = patterned_state();
        // Code 0x80, for one, becomes the euro sign, is typed as three bytes and must come back as
        // 0x80. Code 0 works too, since the string keeps its length with a zero byte in it.
        const std::string typed = utf8_of(windows_1252_character(static_cast<std::uint8_t>(code)));

        ASSERT_EQ(do_text(state, {.clr = 0x07, .x1 = 5, .y1 = 6, .txt = typed}), std::nullopt)
            << "code " << code;

        EXPECT_EQ(state.screen_chr(5, 6), code) << "code " << code;
        EXPECT_EQ(state.screen_clr(5, 6), 0x07) << "code " << code;
    }
}

// Clipping counts the cells of the composed text, not bytes or UTF-16 units.
TEST(TextClipping, CountsComposedCodePoints) {
    EditorState state = patterned_state();
    const EditorState expected = with_cells(
        state,
        {{76, 9, 0xE9, 0x4E}, {77, 9, unknown, 0x4E}, {78, 9, 0x80, 0x4E}, {79, 9, 'b', 0x4E}});

    // The text composes to six cells: the accented letter, the emoji, the euro sign, b, c and d.
    // Four fit from column 76 to 79, so c and d are dropped. Counting the emoji as two UTF-16
    // units would already push b off the row.
    EXPECT_EQ(do_text(state, {.clr = 0x4E, .x1 = 76, .y1 = 9, .txt = "e\u0301\U0001F600\u20ACbcd"}),
              std::nullopt);

    // The whole screen is compared, so letters that ran on into the next row would show up as a
    // difference.
    EXPECT_TRUE(same_screen(expected, state));
}

// Each letter is 3 bytes and 2 code points, so the row is typed as 240 bytes and 160 code points
// yet must fill columns 0 to 79, with none left over or cut.
TEST(TextClipping, EightyCombinedLettersFillTheRowExactly) {
    std::string typed;
    for (int i = 0; i < screen_width; ++i) {
        typed += "e\u0301";
    }
    EditorState state = patterned_state();
    const EditorState expected = with_cells(state, block_cells(0, 79, 15, 15, 0xE9, 0x2A));

    EXPECT_EQ(do_text(state, {.clr = 0x2A, .x1 = 0, .y1 = 15, .txt = typed}), std::nullopt);

    EXPECT_TRUE(same_screen(expected, state));
}

} // namespace
} // namespace tilvern
