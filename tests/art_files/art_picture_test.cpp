// Art drawn as PC text mode shows it: against the screen's own picture
// (text_mode/, itself checked against ansilove's), whole and in parts, for
// art wider and taller than the screen.

#include "art_files/art_picture.h"
#include "formats/screen_art.h"
#include "text_mode/screen_pixels.h"

#include <gtest/gtest.h>
#include <random>

using namespace tilvern;

namespace {

// Art of random codes and attributes.
Art random_art(int width, int height, unsigned seed) {
    // The same seed gives the same art with the same standard library. No codes are left out here,
    // as nothing is written to a file format and read back.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    Art art(width, height, FileFormat::ansi);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A braced list is evaluated from left to right, so the character is drawn before the
            // attribute in each cell and the art for a seed stays fixed.
            art.at(x, y) = {static_cast<std::uint8_t>(byte(random)),
                            static_cast<std::uint8_t>(byte(random))};
        }
    }
    return art;
}

// The screen's picture of the art's cells from (column, row) on.
ColourPicture screen_picture_of(const Art& art, int column, int row) {
    Plane characters;
    Plane attributes;
    // The art's cell (column, row) lands in the screen's top left corner. The result is a fair
    // comparison only if a whole screen of art follows from there.
    place_art(art, {column, row}, {0, 0}, characters, attributes);
    return draw_screen_colours(characters, attributes);
}

// The part of a picture of whole cells, by cells.
ColourPicture cropped(const ColourPicture& picture, ArtArea cells) {
    ColourPicture part{cells.width * glyph_width, cells.height * glyph_height, {}};
    for (int y = 0; y < part.height; ++y) {
        // Skips the pixel rows above the part, then the pixels left of it. For cells {13, 5, 7,
        // 11} the copy starts 5 glyph heights down and 13 glyph widths in. The cells must lie
        // wholly inside the picture, as nothing is clipped here.
        const auto start = picture.colours.begin() +
                           (cells.row * glyph_height + y) * picture.width +
                           cells.column * glyph_width;
        part.colours.insert(part.colours.end(), start, start + part.width);
    }
    return part;
}

TEST(DrawArtColours, DrawsAScreenOfArtAsTheScreenIsDrawn) {
    const Art art = random_art(screen_width, screen_height, 1);
    EXPECT_EQ(draw_art_colours(art, {0, 0, screen_width, screen_height}),
              screen_picture_of(art, 0, 0));
}

TEST(DrawArtColours, DrawsAnyScreenfulOfLargerArt) {
    const Art art = random_art(200, 300, 2);
    // The corners include both right-hand limits: 120 + 80 is the art's width of 200 and 277 + 23
    // its height of 300. (37, 151) touches no edge.
    for (const CellPosition corner : {CellPosition{0, 0}, CellPosition{120, 0},
                                      CellPosition{37, 151}, CellPosition{120, 277}}) {
        EXPECT_EQ(draw_art_colours(art, {corner.column, corner.row, screen_width, screen_height}),
                  screen_picture_of(art, corner.column, corner.row))
            << corner.column << ", " << corner.row;
    }
}

TEST(DrawArtColours, DrawsAPartAsThatPartOfTheWhole) {
    const Art art = random_art(screen_width, screen_height, 3);
    const ColourPicture whole = draw_art_colours(art, {0, 0, screen_width, screen_height});
    // Column, row, width and height all differ, so mixing up two of them would change the picture.
    const ArtArea part{13, 5, 7, 11};
    EXPECT_EQ(draw_art_colours(art, part), cropped(whole, part));
}

TEST(DrawArtColours, DrawsOnlyWhatLiesOnTheArt) {
    const Art art = random_art(10, 4, 4);
    // Columns -3 to 4 leave 0 to 4, five of them, and rows -2 to 97 leave the art's four.
    const ColourPicture clipped = draw_art_colours(art, {-3, -2, 8, 100});
    EXPECT_EQ(clipped.width, 5 * glyph_width);
    EXPECT_EQ(clipped.height, 4 * glyph_height);
    EXPECT_EQ(clipped, draw_art_colours(art, {0, 0, 5, 4}));
    // Column 10 is one past the last. This area, one without width and art without rows each give
    // the default, empty picture.
    EXPECT_EQ(draw_art_colours(art, {10, 0, 5, 5}), ColourPicture{});
    EXPECT_EQ(draw_art_colours(art, {0, 0, 0, 4}), ColourPicture{});
    EXPECT_EQ(draw_art_colours(Art(80, 0, FileFormat::ansi), {0, 0, 80, 23}), ColourPicture{});
}

TEST(ClippedToArt, KeepsThePartOnTheArt) {
    const Art art(10, 4, FileFormat::ansi);
    EXPECT_EQ(clipped_to_art(art, {2, 1, 3, 2}), (ArtArea{2, 1, 3, 2}));
    // Cutting at the left and top also shortens the area: 8 columns from -3 become 5 from 0.
    EXPECT_EQ(clipped_to_art(art, {-3, -2, 8, 100}), (ArtArea{0, 0, 5, 4}));
    EXPECT_EQ(clipped_to_art(art, {9, 3, 5, 5}), (ArtArea{9, 3, 1, 1}));
    EXPECT_EQ(clipped_to_art(art, {10, 0, 5, 5}), ArtArea{});
    // Columns -5 to -1 end just before the art. An area with nothing on the art becomes ArtArea{},
    // with no leftover position or size.
    EXPECT_EQ(clipped_to_art(art, {-5, 0, 5, 5}), ArtArea{});
}

} // namespace
