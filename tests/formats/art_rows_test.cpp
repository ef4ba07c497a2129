// Art's rows for text mode: the cells each row is filled with, from the
// art's first cell or from a part of it, and whole art drawn as the screen
// is where the art is the screen's cells.

#include "art_test_support.h"
#include "formats/art_rows.h"
#include "tests/support/every_code_screen.h"
#include "text_mode/screen_pixels.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tilvern {

inline void PrintTo(const TextCell& cell, std::ostream* out) {
    *out << "{" << int{cell.character} << ", " << int{cell.attribute} << "}";
}

namespace {

using test::numbered;

struct RowCase {
    const char* name;
    int first_column;
    int first_row;
    int row;
    int length;
};

void PrintTo(const RowCase& row_case, std::ostream* out) { *out << row_case.name; }

class ArtRows : public testing::TestWithParam<RowCase> {};

// Numbered art names each cell by its place: character x, attribute y.
TEST_P(ArtRows, FillTheRowFromTheCellsItNames) {
    const RowCase& c = GetParam();
    const Art art = numbered(7, 5);
    std::vector<TextCell> cells(static_cast<std::size_t>(c.length), TextCell{0xEE, 0xDD});
    art_rows(art, c.first_column, c.first_row)(c.row, cells);
    std::vector<TextCell> expected;
    for (int x = c.first_column; x < c.first_column + c.length; ++x) {
        expected.push_back(
            {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(c.first_row + c.row)});
    }
    EXPECT_EQ(cells, expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, ArtRows,
                         testing::Values(RowCase{"first_row_whole", 0, 0, 0, 7},
                                         RowCase{"last_row_whole", 0, 0, 4, 7},
                                         RowCase{"part_from_column_2_row_1", 2, 1, 2, 5},
                                         RowCase{"one_cell_in_the_corner", 6, 4, 0, 1},
                                         RowCase{"part_inside", 1, 3, 1, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The screen's cells as art of its size.
Art art_of(const ScreenSnapshot& screen) {
    Art art(screen_width, screen_height, FileFormat::binary_text);
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            art.at(x, y) = {screen.screen_chr(x, y), screen.screen_clr(x, y)};
        }
    }
    return art;
}

struct ShapeCase {
    const char* name;
    PictureShape shape;
};

void PrintTo(const ShapeCase& shape_case, std::ostream* out) { *out << shape_case.name; }

class WholeArtLines : public testing::TestWithParam<ShapeCase> {};

// Art of the screen's size and cells is drawn line for line as the screen.
TEST_P(WholeArtLines, DrawArtOfTheScreensCellsAsTheScreen) {
    const PictureShape shape = GetParam().shape;
    const ScreenSnapshot screen = every_code_and_attribute();
    const Art art = art_of(screen);
    const ColourPicture expected = draw_screen_colours(screen.screen_chr, screen.screen_clr, shape);
    TextPictureLines lines = whole_art_lines(art, shape);
    ASSERT_EQ(lines.width(), expected.width);
    ASSERT_EQ(lines.height(), expected.height);
    ColourPicture drawn{lines.width(), lines.height(), {}};
    for (int y = 0; y < lines.height(); ++y) {
        const std::span<const std::uint8_t> line = lines.line(y);
        drawn.colours.insert(drawn.colours.end(), line.begin(), line.end());
    }
    EXPECT_EQ(drawn, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, WholeArtLines,
    testing::Values(ShapeCase{"plain", {}}, ShapeCase{"nine_pixels", {.nine_dot = true}},
                    ShapeCase{"aspect", {.aspect = true}},
                    ShapeCase{"nine_pixels_aspect_blink",
                              {.nine_dot = true, .aspect = true, .blink = true}},
                    ShapeCase{"scale_3", {.scale = 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every row at its width, as many lines as the rows make in the shape.
TEST(WholeArtLinesSize, IsTheWholeArts) {
    const Art art = numbered(160, 30);
    EXPECT_EQ(whole_art_lines(art).width(), 160 * 8);
    EXPECT_EQ(whole_art_lines(art).height(), 30 * 16);
    // 480 text lines at 27/20 are 648 drawn lines.
    const TextPictureLines both = whole_art_lines(art, {.nine_dot = true, .aspect = true});
    EXPECT_EQ(both.width(), 160 * 9);
    EXPECT_EQ(both.height(), 648);
}

} // namespace
} // namespace tilvern
