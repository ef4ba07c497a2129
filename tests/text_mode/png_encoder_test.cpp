// The PNG encoder, by decoding what it makes with libpng's own reader.

#include "picture_reading.h"
#include "tests/support/every_code_screen.h"
#include "text_mode/png_encoder.h"
#include "text_mode/screen_pixels.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <numeric>

namespace tilvern {

// Stays outside the unnamed namespace because gtest finds it by argument-dependent lookup, in the
// namespace of PictureShape. Only the scale and the nine-dot flag are printed: PictureShape{8,
// true} gives "scale 8, nine-dot".
void PrintTo(const PictureShape& shape, std::ostream* out) {
    *out << "scale " << shape.scale << (shape.nine_dot ? ", nine-dot" : "");
}

namespace {

using picture_reading::decoded_png;

class PngEncoder : public testing::TestWithParam<PictureShape> {};

TEST_P(PngEncoder, GivesBackEveryPixelWhenDecoded) {
    const ScreenSnapshot screen = every_code_and_attribute();
    const std::optional<PngBytes> png =
        encode_png(draw_screen_colours(screen.screen_chr, screen.screen_clr, GetParam()));
    ASSERT_TRUE(png.has_value());
    const std::optional<RgbPicture> decoded = decoded_png(*png);
    ASSERT_TRUE(decoded.has_value());
    // The expected pixels are drawn straight to RGB from the same snapshot and shape, so the
    // palette written into the PNG is held against a drawing that never went through the encoder.
    const RgbPicture pixels = draw_screen_pixels(screen.screen_chr, screen.screen_clr, GetParam());
    EXPECT_EQ(decoded->width, pixels.width);
    EXPECT_EQ(decoded->height, pixels.height);
    EXPECT_TRUE(decoded->bytes == pixels.bytes);
}

// A row of an odd number of pixels ends in half a byte.
TEST(PngEncoderPicture, OfAnOddWidthGivesBackEveryPixel) {
    // At half a byte a pixel, three pixels fill one and a half bytes. The second row has to begin
    // on a fresh byte; packed on from the first, its 9 would land in the spare half and every
    // later pixel would shift.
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
                             // gtest wants names that are unique and made of letters, digits and
                             // underscores. Without the suffix both shapes of scale 1 would be
                             // "scale_1"; a new shape that differs in another field alone needs a
                             // suffix of its own.
                             return "scale_" + std::to_string(info.param.scale) +
                                    (info.param.nine_dot ? "_nine_dot" : "");
                         });

TEST(PngEncoderBytes, StartWithThePngSignatureAndEndWithTheEndChunk) {
    const ScreenSnapshot screen = every_code_and_attribute();
    const std::optional<PngBytes> png =
        encode_png(draw_screen_colours(screen.screen_chr, screen.screen_clr));
    ASSERT_TRUE(png.has_value());
    const PngBytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Keeps both comparisons inside the vector: eight bytes are read from the front and eight from
    // the back.
    ASSERT_GT(png->size(), 20u);
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png->begin()));
    const PngBytes end = {'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    EXPECT_TRUE(std::equal(end.begin(), end.end(), png->end() - 8));
}

TEST(PngEncoderBytes, AreNothingForAPictureWithoutPixels) {
    EXPECT_FALSE(encode_png(ColourPicture{}).has_value());
    EXPECT_FALSE(encode_png(ColourPicture{0, 368, {}}).has_value());
    // Colours that do not fill the picture's size are no picture either.
    EXPECT_FALSE(encode_png(ColourPicture{2, 2, {1, 2, 3}}).has_value());
}

// Written a line at a time to a file, the PNG is the one made in memory;
// each line is asked for once, from the top down.
TEST(PngWriter, WritesToAFileWhatItMakesInMemory) {
    const ScreenSnapshot screen = every_code_and_attribute();
    const ColourPicture picture =
        draw_screen_colours(screen.screen_chr, screen.screen_clr, {.nine_dot = true});
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::vector<int> asked;
    const auto line = [&](int y) {
        asked.push_back(y);
        const auto width = static_cast<std::size_t>(picture.width);
        return std::span<const std::uint8_t>(picture.colours)
            .subspan(static_cast<std::size_t>(y) * width, width);
    };
    const bool written =
        write_png(picture.width, picture.height, line, file_descriptor_sink(fileno(file)));
    // The file position after the write is the number of bytes, so it is taken before the rewind.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::ftell(file)));
    std::rewind(file);
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
    // Closed ahead of the assertion, which leaves the test at once when it fails.
    std::fclose(file);
    ASSERT_TRUE(written);
    EXPECT_EQ(read, bytes.size());
    // Wrapped in an optional, the bytes compare unequal to an encoder that gave nothing, with no
    // dereference.
    EXPECT_EQ(std::optional<PngBytes>(bytes), encode_png(picture));
    std::vector<int> in_order(static_cast<std::size_t>(picture.height));
    std::iota(in_order.begin(), in_order.end(), 0);
    EXPECT_EQ(asked, in_order);
}

TEST(PngWriter, StopsWhereTheSinkFails) {
    int writes = 0;
    const std::vector<std::uint8_t> line(640, 7);
    // The sink counts first and then compares: call one gives 1 < 2 and succeeds, call two gives 2
    // < 2 and fails. A count of 3 would mean the writer went on after the failure.
    const bool written = write_png(
        640, 368, [&line](int) { return std::span<const std::uint8_t>(line); },
        [&writes](std::span<const std::uint8_t>) { return ++writes < 2; });
    EXPECT_FALSE(written);
    EXPECT_EQ(writes, 2);
}

TEST(PngWriter, FailsOnALineOfAnotherWidth) {
    // One pixel short of the 640 promised. The sink takes everything, so the refusal can come only
    // from the line.
    const std::vector<std::uint8_t> line(639, 7);
    EXPECT_FALSE(write_png(
        640, 2, [&line](int) { return std::span<const std::uint8_t>(line); },
        [](std::span<const std::uint8_t>) { return true; }));
}

// A closed descriptor takes no bytes.
TEST(PngWriter, FailsToWriteToNoFile) {
    const ColourPicture picture{2, 1, {3, 4}};
    EXPECT_FALSE(write_png(
        2, 1, [&picture](int) { return std::span<const std::uint8_t>(picture.colours); },
        file_descriptor_sink(-1)));
}

TEST(PngEncoderBytes, AreNothingForAColourPastTheSixteen) {
    EXPECT_FALSE(encode_png(ColourPicture{2, 2, {1, 2, 16, 3}}).has_value());
    EXPECT_FALSE(encode_png(ColourPicture{3, 1, {1, 2, 255}}).has_value());
    // The picture refused above with 15 in the place of 16: its size is fine, and the value alone
    // decides.
    EXPECT_TRUE(encode_png(ColourPicture{2, 2, {1, 2, 15, 3}}).has_value());
}

} // namespace
} // namespace tilvern
