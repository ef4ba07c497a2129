// The PNG written in bands on threads, against the one written a line at a
// time: decoded by libpng, the same pixels; inflated by zlib, whose check
// value it must pass, the same filtered rows.

#include "picture_reading.h"
#include "text_mode/png_bands.h"
#include "text_mode/png_encoder.h"
#include "text_mode/text_picture_lines.h"

#include <atomic>
#include <cstring>
#include <gtest/gtest.h>
#include <zlib.h>

namespace tilvern {
namespace {

using picture_reading::decoded_png;

// Colours that change from pixel to pixel and line to line, with runs.
ColourPicture patterned_picture(int width, int height) {
    ColourPicture picture{width, height, {}};
    picture.colours.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.colours[static_cast<std::size_t>(y * width + x)] =
                static_cast<std::uint8_t>((x / 5 + y * 7 + (x * y) / 13) % 16);
        }
    }
    return picture;
}

// The span points into the picture's own storage, so it holds only while the picture lives and its
// colours are not resized.
std::span<const std::uint8_t> line_of(const ColourPicture& picture, int y) {
    const auto width = static_cast<std::size_t>(picture.width);
    return std::span<const std::uint8_t>(picture.colours)
        .subspan(static_cast<std::size_t>(y) * width, width);
}

// The outer function makes one line source for each call. Both keep a reference to the picture,
// which must outlive the writing; they only read it, so sources on several threads can share it.
PictureBandSource bands_of(const ColourPicture& picture) {
    return [&picture]() -> PictureLineSource {
        return [&picture](int y) {
            return line_of(picture, y);
        };
    };
}

// Gathers what the sink is given into one PNG. The sink accepts everything, so an empty result
// means that the writer itself gave up.
std::optional<PngBytes> banded_png(const ColourPicture& picture, PngBanding banding) {
    PngBytes bytes;
    const bool written = write_png_in_bands(
        picture.width, picture.height, bands_of(picture),
        [&bytes](std::span<const std::uint8_t> more) {
            bytes.insert(bytes.end(), more.begin(), more.end());
            return true;
        },
        banding);
    return written ? std::optional<PngBytes>(bytes) : std::nullopt;
}

