// A cell drawn from its mask is the cell drawn pixel by pixel from the
// colour ramp, coverage 0 the paper and 255 the ink, in every width the
// mask has a loop of its own for and in any other; nothing outside the
// cell changes.

#include "window/pictures/cell_mask.h"

#include <gtest/gtest.h>

using namespace tilvern;

namespace {

constexpr int cell_height = 16;
constexpr QRgb outside = 0xff123456;

// Coverage that has every kind of pixel in every row: bare, covered wholly
// and covered in part, the parts at every level in turn.
std::vector<std::uint8_t> coverage_of_every_kind(int width) {
    std::vector<std::uint8_t> coverage;
    for (int row = 0; row < cell_height; ++row) {
        for (int column = 0; column < width; ++column) {
            const int kind = (row * width + column) % 3;
            const auto level = static_cast<std::uint8_t>((row * 37 + column * 11) % 254 + 1);
            coverage.push_back(kind == 0 ? 0 : kind == 1 ? 255 : level);
        }
    }
    return coverage;
}

CoverageRamp ramp_from(QRgb paper, QRgb ink) {
    CoverageRamp ramp;
    for (std::size_t coverage = 0; coverage < ramp.size(); ++coverage) {
        ramp[coverage] = 0xff000000 | static_cast<QRgb>(coverage * 0x010203);
    }
    ramp.front() = paper;
    ramp.back() = ink;
    return ramp;
}

class DrawCellMask : public testing::TestWithParam<int> {};

TEST_P(DrawCellMask, DrawsWhatTheRampSaysAndOnlyInsideTheCell) {
    const int width = GetParam();
    const int left = 3;
    const int top = 2;
    const int line_pixels = width * 3 + 5;
    const QRgb paper = 0xff0000aa;
    const QRgb ink = 0xffffff55;
    const CoverageRamp ramp = ramp_from(paper, ink);
    const std::vector<std::uint8_t> coverage = coverage_of_every_kind(width);

    std::vector<QRgb> picture(static_cast<std::size_t>(line_pixels * (cell_height + 4)), outside);
    const CellMask mask(coverage, width, line_pixels);
    QRgb* const top_left = picture.data() + top * line_pixels + left;
    mask.fill(top_left, ink, paper);
    mask.draw_edges(top_left, ramp);

    for (int y = 0; y < cell_height + 4; ++y) {
        for (int x = 0; x < line_pixels; ++x) {
            const bool inside = x >= left && x < left + width && y >= top && y < top + cell_height;
            const QRgb expected =
                inside ? ramp[coverage[static_cast<std::size_t>((y - top) * width + x - left)]]
                       : outside;
            ASSERT_EQ(picture[static_cast<std::size_t>(y * line_pixels + x)], expected)
                << "width " << width << ", pixel " << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, DrawCellMask, testing::Values(8, 9, 16, 18, 10, 11, 1));

TEST(CellMask, OfABitmapGlyphHasNoEdges) {
    std::vector<std::uint8_t> coverage = coverage_of_every_kind(8);
    for (std::uint8_t& covered : coverage) {
        covered = covered == 0 ? 0 : 255;
    }
    EXPECT_FALSE(CellMask(coverage, 8, 8).has_edges());
    EXPECT_TRUE(CellMask(coverage_of_every_kind(8), 8, 8).has_edges());
    EXPECT_TRUE(CellMask().empty());
    EXPECT_FALSE(CellMask(coverage, 8, 8).empty());
}

} // namespace
