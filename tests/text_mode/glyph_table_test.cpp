// The glyph table against glyphs drawn by hand from GNU Unifont's pictures:
// '#' is ink, '.' paper, the top row first.

#include "text_mode/glyph_table.h"

#include <gtest/gtest.h>
#include <string>

namespace tilvern {
namespace {

using Drawing = std::array<const char*, glyph_height>;

// One code with the picture its glyph has to match. The name ends up in the test's own name, so it
// must be unique and keep to letters, digits and underscores.
struct GlyphCase {
    const char* name;
    std::uint8_t code;
    Drawing drawing;
};

// Turns a glyph of the table into text with the same marks as the hand drawings, one line a row.
// As text, a mismatch prints both pictures, and the wrong dot can be seen in them.
std::string drawn(const GlyphRows& glyph) {
    std::string text;
    for (int y = 0; y < glyph_height; ++y) {
        for (int x = 0; x < glyph_width; ++x) {
            // x counts from the left and y from the top. For the letter A, row 4 has ink at x 3
            // and 4 only, which gives "...##...".
            text += is_ink(glyph, x, y) ? '#' : '.';
        }
        text += '\n';
    }
    return text;
}

// Brings a hand drawing into the same form. A case must give all its rows: a row left out would be
// a null pointer, from which no std::string can be made. A row of the wrong length does no such
// harm, it just fails the comparison.
std::string drawn(const Drawing& drawing) {
    std::string text;
    for (const char* row : drawing) {
        text += std::string(row) + '\n';
    }
    return text;
}

// All paper, shared by the cases for the codes 0, 32 and 255.
constexpr Drawing blank = {"........", "........", "........", "........", "........", "........",
                           "........", "........", "........", "........", "........", "........",
                           "........", "........", "........", "........"};

// clang-format off
const GlyphCase cases[] = {
    {"letter_A", 65, {"........",
                      "........",
                      "........",
                      "........",
                      "...##...",
                      "..#..#..",
                      "..#..#..",
                      ".#....#.",
                      ".#....#.",
                      ".######.",
                      ".#....#.",
                      ".#....#.",
                      ".#....#.",
                      ".#....#.",
                      "........",
                      "........"}},
    {"horizontal_line_196", 196, {"........",
                                  "........",
                                  "........",
                                  "........",
                                  "........",
                                  "........",
                                  "........",
                                  "########",
                                  "........",
                                  "........",
                                  "........",
                                  "........",
                                  "........",
                                  "........",
                                  "........",
                                  "........"}},
    {"double_down_and_right_201", 201, {"........",
                                        "........",
                                        "........",
                                        "........",
                                        "........",
                                        "........",
                                        "...#####",
                                        "...#....",
                                        "...#.###",
                                        "...#.#..",
                                        "...#.#..",
                                        "...#.#..",
                                        "...#.#..",
                                        "...#.#..",
                                        "...#.#..",
                                        "...#.#.."}},
    {"full_block_219", 219, {"########", "########", "########", "########",
                             "########", "########", "########", "########",
                             "########", "########", "########", "########",
                             "########", "########", "########", "########"}},
    {"lower_half_block_220", 220, {"........", "........", "........", "........",
                                   "........", "........", "........", "........",
                                   "########", "########", "########", "########",
                                   "########", "########", "########", "########"}},
    {"upper_half_block_223", 223, {"########", "########", "########", "########",
                                   "########", "########", "########", "########",
                                   "........", "........", "........", "........",
                                   "........", "........", "........", "........"}},
    {"nul_0", 0, blank},
    {"space_32", 32, blank},
    {"no_break_space_255", 255, blank},
};
// clang-format on

class GlyphTable : public testing::TestWithParam<GlyphCase> {};

// Code 201 has its ink to the right and below, so a table read mirrored or upside down fails on
// it, while the full block would pass either way. The half blocks 220 and 223 change between rows
// 7 and 8, so a glyph shifted by one row fails on them.
TEST_P(GlyphTable, HoldsTheGlyphAsDrawn) {
    EXPECT_EQ(drawn(code_page_437_glyph(GetParam().code)), drawn(GetParam().drawing));
}

// The generator replaces the running number in each test's name, so a failure reads as
// Codes/GlyphTable.HoldsTheGlyphAsDrawn/letter_A.
INSTANTIATE_TEST_SUITE_P(Codes, GlyphTable, testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Code 1 is the smiling face, not a control left blank; 127 the house.
TEST(GlyphTableWhole, GivesEveryCodeButTheBlanksSomeInk) {
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
    // end.
    for (int code = 0; code < 256; ++code) {
        const GlyphRows& glyph = code_page_437_glyph(static_cast<std::uint8_t>(code));
        // A value-initialised GlyphRows serves as the glyph without ink, so one differing row is
        // enough to count as ink.
        const bool has_ink = glyph != GlyphRows{};
        // Holds in both directions: code 1 without ink fails, and so does code 32 with some. The
        // code is printed because the loop runs within one test.
        EXPECT_EQ(has_ink, code != 0 && code != 32 && code != 255) << "code " << code;
    }
}

} // namespace
} // namespace tilvern