// PNG stores its numbers with the highest byte first: 00 00 01 2C reads as 300. The caller sees to
// it that four bytes are there from at.
std::uint32_t big_endian_at(const PngBytes& bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

// The IDAT chunks' data inflated, or nothing where zlib finds the stream
// broken, cut short or failing its check value.
std::optional<PngBytes> inflated_image_data(const PngBytes& png, std::size_t expected) {
    PngBytes deflated;
    // The first chunk follows the 8-byte signature. A chunk is a length, a type, its data and a
    // CRC, so it takes 12 bytes besides the data: after an IHDR of 13 bytes at 8, the next begins
    // at 33.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = big_endian_at(png, at);
        if (std::memcmp(&png[at + 4], "IDAT", 4) == 0) {
            // The data of all IDAT chunks make up one zlib stream, wherever it was cut, so they
            // are joined before inflating.
            deflated.insert(deflated.end(), png.begin() + static_cast<std::ptrdiff_t>(at + 8),
                            png.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
        }
        at += 12 + length;
    }
    // The spare byte lets a stream one byte too long show in the size returned; in a buffer of
    // exactly the expected size it could not be told from a longer one. Anything longer still
    // makes uncompress fail.
    PngBytes inflated(expected + 1);
    // Goes in as the room in the buffer and comes back as the number of bytes inflated.
    uLongf size = inflated.size();
    if (uncompress(inflated.data(), &size, deflated.data(), deflated.size()) != Z_OK) {
        return std::nullopt;
    }
    inflated.resize(size);
    return inflated;
}

struct BandedCase {
    int width;
    int height;
    PngBanding banding;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of BandedCase.
void PrintTo(const BandedCase& banded, std::ostream* out) {
    *out << banded.width << " x " << banded.height << ", " << banded.banding.lines_per_band
         << " lines a band on " << banded.banding.threads << " threads";
}

class PngBands : public testing::TestWithParam<BandedCase> {};

TEST_P(PngBands, DecodeToThePictureWrittenALineAtATime) {
    const BandedCase banded = GetParam();
    const ColourPicture picture = patterned_picture(banded.width, banded.height);
    const std::optional<PngBytes> png = banded_png(picture, banded.banding);
    ASSERT_TRUE(png.has_value());
    const std::optional<RgbPicture> decoded = decoded_png(*png);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, rgb_picture(picture));
}

TEST_P(PngBands, HoldTheFilteredRowsOfThePictureWrittenALineAtATime) {
    const BandedCase banded = GetParam();
    const ColourPicture picture = patterned_picture(banded.width, banded.height);
    const std::optional<PngBytes> png = banded_png(picture, banded.banding);
    const std::optional<PngBytes> line_at_a_time = encode_png(picture);
    ASSERT_TRUE(png.has_value());
    ASSERT_TRUE(line_at_a_time.has_value());
    // Two pixels share a byte, an odd last one takes a byte of its own, and each row starts with
    // its filter type. A width of 7 gives 4 + 1 = 5 bytes, so 13 rows give 65.
    const std::size_t rows_bytes =
        static_cast<std::size_t>(banded.height) * ((banded.width + 1) / 2 + 1);
    const std::optional<PngBytes> ours = inflated_image_data(*png, rows_bytes);
    ASSERT_TRUE(ours.has_value());
    EXPECT_EQ(ours->size(), rows_bytes);
    // libpng leaves a picture of one line unfiltered; the bands filter
    // every line alike, which decodes the same.
    if (banded.height > 1) {
        EXPECT_EQ(ours, inflated_image_data(*line_at_a_time, rows_bytes));
    }
}

// Heights a multiple of the band and not, a band of one line, one band
// taller than the picture, one row, odd widths, and more threads than
// bands.
INSTANTIATE_TEST_SUITE_P(Sizes, PngBands,
                         testing::Values(BandedCase{640, 368, {100, 3}},
                                         BandedCase{640, 400, {100, 4}},
                                         BandedCase{640, 32, {1, 8}}, BandedCase{7, 13, {5, 2}},
                                         BandedCase{5, 1, {4, 3}}, BandedCase{1, 1, {1, 1}},
                                         BandedCase{641, 1000, {64, 8}},
                                         BandedCase{2000, 9, {3, 1}}, BandedCase{80, 50, {200, 4}}),
                         [](const auto& info) {
                             const BandedCase& banded = info.param;
                             // Gives names such as 640x368_by_100_on_3: only letters, digits and
                             // underscores, and different for each case, as GoogleTest requires.
                             return std::to_string(banded.width) + "x" +
                                    std::to_string(banded.height) + "_by_" +
                                    std::to_string(banded.banding.lines_per_band) + "_on_" +
                                    std::to_string(banded.banding.threads);
                         });

// Text tall enough is written in bands, each drawing its own lines.
TEST(PngBandsOfText, DecodeToTheTextDrawnALineAtATime) {
    // The codes move on by three from row to row, so a row drawn in the wrong place shows. Both
    // bytes wrap past 255. Nothing is captured, so bands on several threads can call this at once.
    const auto cells = [](int row, std::span<TextCell> into) {
        for (std::size_t x = 0; x < into.size(); ++x) {
            const auto code = static_cast<int>(x) + row * 3;
            into[x] = {static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(code * 37 / 7)};
        }
    };
    for (const PictureShape shape : {PictureShape{1, false}, PictureShape{3, true}}) {
        const TextPictureLines lines(80, 151, shape, cells);
        // Were the text too small for bands, the comparison below would say nothing about them.
        ASSERT_TRUE(worth_banding(lines.width(), lines.height()));
        PngBytes banded;
        ASSERT_TRUE(write_png(lines, [&banded](std::span<const std::uint8_t> more) {
            banded.insert(banded.end(), more.begin(), more.end());
            return true;
        }));
        TextPictureLines drawn = lines;
        ColourPicture picture{drawn.width(), drawn.height(), {}};
        for (int y = 0; y < drawn.height(); ++y) {
            // The line's colours are copied out before the next line is asked for, so no earlier
            // span has to stay valid.
            const std::span<const std::uint8_t> line = drawn.line(y);
            picture.colours.insert(picture.colours.end(), line.begin(), line.end());
        }
        const std::optional<RgbPicture> decoded = decoded_png(banded);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, rgb_picture(picture));
    }
}

// The screen stays on the plain path, a line at a time.
TEST(PngBanding, LeavesTheScreenWhole) {
    EXPECT_FALSE(worth_banding(640, 368));
    EXPECT_FALSE(worth_banding(720, 368));
    EXPECT_TRUE(worth_banding(640, 32208));
}

