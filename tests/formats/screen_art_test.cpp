/*
 * Checks copying between art and the screen's two planes, characters and attributes. place_art
 * lays the art so that its cell `from` lands on the screen cell `to`, and must clip at the edges
 * of both; art_of_screen goes the other way and takes the whole screen. The numbered art holds its
 * column as character and its row as attribute, so a copied cell tells where it came from.
 */
#include "art_test_support.h"
#include "formats/screen_art.h"

#include <gtest/gtest.h>

namespace tilvern {
namespace {

using test::numbered;

struct Placing {
    const char* name;
    int art_width;
    int art_height;
    CellPosition from;
    CellPosition to;
};

void PrintTo(const Placing& placing, std::ostream* out) { *out << placing.name; }

class PlaceArt : public testing::TestWithParam<Placing> {};

// Every cell of the screen either comes from the art cell it stands over,
// or keeps its old bytes where no art cell does.
TEST_P(PlaceArt, CopiesWhatBothReachAndLeavesTheRest) {
    const Placing& p = GetParam();
    const Art art = numbered(p.art_width, p.art_height);
    Plane characters;
    Plane attributes;
    // The fill values, 238 and 221, lie above any column (at most 199) or row (at most 99) of the
    // arts below, so an untouched cell cannot pass for a copied one.
    characters.bytes().fill(0xEE);
    attributes.bytes().fill(0xDD);
    place_art(art, p.from, p.to, characters, attributes);
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            // Widened first because int would overflow for the far corners: 0 - 2147483647 -
            // 2147483647.
            const long art_x = static_cast<long>(x) - p.to.column + p.from.column;
            const long art_y = static_cast<long>(y) - p.to.row + p.from.row;
            if (art_x >= 0 && art_x < p.art_width && art_y >= 0 && art_y < p.art_height) {
                EXPECT_EQ(characters(x, y), art_x) << x << ", " << y;
                EXPECT_EQ(attributes(x, y), art_y) << x << ", " << y;
            } else {
                EXPECT_EQ(characters(x, y), 0xEE) << x << ", " << y;
                EXPECT_EQ(attributes(x, y), 0xDD) << x << ", " << y;
            }
        }
    }
}

// Positions are column, then row. Art placed at {-5, -3} shows its cell (5, 3) in the screen's
// corner, while starting from {-5, -3} puts its cell (0, 0) at screen (5, 3).
INSTANTIATE_TEST_SUITE_P(
    Corners, PlaceArt,
    testing::Values(
        Placing{"the whole screen", 80, 23, {0, 0}, {0, 0}},
        Placing{"small art in the middle", 5, 3, {0, 0}, {40, 10}},
        Placing{"wide tall art clipped by the screen", 200, 100, {0, 0}, {0, 0}},
        Placing{"from inside the art", 200, 100, {60, 30}, {0, 0}},
        Placing{"past the right and bottom edges", 20, 10, {0, 0}, {70, 18}},
        Placing{"from past the art's end", 20, 10, {15, 8}, {0, 0}},
        Placing{"to before the screen", 20, 10, {0, 0}, {-5, -3}},
        Placing{"from before the art", 20, 10, {-5, -3}, {0, 0}},
        Placing{"wholly outside the art", 20, 10, {20, 0}, {0, 0}},
        Placing{"wholly outside the screen", 20, 10, {0, 0}, {80, 0}},
        Placing{"corners far out", 20, 10, {-2147483647, 2147483647}, {2147483647, -2147483647}},
        Placing{"no art at all", 0, 0, {0, 0}, {0, 0}}));

TEST(PlaceArt, SmallArtInTheMiddleWritesItsCells) {
    Plane characters;
    Plane attributes;
    place_art(numbered(5, 3), {1, 1}, {40, 10}, characters, attributes);
    EXPECT_EQ(characters(40, 10), 1);
    EXPECT_EQ(attributes(40, 10), 1);
    EXPECT_EQ(characters(43, 11), 4);
    EXPECT_EQ(attributes(43, 11), 2);
    // Screen column 44 would need art column 44 - 40 + 1 = 5, one past the last, so the plane
    // keeps its initial 0.
    EXPECT_EQ(characters(44, 11), 0);
}

TEST(ArtOfScreen, IsItsCellsRowAfterRow) {
    const test::RandomScreen screen(3);
    const Art art = art_of_screen(screen.characters, screen.attributes);
    ASSERT_EQ(art.width(), 80);
    ASSERT_EQ(art.height(), 23);
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            // An assertion that stops at the first wrong cell, or a shifted copy could report up
            // to 1840 of them.
            ASSERT_EQ(art.at(x, y), (ArtCell{screen.characters(x, y), screen.attributes(x, y)}));
        }
    }
}

} // namespace
} // namespace tilvern
