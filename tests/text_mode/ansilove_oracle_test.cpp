// The screen's pixels against another program's picture of the same screen:
// ansilove, which draws a raw text-mode memory copy with a built-in font of
// its own, another ROM's than the VGA's. A screen of every code in every
// attribute is drawn by both, and the codes whose cells differ anywhere
// must be exactly the ones where its font is known to differ: so every
// other glyph, every colour and every cell's place agree pixel for pixel.
// So too for the attribute's blink and for art of any size drawn whole.

#include "ansilove_picture.h"
#include "formats/art_rows.h"
#include "formats/binary_text.h"
#include "tests/support/every_code_screen.h"
#include "text_mode/png_encoder.h"
#include "text_mode/screen_pixels.h"
#include "text_mode/text_picture_lines.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>

namespace tilvern {
namespace {

using picture_reading::pixel_at;

// Where ansilove's font and the VGA's eight-pixel one draw a code unlike.
const std::set<int> ansilove_font_differs = {96,  102, 118, 124, 126, 128, 135, 143, 144, 145, 155,
                                             159, 166, 167, 171, 172, 224, 226, 228, 229, 230, 231,
                                             232, 234, 237, 238, 241, 245, 246, 250, 252, 253, 254};

// Where the VGA's nine-pixel font has shapes of its own, which ansilove's
// nine-pixel cells, its eight-pixel glyphs with a column added, lack.
const std::set<int> nine_pixel_own_shapes = {29,  48,  77,  84,  86,  87,  88,  89,  90,  109, 118,
                                             119, 120, 145, 155, 157, 158, 171, 172, 232, 237};

std::set<int> joined(std::set<int> codes, const std::set<int>& more) {
    codes.insert(more.begin(), more.end());
    return codes;
}

bool none(std::uint8_t) { return false; }

// Blinking, ansilove takes 8 from a background past 8 only, so that
// attributes 128..143 keep dark grey (8) where the PC's blink, and ours,
// give black: those cells are left out.
bool ansilove_keeps_background_8(std::uint8_t attribute) { return attribute / 16 == 8; }

struct OracleCase {
    const char* name;
    PictureShape shape;
    const char* ansilove_options;
    std::set<int> differing_codes;
    bool (*left_out)(std::uint8_t attribute) = none;
};

// The codes of the cells whose pixels differ between the pictures, but
// for the cells left out.
std::set<int> codes_drawn_unlike(const ScreenSnapshot& screen, const RgbPicture& ours,
                                 const RgbPicture& theirs, const OracleCase& oracle) {
    const int cell_width = oracle.shape.cell_width();
    std::set<int> codes;
    for (int y = 0; y < ours.height; ++y) {
        for (int x = 0; x < ours.width; ++x) {
            const int column = x / cell_width;
            const int row = y / glyph_height;
            if (!oracle.left_out(screen.screen_clr(column, row)) &&
                pixel_at(ours, x, y) != pixel_at(theirs, x, y)) {
                codes.insert(screen.screen_chr(column, row));
            }
        }
    }
    return codes;
}

void PrintTo(const OracleCase& oracle, std::ostream* out) { *out << oracle.name; }

class AnsiloveOracle : public testing::TestWithParam<OracleCase> {};

TEST_P(AnsiloveOracle, DrawsEveryCodeAndAttributeAsAnsiloveDoesButWhereItsFontDiffers) {
    if (!ansilove_oracle::installed()) {
        GTEST_SKIP() << ansilove_oracle::ansilove << " is not installed (Debian package ansilove)";
    }
    const OracleCase& oracle = GetParam();
    const ScreenSnapshot screen = every_code_and_attribute();
    const std::optional<RgbPicture> theirs = ansilove_oracle::picture_of(
        ansilove_oracle::binary_text_of(screen), "screen.bin", oracle.ansilove_options);
    ASSERT_TRUE(theirs.has_value()) << "ansilove made no picture";
    const RgbPicture ours = draw_screen_pixels(screen.screen_chr, screen.screen_clr, oracle.shape);
    ASSERT_EQ(ours.width, theirs->width);
    ASSERT_EQ(ours.height, theirs->height);
    const std::set<int> differing = codes_drawn_unlike(screen, ours, *theirs, oracle);
    std::set<int> unexplained;
    std::set_difference(differing.begin(), differing.end(), oracle.differing_codes.begin(),
                        oracle.differing_codes.end(),
                        std::inserter(unexplained, unexplained.end()));
    EXPECT_EQ(unexplained, std::set<int>{});
    // Where some cells are left out, or blink makes their ink the colour of
    // their paper, a difference of the fonts need not show.
    if (oracle.left_out == none && !oracle.shape.blink) {
        EXPECT_EQ(differing, oracle.differing_codes);
    }
}

// -i: the attribute's top bit is a bright background; without it, ansilove
// draws it as blinking text mode shows it between blinks.
INSTANTIATE_TEST_SUITE_P(
    Cells, AnsiloveOracle,
    testing::Values(OracleCase{"eight_pixels", {}, "-i -c 80 -t bin -b 8", ansilove_font_differs},
                    OracleCase{"nine_pixels",
                               {.nine_dot = true},
                               "-i -c 80 -t bin -b 9",
                               joined(ansilove_font_differs, nine_pixel_own_shapes)},
                    OracleCase{"blink",
                               {.blink = true},
                               "-c 80 -t bin -b 8",
                               ansilove_font_differs,
                               ansilove_keeps_background_8},
                    OracleCase{"nine_pixels_blink",
                               {.nine_dot = true, .blink = true},
                               "-c 80 -t bin -b 9",
                               joined(ansilove_font_differs, nine_pixel_own_shapes),
                               ansilove_keeps_background_8}),
    [](const auto& info) { return std::string(info.param.name); });

struct ArtSize {
    int columns;
    int rows;
};

void PrintTo(const ArtSize& size, std::ostream* out) { *out << size.columns << " x " << size.rows; }

// Binary text of the size, every code in turn, in attributes that wander.
std::vector<std::uint8_t> binary_text_of(ArtSize size) {
    std::vector<std::uint8_t> bytes;
    std::uint32_t state = 12345;
    for (int cell = 0; cell < size.columns * size.rows; ++cell) {
        state = state * 1103515245U + 12345U;
        bytes.push_back(static_cast<std::uint8_t>(cell));
        bytes.push_back(static_cast<std::uint8_t>(state >> 16));
    }
    return bytes;
}

class WholeArt : public testing::TestWithParam<ArtSize> {};

// Art wider and taller than the screen, drawn whole a line at a time into
// a PNG, is ansilove's picture of the same file, every row at its width.
TEST_P(WholeArt, IsDrawnAsAnsiloveDrawsTheFile) {
    if (!ansilove_oracle::installed()) {
        GTEST_SKIP() << ansilove_oracle::ansilove << " is not installed (Debian package ansilove)";
    }
    const ArtSize size = GetParam();
    const std::vector<std::uint8_t> file = binary_text_of(size);
    const std::optional<RgbPicture> theirs = ansilove_oracle::picture_of(
        file, "art.bin", "-i -t bin -b 8 -c " + std::to_string(size.columns));
    ASSERT_TRUE(theirs.has_value()) << "ansilove made no picture";
    const ArtReading reading = read_binary_text(file, size.columns);
    ASSERT_TRUE(reading.succeeded());
    const Art& art = reading.art();
    ASSERT_EQ(art.height(), size.rows);
    TextPictureLines lines = whole_art_lines(art);
    PngBytes png;
    ASSERT_TRUE(write_png(lines, [&png](std::span<const std::uint8_t> bytes) {
        png.insert(png.end(), bytes.begin(), bytes.end());
        return true;
    }));
    const std::optional<RgbPicture> ours = picture_reading::decoded_png(png);
    ASSERT_TRUE(ours.has_value());
    ASSERT_EQ(ours->width, theirs->width);
    ASSERT_EQ(ours->height, theirs->height);
    EXPECT_EQ(ours->height, size.rows * glyph_height);
    std::set<int> differing;
    for (int y = 0; y < ours->height; ++y) {
        for (int x = 0; x < ours->width; ++x) {
            if (pixel_at(*ours, x, y) != pixel_at(*theirs, x, y)) {
                differing.insert(art.at(x / glyph_width, y / glyph_height).character);
            }
        }
    }
    EXPECT_EQ(differing, ansilove_font_differs);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WholeArt,
                         testing::Values(ArtSize{80, 59}, ArtSize{160, 30}, ArtSize{33, 200}),
                         [](const auto& info) {
                             return std::to_string(info.param.columns) + "_by_" +
                                    std::to_string(info.param.rows);
                         });

} // namespace
} // namespace tilvern
