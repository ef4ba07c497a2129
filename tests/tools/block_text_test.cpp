// A block as text by code page 437: every code to its character and back,
// lines as rows, and what the code page lacks counted as it becomes '?'.

#include "document/code_page_437.h"
#include "tools/block_text.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace tilvern {
namespace {

// Goes to block_of_text and into the expected blocks alike, so comparing them also shows that the
// blanks which fill short rows carry it.
constexpr std::uint8_t attribute = 0x4E;

// The expected block: rows of codes, all of the attribute.
CellBlock block_of_codes(const std::vector<std::vector<std::uint8_t>>& rows) {
    // front() needs a row to look at, so no rows make a block of 0 by 0. The first row sets the
    // width: a longer one after it would write outside the block, while a shorter one keeps the
    // blanks the block was filled with.
    const auto width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    CellBlock block(width, static_cast<int>(rows.size()), {' ', attribute});
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            block(static_cast<int>(x), static_cast<int>(y)).chr = rows[y][x];
        }
    }
    return block;
}

struct TextCase {
    const char* name;
    std::string text;
    std::vector<std::vector<std::uint8_t>> rows;
    // Characters that had to be replaced, not cells that hold '?': a question mark in the text
    // itself adds nothing.
    int unknown_count;
};

void PrintTo(const TextCase& text, std::ostream* out) { *out << text.name; }

class TextToBlock : public testing::TestWithParam<TextCase> {};

TEST_P(TextToBlock, GivesARowALineAndCountsWhatTheCodePageLacks) {
    const TextCase& text = GetParam();
    const TextBlock block = block_of_text(text.text, attribute);
    EXPECT_EQ(block.block, block_of_codes(text.rows));
    EXPECT_EQ(block.unknown_count, text.unknown_count);
}

// Cells count characters, not bytes: the emoji is four bytes and one '?'. A tab fills up to the
// next multiple of eight, so after "ab" it gives six blanks and at the start of a row eight. In
// the ill-formed text 0xFF can begin no UTF-8 sequence and 0xC3 begins one that the end cuts off,
// so each becomes a '?' and the count is 2. An 'e' with a combining acute is composed first and
// then found as code 130.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToBlock,
    testing::Values(
        TextCase{"empty", "", {}, 0},
        TextCase{"one_line", "THE END", {{'T', 'H', 'E', ' ', 'E', 'N', 'D'}}, 0},
        TextCase{"lines_by_lf", "ab\ncd", {{'a', 'b'}, {'c', 'd'}}, 0},
        TextCase{"lines_by_cr_lf", "ab\r\ncd\r\n", {{'a', 'b'}, {'c', 'd'}}, 0},
        TextCase{"lines_by_cr", "ab\rcd", {{'a', 'b'}, {'c', 'd'}}, 0},
        TextCase{"one_break_at_the_end_ends_the_row", "ab\n", {{'a', 'b'}}, 0},
        TextCase{"two_breaks_at_the_end_leave_an_empty_row", "ab\n\n", {{'a', 'b'}, {' ', ' '}}, 0},
        TextCase{"a_break_alone_is_an_empty_row", "\n", {}, 0},
        TextCase{"short_rows_made_up_with_blanks",
                 "a\nbcd\n\nef",
                 {{'a', ' ', ' '}, {'b', 'c', 'd'}, {' ', ' ', ' '}, {'e', 'f', ' '}},
                 0},
        // A frame as a terminal or a web page has it.
        TextCase{"frame",
                 "\u2554\u2550\u2557\n\u255A\u2550\u255D",
                 {{201, 205, 187}, {200, 205, 188}},
                 0},
        TextCase{"shades_and_blocks",
                 "\u2591\u2592\u2593\u2588\u2580\u2584",
                 {{176, 177, 178, 219, 223, 220}},
                 0},
        TextCase{"code_page_437_letters_and_greek",
                 "\u00E9\u00C7\u03B1\u00DF\u03C0",
                 {{130, 128, 224, 225, 227}},
                 0},
        TextCase{"pictures_of_low_codes", "\u263A\u2665\u25BA\u2302", {{1, 3, 16, 127}}, 0},
        TextCase{"no_break_space", "\u00A0", {{255}}, 0},
        TextCase{"combining_accent_composed", "e\u0301", {{130}}, 0},
        TextCase{"accent_without_composed_code", "\u00E3", {{'?'}}, 1},
        TextCase{"euro_sign_and_dashes",
                 "5\u20AC \u2014 \u201Cok\u201D",
                 {{'5', '?', ' ', '?', ' ', '?', 'o', 'k', '?'}},
                 4},
        TextCase{"emoji_is_one_cell", "a\U0001F600b", {{'a', '?', 'b'}}, 1},
        TextCase{"question_mark_itself_is_no_unknown", "?", {{'?'}}, 0},
        TextCase{"ill_formed_bytes", "a\xFF\xC3", {{'a', '?', '?'}}, 2},
        TextCase{"tab_to_the_next_stop",
                 "ab\tc\n\td",
                 {{'a', 'b', ' ', ' ', ' ', ' ', ' ', ' ', 'c'},
                  {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 'd'}},
                 0}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// Every code, as the screen shows it, and back: the nul shows as a blank and
// comes back as the space.
TEST(BlockTextBothWays, GivesEveryCodeItsCharacterAndBack) {
    // 32 by 8 is room for each code once: code 201 lies at (9, 6), as 6 x 32 + 9.
    CellBlock block(32, 8);
    for (int code = 0; code < 256; ++code) {
        block(code % 32, code / 32) = {static_cast<std::uint8_t>(code), attribute};
    }
    // Codes 10 and 13 have to leave as their pictures. As control characters they would read back
    // as line breaks, and the block would lose its shape.
    const std::string text = text_of_block(block);
    const TextBlock back = block_of_text(text, attribute);
    EXPECT_EQ(back.unknown_count, 0);
    CellBlock expected = block;
    // Code 0 lies at (0, 0), the one cell that may change. Code 255 looks blank too but comes back
    // as itself, through the no-break space.
    expected(0, 0).chr = ' ';
    EXPECT_EQ(back.block, expected);
}

TEST(BlockTextBothWays, JoinsTheRowsByLinesWithoutABreakAfterTheLast) {
    CellBlock block(2, 2);
    block(0, 0).chr = 201; // ╔
    block(1, 0).chr = 'A';
    block(0, 1).chr = 0;
    block(1, 1).chr = 255;
    EXPECT_EQ(text_of_block(block), "\u2554A\n \u00A0");
}

} // namespace
} // namespace tilvern
