// The screen drawn as RGB pixels: its size, its colours, the scale and the
// nine-dot cells of VGA text mode. Each glyph in its place and colours, both
// widths, is held against ansilove's picture (ansilove_oracle_test.cpp).

#include "document/vga_palette.h"
#include "picture_reading.h"
#include "tests/support/every_code_screen.h"
#include "text_mode/screen_pixels.h"

#include <gtest/gtest.h>

namespace tilvern {
namespace {

using picture_reading::pixel_at;

// Takes an int so that tests can pass sums such as attribute / 16. The number must be 0 to 15, as
// the index is not checked here.
Rgb vga(int colour_number) { return vga_palette[static_cast<std::size_t>(colour_number)]; }

TEST(VgaPalette, HoldsTheSixteenTextModeColours) {
    // Bit 0 of the number adds blue, bit 1 green and bit 2 red, 170 each, and bit 3 adds 85 to all
    // three. Colour 6 is the exception: brown, with green at 85 instead of 170.
    const Rgb expected[16] = {{0, 0, 0},     {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
                              {170, 0, 0},   {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
                              {85, 85, 85},  {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
                              {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255}};
    for (int number = 0; number < 16; ++number) {
        EXPECT_EQ(vga(number), expected[number]) << "colour " << number;
    }
}

TEST(ScreenPixels, AreEightBySixteenACellAtScaleOne) {
    // An untouched screen will do, since the size does not depend on what it holds: 80 columns of
    // 8 pixels make 640, 23 rows of 16 make 368, with three bytes a pixel.
    const ScreenSnapshot screen;
    const RgbPicture picture = draw_screen_pixels(screen.screen_chr, screen.screen_clr);
    EXPECT_EQ(picture.width, 640);
    EXPECT_EQ(picture.height, 368);
    EXPECT_EQ(picture.bytes.size(), std::size_t{640 * 368 * 3});
}

// Blocks and blanks in every attribute, each in its own cell.
ScreenSnapshot blocks_and_blanks_in_every_attribute() {
    ScreenSnapshot screen;
    for (int attribute = 0; attribute < 256; ++attribute) {
        screen.screen_chr.bytes()[static_cast<std::size_t>(2 * attribute)] = 219; // full block
        screen.screen_clr.bytes()[static_cast<std::size_t>(2 * attribute)] =
            static_cast<std::uint8_t>(attribute);
        screen.screen_chr.bytes()[static_cast<std::size_t>(2 * attribute + 1)] = 32;
        screen.screen_clr.bytes()[static_cast<std::size_t>(2 * attribute + 1)] =
            static_cast<std::uint8_t>(attribute);
    }
    return screen;
}

// Without blink, bit 7 of the attribute is a bright background; with it,
// the background is the attribute's less 8 and the foreground stays.
TEST(ScreenPixels, GiveEachHalfOfTheAttributeItsColour) {
    const ScreenSnapshot screen = blocks_and_blanks_in_every_attribute();
    for (const bool blink : {false, true}) {
        const RgbPicture picture =
            draw_screen_pixels(screen.screen_chr, screen.screen_clr, {.blink = blink});
        for (int attribute = 0; attribute < 256; ++attribute) {
            const int block = 2 * attribute;
            const int x = 8 * (block % 80) + 3;
            const int y = 16 * (block / 80) + 9;
            const int background = blink ? attribute / 16 % 8 : attribute / 16;
            EXPECT_EQ(pixel_at(picture, x, y), vga(attribute % 16)) << "attribute " << attribute;
            EXPECT_EQ(pixel_at(picture, x + 8, y), vga(background)) << "attribute " << attribute;
        }
    }
}

struct AspectCase {
    const char* name;
    PictureShape shape;
    int width;
    int height;
    int numerator; // drawn line y shows text line floor(y x numerator / denominator)
    int denominator;
};

class Aspect : public testing::TestWithParam<AspectCase> {};

// Each line of the taller picture is a whole line of the plain one, the
// one the 4:3 screen's rule names, scale by scale.
TEST_P(Aspect, DrawsEachLineAsTheTextLineItShows) {
    const AspectCase& aspect = GetParam();
    const ScreenSnapshot screen = every_code_and_attribute();
    PictureShape plain_shape = aspect.shape;
    plain_shape.aspect = false;
    plain_shape.scale = 1;
    const RgbPicture plain = draw_screen_pixels(screen.screen_chr, screen.screen_clr, plain_shape);
    const RgbPicture tall = draw_screen_pixels(screen.screen_chr, screen.screen_clr, aspect.shape);
    ASSERT_EQ(tall.width, aspect.width);
    ASSERT_EQ(tall.height, aspect.height);
    const int scale = aspect.shape.scale;
    int wrong = 0;
    for (int y = 0; y < tall.height; ++y) {
        const int text_line = y / scale * aspect.numerator / aspect.denominator;
        ASSERT_LT(text_line, 368) << "line " << y;
        for (int x = 0; x < tall.width; ++x) {
            wrong += pixel_at(tall, x, y) != pixel_at(plain, x / scale, text_line);
        }
    }
    EXPECT_EQ(wrong, 0);
    // And the last text line is shown: the picture is no line too short.
    EXPECT_EQ((tall.height / scale - 1) * aspect.numerator / aspect.denominator, 367);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Aspect,
    testing::Values(AspectCase{"eight_pixels", {.aspect = true}, 640, 442, 5, 6},
                    AspectCase{"nine_pixels", {.nine_dot = true, .aspect = true}, 720, 497, 20, 27},
                    AspectCase{
                        "eight_pixels_scale_3", {.scale = 3, .aspect = true}, 1920, 1326, 5, 6},
                    AspectCase{"nine_pixels_scale_2",
                               {.scale = 2, .nine_dot = true, .aspect = true},
                               1440,
                               994,
                               20,
                               27}),
    [](const auto& info) { return std::string(info.param.name); });

class ScaledScreenPixels : public testing::TestWithParam<int> {};

TEST_P(ScaledScreenPixels, MakeEachPixelScaleByScale) {
    const int scale = GetParam();
    const ScreenSnapshot screen = every_code_and_attribute();
    const RgbPicture single = draw_screen_pixels(screen.screen_chr, screen.screen_clr);
    const RgbPicture scaled =
        draw_screen_pixels(screen.screen_chr, screen.screen_clr, {scale, false});
    ASSERT_EQ(scaled.width, 640 * scale);
    ASSERT_EQ(scaled.height, 368 * scale);
    ASSERT_EQ(scaled.bytes.size(), single.bytes.size() * static_cast<std::size_t>(scale * scale));
    // Mismatches are counted and checked once: at scale 8 the picture has 5120 x 2944 pixels, some
    // fifteen million.
    int wrong = 0;
    for (int y = 0; y < scaled.height; ++y) {
        for (int x = 0; x < scaled.width; ++x) {
            // Integer division leads each pixel back to its source: at scale 3 the columns 0, 1
            // and 2 all come from column 0.
            wrong += pixel_at(scaled, x, y) != pixel_at(single, x / scale, y / scale);
        }
    }
    EXPECT_EQ(wrong, 0);
}

// Range leaves out its end, so the scales run from 1 to 8.
INSTANTIATE_TEST_SUITE_P(Scales, ScaledScreenPixels, testing::Range(1, 9));

// A line of code 196 runs unbroken across the row, nine-dot cells and all.
TEST(NineDotScreen, JoinsAHorizontalLineAcrossCells) {
    ScreenSnapshot screen;
    for (int x = 0; x < 80; ++x) {
        screen.screen_chr(x, 0) = 196;
        screen.screen_chr(x, 1) = 'A';
        screen.screen_clr(x, 0) = 0x07;
        screen.screen_clr(x, 1) = 0x07;
    }
    const RgbPicture picture = draw_screen_pixels(screen.screen_chr, screen.screen_clr, {2, true});
    ASSERT_EQ(picture.width, 1440);
    ASSERT_EQ(picture.height, 736);
    for (int x = 0; x < 1440; ++x) {
        // The line is row 7 of its glyph, which scale 2 turns into rows 14 and 15; row 16 is paper
        // again. Checking every x includes the ninth columns, where a gap would break the line.
        ASSERT_EQ(pixel_at(picture, x, 14), vga(7)) << x;
        ASSERT_EQ(pixel_at(picture, x, 15), vga(7)) << x;
        ASSERT_EQ(pixel_at(picture, x, 16), vga(0)) << x;
    }
    // The A's ninth column is background at scale 2 too: two pixels wide.
    for (int y = 32; y < 64; ++y) {
        // Cell 0's ninth column is column 8 of the cell, at scale 2 the columns 16 and 17. The
        // rows 32 to 63 are the second row of cells, where the letters are.
        ASSERT_EQ(pixel_at(picture, 16, y), vga(0)) << y;
        ASSERT_EQ(pixel_at(picture, 17, y), vga(0)) << y;
    }
}

} // namespace
} // namespace tilvern