// However wide the picture, a band holds about as many bytes, at least a
// line.
TEST(PngBanding, KeepsBandsOfAboutTheSameBytes) {
    const PngBanding narrow = png_banding(640, 32208);
    const PngBanding wide = png_banding(64000, 100);
    EXPECT_GE(narrow.threads, 1);
    // A row 640 pixels wide takes 640 / 2 + 1 = 321 bytes, so at most 408 lines fit in 128 KiB.
    EXPECT_LE(narrow.lines_per_band * 321, 128 * 1024);
    // A row takes 32001 bytes here: four make 128004, within 131072, and a fifth would go past it.
    EXPECT_EQ(wide.lines_per_band, 4);
    // One row of 500001 bytes is already more than the whole allowance, yet a band cannot have
    // fewer lines than one.
    EXPECT_EQ(png_banding(1000000, 3).lines_per_band, 1);
}

TEST(PngBandsFailing, StopWhereTheSinkFails) {
    const ColourPicture picture = patterned_picture(64, 400);
    int writes = 0;
    // The sink accepts three writes and refuses the fourth. A count of exactly four shows that
    // nothing more is handed over after the refusal, though most of the 40 bands may still be to
    // come.
    EXPECT_FALSE(write_png_in_bands(
        picture.width, picture.height, bands_of(picture),
        [&writes](std::span<const std::uint8_t>) { return ++writes < 4; }, {10, 4}));
    EXPECT_EQ(writes, 4);
}

TEST(PngBandsFailing, OnALineOfAnotherWidthOrAColourPastTheSixteen) {
    const ColourPicture picture = patterned_picture(64, 400);
    // One pixel short of the width of 64; the other line has the right width, but its colour 16 is
    // one past the last.
    const std::vector<std::uint8_t> short_line(63, 1);
    const std::vector<std::uint8_t> bad_colour(64, 16);
    for (const std::vector<std::uint8_t>* wrong : {&short_line, &bad_colour}) {
        const PictureBandSource bands = [&]() -> PictureLineSource {
            return [&](int y) {
                return y == 333 ? std::span<const std::uint8_t>(*wrong) : line_of(picture, y);
            };
        };
        EXPECT_FALSE(write_png_in_bands(picture.width, picture.height, bands,
                                        [](std::span<const std::uint8_t>) { return true; },
                                        {10, 4}));
    }
}

TEST(PngBandsFailing, ForAPictureWithoutPixels) {
    const ColourPicture picture{};
    // Accepts everything, so a refusal below comes from the size and not from the sink.
    const auto sink = [](std::span<const std::uint8_t>) {
        return true;
    };
    EXPECT_FALSE(write_png_in_bands(0, 5, bands_of(picture), sink, {1, 1}));
    EXPECT_FALSE(write_png_in_bands(5, 0, bands_of(picture), sink, {1, 1}));
}

// Each band's source is asked for the line above the band, then the band's
// lines from the top down; every line is drawn.
TEST(PngBandSources, AreAskedForTheirBandFromTheLineAbove) {
    const ColourPicture picture = patterned_picture(16, 95);
    std::mutex mutex;
    std::vector<std::vector<int>> asked;
    const PictureBandSource bands = [&]() -> PictureLineSource {
        std::size_t band = 0;
        {
            // Sources are made and asked on several threads. Adding a band can move the whole
            // outer vector, so the lock is needed for recording a line too, not just here.
            const std::lock_guard lock(mutex);
            band = asked.size();
            asked.emplace_back();
        }
        // The band's number is captured by value because the function that holds it has returned
        // by the time lines are asked for.
        return [&, band](int y) {
            const std::lock_guard lock(mutex);
            asked[band].push_back(y);
            return line_of(picture, y);
        };
    };
    ASSERT_TRUE(write_png_in_bands(picture.width, picture.height, bands,
                                   [](std::span<const std::uint8_t>) { return true; }, {10, 3}));
    // Threads may make their sources in any order. Sorting compares the first lines asked for (0,
    // 9, 19 and so on), which puts the bands in picture order.
    std::sort(asked.begin(), asked.end());
    // 95 lines in bands of 10 make nine full bands and one of 5, each with a single source of its
    // own.
    ASSERT_EQ(asked.size(), 10u);
    for (std::size_t band = 0; band < asked.size(); ++band) {
        const int first = static_cast<int>(band) * 10;
        std::vector<int> expected;
        for (int y = std::max(0, first - 1); y < std::min(95, first + 10); ++y) {
            expected.push_back(y);
        }
        EXPECT_EQ(asked[band], expected);
    }
}

} // namespace
} // namespace tilvern
