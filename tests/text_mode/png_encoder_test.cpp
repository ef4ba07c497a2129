// The PNG encoder, by decoding what it makes with libpng's own reader.

#include "picture_reading.h"
#include "tests/support/every_code_screen.h"
#include "text_mode/png_encoder.h"
#include "text_mode/screen_pixels.h"

#include <gtest/gtest.h>

namespace tilvern {

// Lets GoogleTest show a shape as "scale 8, nine-dot" when a test fails. It stands outside the
// unnamed namespace so that argument-dependent lookup can find it.
void PrintTo(const PictureShape& shape, std::ostream* out) {
    *out << "scale " << shape.scale << (shape.nine_dot ? ", nine-dot" : "");
}

namespace {

using picture_reading::decoded_png;

class PngEncoder : public testing::TestWithParam<PictureShape> {};

// Two ways to the same pixels have to meet: colour numbers encoded and then decoded by libpng, and
// the screen drawn straight to RGB.
TEST_P(PngEncoder, GivesBackEveryPixelWhenDecoded) {
    const ScreenSnapshot screen = every_code_and_attribute();
    const std::optional<PngBytes> png =
        encode_png(draw_screen_colours(screen.screen_chr, screen.screen_clr, GetParam()));
    // ASSERT ends the test here; going on would dereference an empty optional.
    ASSERT_TRUE(png.has_value());
    const std::optional<RgbPicture> decoded = decoded_png(*png);
    ASSERT_TRUE(decoded.has_value());
    const RgbPicture pixels = draw_screen_pixels(screen.screen_chr, screen.screen_clr, GetParam());
    EXPECT_EQ(decoded->width, pixels.width);
    EXPECT_EQ(decoded->height, pixels.height);
    EXPECT_TRUE(decoded->bytes == pixels.bytes);
}

// A row of an odd number of pixels ends in half a byte.
TEST(PngEncoderPicture, OfAnOddWidthGivesBackEveryPixel) {
    // The first row packs 0 and 15 into one byte and leaves 6 in half of the next. PNG rows start
    // on a byte boundary, so the 9 of the second row must not move into the spare half.
    const ColourPicture picture{3, 2, {0, 15, 6, 9, 1, 14}};
    const std::optional<PngBytes> png = encode_png(picture);
    ASSERT_TRUE(png.has_value());
    const std::optional<RgbPicture> decoded = decoded_png(*png);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, rgb_picture(picture));
}

INSTANTIATE_TEST_SUITE_P(Shapes, PngEncoder,
                         testing::Values(PictureShape{1, false}, PictureShape{1, true},
                                         PictureShape{3, false}, PictureShape{8, true}),
                         [](const auto& info) {
                             // Gives names such as scale_8_nine_dot; two shapes with the same name
                             // would clash.
                             return "scale_" + std::to_string(info.param.scale) +
                                    (info.param.nine_dot ? "_nine_dot" : "");
                         });

TEST(PngEncoderBytes, StartWithThePngSignatureAndEndWithTheEndChunk) {
    const ScreenSnapshot screen = every_code_and_attribute();
    const std::optional<PngBytes> png =
        encode_png(draw_screen_colours(screen.screen_chr, screen.screen_clr));
    ASSERT_TRUE(png.has_value());
    const PngBytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Both comparisons below read eight bytes, one from each end, and need the file to be at least
    // that long.
    ASSERT_GT(png->size(), 20u);
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png->begin()));
    // The end chunk carries no data, so its type and checksum are the same in every PNG file.
    const PngBytes end = {'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    EXPECT_TRUE(std::equal(end.begin(), end.end(), png->end() - 8));
}

TEST(PngEncoderBytes, AreNothingForAPictureWithoutPixels) {
    EXPECT_FALSE(encode_png(ColourPicture{}).has_value());
    // No colours do match a size of 0 x 368, so comparing the count with the size would not be
    // enough to refuse this one.
    EXPECT_FALSE(encode_png(ColourPicture{0, 368, {}}).has_value());
    // Colours that do not fill the picture's size are no picture either.
    EXPECT_FALSE(encode_png(ColourPicture{2, 2, {1, 2, 3}}).has_value());
}

TEST(PngEncoderBytes, AreNothingForAColourPastTheSixteen) {
    // 16 is the first number refused. The last line has the same shape with 15 and passes, so it
    // is the colour that decides.
    EXPECT_FALSE(encode_png(ColourPicture{2, 2, {1, 2, 16, 3}}).has_value());
    EXPECT_FALSE(encode_png(ColourPicture{3, 1, {1, 2, 255}}).has_value());
    EXPECT_TRUE(encode_png(ColourPicture{2, 2, {1, 2, 15, 3}}).has_value());
}

} // namespace
} // namespace tilvern
