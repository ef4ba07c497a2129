// The screen's pixels against another program's picture of the same screen:
// ansilove, which draws a raw text-mode memory copy with a built-in font of
// its own, another ROM's than the VGA's. A screen of every code in every
// attribute is drawn by both, and the codes whose cells differ anywhere
// must be exactly the ones where its font is known to differ: so every
// other glyph, every colour and every cell's place agree pixel for pixel.

#include "ansilove_picture.h"
#include "tests/support/every_code_screen.h"
#include "text_mode/screen_pixels.h"

#include <gtest/gtest.h>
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

struct OracleCase {
    const char* name;
    PictureShape shape;
    const char* ansilove_options;
    std::set<int> differing_codes;
};

// The codes of the cells whose pixels differ between the pictures.
std::set<int> codes_drawn_unlike(const ScreenSnapshot& screen, const RgbPicture& ours,
                                 const RgbPicture& theirs, int cell_width) {
    std::set<int> codes;
    for (int y = 0; y < ours.height; ++y) {
        for (int x = 0; x < ours.width; ++x) {
            if (pixel_at(ours, x, y) != pixel_at(theirs, x, y)) {
                codes.insert(screen.screen_chr(x / cell_width, y / glyph_height));
            }
        }
    }
    return codes;
}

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
    EXPECT_EQ(codes_drawn_unlike(screen, ours, *theirs, oracle.shape.cell_width()),
              oracle.differing_codes);
}

// -i: the attribute's top bit is a bright background, not blinking.
INSTANTIATE_TEST_SUITE_P(
    Cells, AnsiloveOracle,
    testing::Values(
        OracleCase{"eight_pixels", {1, false}, "-i -c 80 -t bin -b 8", ansilove_font_differs},
        OracleCase{"nine_pixels",
                   {1, true},
                   "-i -c 80 -t bin -b 9",
                   joined(ansilove_font_differs, nine_pixel_own_shapes)}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tilvern
