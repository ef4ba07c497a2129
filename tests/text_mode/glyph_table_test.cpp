// The glyph tables against what is known of the VGA's fonts: glyphs drawn
// by hand ('#' ink, '.' paper, the top row first), the half blocks' split,
// and how its nine-pixel font stands to its eight-pixel one.

#include "text_mode/glyph_table.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tilvern {
namespace {

using Drawing = std::array<const char*, glyph_height>;

struct GlyphCase {
    const char* name;
    std::uint8_t code;
    CellWidth width;
    Drawing drawing;
};

std::string drawn(const GlyphRows& glyph, CellWidth width) {
    std::string text;
    for (int y = 0; y < glyph_height; ++y) {
        for (int x = 0; x < pixels_across(width); ++x) {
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

constexpr CellWidth eight = CellWidth::eight_pixels;
constexpr CellWidth nine = CellWidth::nine_pixels;

// clang-format off
const GlyphCase cases[] = {
    {"letter_A", 65, eight, {"........",
                             "........",
                             "...#....",
                             "..###...",
                             ".##.##..",
                             "##...##.",
                             "##...##.",
                             "#######.",
                             "##...##.",
                             "##...##.",
                             "##...##.",
                             "##...##.",
                             "........",
                             "........",
                             "........",
                             "........"}},
    // The double lines sit on rows 5 and 7, and the upright is two pixels
    // wide on either side.
    {"double_horizontal_205", 205, eight, {"........",
                                           "........",
                                           "........",
                                           "........",
                                           "........",
                                           "########",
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
    {"double_vertical_186", 186, eight, {"..##.##.", "..##.##.", "..##.##.", "..##.##.",
                                         "..##.##.", "..##.##.", "..##.##.", "..##.##.",
                                         "..##.##.", "..##.##.", "..##.##.", "..##.##.",
                                         "..##.##.", "..##.##.", "..##.##.", "..##.##."}},
    {"light_shade_176", 176, eight, {"...#...#", ".#...#..", "...#...#", ".#...#..",
                                     "...#...#", ".#...#..", "...#...#", ".#...#..",
                                     "...#...#", ".#...#..", "...#...#", ".#...#..",
                                     "...#...#", ".#...#..", "...#...#", ".#...#.."}},
    // In nine-pixel cells a corner's line runs on into the ninth column, a
    // letter's does not, and the M is the nine-pixel font's own.
    {"double_down_and_right_201_nine", 201, nine, {".........",
                                                   ".........",
                                                   ".........",
                                                   ".........",
                                                   ".........",
                                                   "..#######",
                                                   "..##.....",
                                                   "..##.####",
                                                   "..##.##..",
                                                   "..##.##..",
                                                   "..##.##..",
                                                   "..##.##..",
                                                   "..##.##..",
                                                   "..##.##..",
                                                   "..##.##..",
                                                   "..##.##.."}},
    {"letter_M_nine", 77, nine, {".........",
                                 ".........",
                                 "##....##.",
                                 "###..###.",
                                 "########.",
                                 "########.",
                                 "##.##.##.",
                                 "##....##.",
                                 "##....##.",
                                 "##....##.",
                                 "##....##.",
                                 "##....##.",
                                 ".........",
                                 ".........",
                                 ".........",
                                 "........."}},
};
// clang-format on

void PrintTo(const GlyphCase& glyph, std::ostream* out) { *out << glyph.name; }

class GlyphTable : public testing::TestWithParam<GlyphCase> {};

TEST_P(GlyphTable, HoldsTheGlyphAsDrawn) {
    const GlyphCase& glyph = GetParam();
    EXPECT_EQ(drawn(code_page_437_glyph(glyph.code, glyph.width), glyph.width),
              drawn(glyph.drawing));
}

// The generator replaces the running number in each test's name, so a failure reads as
// Codes/GlyphTable.HoldsTheGlyphAsDrawn/letter_A.
INSTANTIATE_TEST_SUITE_P(Codes, GlyphTable, testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Rows from the top that are ink in every column of the cell.
int full_rows_from(const GlyphRows& glyph, CellWidth width, int first, int last) {
    int full = 0;
    for (int y = first; y <= last; ++y) {
        bool whole = true;
        for (int x = 0; x < pixels_across(width); ++x) {
            whole = whole && is_ink(glyph, x, y);
        }
        full += whole ? 1 : 0;
    }
    return full;
}

class HalfBlocks : public testing::TestWithParam<CellWidth> {};

// The VGA's half blocks meet between rows 6 and 7: the upper is 7 rows,
// the lower 9, and between them they fill the cell with nothing over.
TEST_P(HalfBlocks, SplitTheCellAtSevenAndNineRows) {
    const CellWidth width = GetParam();
    const GlyphRows& upper = code_page_437_glyph(223, width);
    const GlyphRows& lower = code_page_437_glyph(220, width);
    EXPECT_EQ(full_rows_from(upper, width, 0, 6), 7);
    EXPECT_EQ(upper[7] | upper[15], 0);
    EXPECT_EQ(full_rows_from(lower, width, 7, 15), 9);
    EXPECT_EQ(lower[0] | lower[6], 0);
    for (int y = 0; y < glyph_height; ++y) {
        EXPECT_EQ(upper[static_cast<std::size_t>(y)] & lower[static_cast<std::size_t>(y)], 0)
            << "row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, HalfBlocks, testing::Values(eight, nine), [](const auto& info) {
    return std::string(info.param == nine ? "nine" : "eight");
});

// The VGA's hardware makes the ninth column of a cell: it repeats the
// eighth for the line-drawing codes 192..223, so that their lines join,
// and is background for every other code. The nine-pixel font draws that
// rule into its glyphs for all 256 codes, its own shapes too, whose ninth
// columns are all blank (none is a line-drawing code).
TEST(NinePixelGlyphs, HaveTheNinthColumnTheVgaMakes) {
    for (int code = 0; code < 256; ++code) {
        const GlyphRows& glyph = code_page_437_glyph(static_cast<std::uint8_t>(code), nine);
        const bool repeats_eighth = code >= 192 && code <= 223;
        for (int y = 0; y < glyph_height; ++y) {
            ASSERT_EQ(is_ink(glyph, 8, y), repeats_eighth && is_ink(glyph, 7, y))
                << "code " << code << ", row " << y;
        }
    }
}

// ... and in its first eight columns it is the eight-pixel font but for 21
// codes, whose shapes the VGA's 9 x 16 ROM font has of its own: letters
// whose serifs or strokes it spreads wider, and a few symbols.
TEST(NinePixelGlyphs, AreTheEightPixelGlyphsButForTheirOwnShapes) {
    const std::vector<int> own_shapes = {29,  48,  77,  84,  86,  87,  88,  89,  90,  109, 118,
                                         119, 120, 145, 155, 157, 158, 171, 172, 232, 237};
    std::vector<int> differing;
    for (int code = 0; code < 256; ++code) {
        const auto byte = static_cast<std::uint8_t>(code);
        GlyphRows first_eight = code_page_437_glyph(byte, nine);
        for (std::uint16_t& row : first_eight) {
            row &= 0xFF00;
        }
        if (first_eight != code_page_437_glyph(byte, eight)) {
            differing.push_back(code);
        }
    }
    EXPECT_EQ(differing, own_shapes);
}

// Eight-pixel glyphs leave the ninth column and the rest of the word empty.
TEST(EightPixelGlyphs, StayInTheirEightColumns) {
    for (int code = 0; code < 256; ++code) {
        for (const std::uint16_t row : code_page_437_glyph(static_cast<std::uint8_t>(code))) {
            ASSERT_EQ(row & 0x00FF, 0) << "code " << code;
        }
    }
}

// Code 1 is the smiling face, not a control left blank; 127 the house.
TEST(GlyphTableWhole, GivesEveryCodeButTheBlanksSomeInk) {
    for (const CellWidth width : {eight, nine}) {
        for (int code = 0; code < 256; ++code) {
            const GlyphRows& glyph = code_page_437_glyph(static_cast<std::uint8_t>(code), width);
            const bool has_ink = glyph != GlyphRows{};
            EXPECT_EQ(has_ink, code != 0 && code != 32 && code != 255) << "code " << code;
        }
    }
}

} // namespace
} // namespace tilvern
