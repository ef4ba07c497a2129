// The PNG encoder, by decoding what it makes with libpng's own reader.

#include "picture_reading.h"
#include "text_mode/png_encoder.h"
#include "text_mode/screen_pixels.h"

#include <gtest/gtest.h>

namespace tilvern {

void PrintTo(const PictureShape& shape, std::ostream* out) {
    *out << "scale " << shape.scale << (shape.nine_dot ? ", nine-dot" : "");
}

namespace {

using picture_reading::decoded_png;

// A screen of every code in every attribute somewhere.
RgbPicture busy_screen(PictureShape shape) {
    Plane chr;
    Plane clr;
    for (int offset = 0; offset < cell_count; ++offset) {
        chr.bytes()[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(offset);
        clr.bytes()[static_cast<std::size_t>(offset)] =
            static_cast<std::uint8_t>(offset * 7 + offset / 256);
    }
    return draw_screen_pixels(chr, clr, shape);
}

class PngEncoder : public testing::TestWithParam<PictureShape> {};

TEST_P(PngEncoder, GivesBackEveryPixelWhenDecoded) {
    const RgbPicture picture = busy_screen(GetParam());
    const std::optional<PngBytes> png = encode_png(picture);
    ASSERT_TRUE(png.has_value());
    const std::optional<RgbPicture> decoded = decoded_png(*png);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, picture.width);
    EXPECT_EQ(decoded->height, picture.height);
    EXPECT_TRUE(decoded->bytes == picture.bytes);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PngEncoder,
                         testing::Values(PictureShape{1, false}, PictureShape{1, true},
                                         PictureShape{3, false}, PictureShape{8, true}),
                         [](const auto& info) {
                             return "scale_" + std::to_string(info.param.scale) +
                                    (info.param.nine_dot ? "_nine_dot" : "");
                         });

TEST(PngEncoderBytes, StartWithThePngSignatureAndEndWithTheEndChunk) {
    const std::optional<PngBytes> png = encode_png(busy_screen({}));
    ASSERT_TRUE(png.has_value());
    const PngBytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ASSERT_GT(png->size(), 20u);
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png->begin()));
    const PngBytes end = {'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    EXPECT_TRUE(std::equal(end.begin(), end.end(), png->end() - 8));
}

TEST(PngEncoderBytes, AreNothingForAPictureWithoutPixels) {
    EXPECT_FALSE(encode_png(RgbPicture{}).has_value());
    EXPECT_FALSE(encode_png(RgbPicture{0, 368, {}}).has_value());
    // Bytes that do not fill the picture's size are no picture either.
    EXPECT_FALSE(encode_png(RgbPicture{2, 2, std::vector<std::uint8_t>(11)}).has_value());
}

} // namespace
} // namespace tilvern
