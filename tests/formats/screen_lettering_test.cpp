/*
 * Checks how a lettering is laid over a screen snapshot and how it becomes art of its own.
 * place_lettering writes only the drawn cells, so blanks let the background through, and it
 * reports whether part of the lettering fell off the screen; is_cut must give that same answer
 * without placing anything. art_of_lettering has no background to show, so it must give blanks a
 * value.
 */
#include "formats/screen_lettering.h"

#include <gtest/gtest.h>

namespace tilvern {
namespace {

// Two by two: a drawn cell, a blank, and two drawn cells below.
Lettering small_lettering() {
    // Cells start out blank, so (1, 0) stays so. The space at (1, 1) is drawn and does overwrite
    // what is under it.
    Lettering lettering(2, 2);
    lettering.at(0, 0) = drawn_cell('a', 0x1E);
    lettering.at(0, 1) = drawn_cell('c', 0x2F);
    lettering.at(1, 1) = drawn_cell(' ', 0x40);
    return lettering;
}

ScreenSnapshot background() {
    ScreenSnapshot screen;
    // 0xB1 is none of the characters drawn, so each drawn cell shows up as a change.
    screen.screen_chr.bytes().fill(0xB1);
    screen.screen_clr.bytes().fill(0x07);
    return screen;
}

TEST(PlaceLettering, WritesTheDrawnCellsAndLeavesTheBlanksAsTheyWere) {
    const PlacedLettering placed = place_lettering(small_lettering(), {10, 5}, background());
    EXPECT_FALSE(placed.cut);
    ScreenSnapshot expected = background();
    expected.screen_chr(10, 5) = 'a';
    expected.screen_clr(10, 5) = 0x1E;
    expected.screen_chr(10, 6) = 'c';
    expected.screen_clr(10, 6) = 0x2F;
    expected.screen_chr(11, 6) = ' ';
    expected.screen_clr(11, 6) = 0x40;
    EXPECT_EQ(placed.screen, expected);
}

TEST(PlaceLettering, CutsWhatFallsPastEachEdgeAndSaysSo) {
    struct Case {
        CellPosition to;
        bool cut;
        int drawn_on_screen;
    };
    // {78, 21} fits exactly, as 78 + 2 = 80 and 21 + 2 = 23. At {79, 0} the right column is lost
    // and 'a' and 'c' remain; at {-1, 0} only the drawn space does. The extreme positions would
    // overflow int if the lettering's size or offset were simply added or subtracted.
    for (const Case& c : {Case{{0, 0}, false, 3}, Case{{78, 21}, false, 3}, Case{{79, 0}, true, 2},
                          Case{{0, 22}, true, 1}, Case{{-1, 0}, true, 1}, Case{{0, -1}, true, 2},
                          Case{{79, 22}, true, 1}, Case{{-2, 0}, true, 0},
                          Case{{2147483647, 0}, true, 0}, Case{{0, -2147483647 - 1}, true, 0}}) {
        const PlacedLettering placed = place_lettering(small_lettering(), c.to, background());
        EXPECT_EQ(placed.cut, c.cut) << c.to.column << ", " << c.to.row;
        EXPECT_EQ(is_cut(small_lettering(), c.to), c.cut);
        int changed = 0;
        for (std::size_t i = 0; i < placed.screen.screen_chr.bytes().size(); ++i) {
            changed += placed.screen.screen_chr.bytes()[i] != 0xB1 ? 1 : 0;
        }
        EXPECT_EQ(changed, c.drawn_on_screen) << c.to.column << ", " << c.to.row;
    }
}

TEST(PlaceLettering, LetteringAsWideAsTheScreenIsNotCut) {
    EXPECT_FALSE(is_cut(Lettering(80, 23), {0, 0}));
    // The size decides, not the drawn cells: this lettering is wholly blank and still counts as
    // cut.
    EXPECT_TRUE(is_cut(Lettering(81, 1), {0, 0}));
    EXPECT_FALSE(is_cut(Lettering(), {79, 22}));
}

TEST(ArtOfLettering, IsAsLargeAsTheLetteringWithBlanksAsGreyBlanks) {
    const Art art = art_of_lettering(small_lettering());
    EXPECT_EQ(art.width(), 2);
    EXPECT_EQ(art.height(), 2);
    // The blank turns into a space in 0x07, while the drawn space keeps its own 0x40.
    EXPECT_EQ(art.cells(),
              (std::vector<ArtCell>{{'a', 0x1E}, {' ', 0x07}, {'c', 0x2F}, {' ', 0x40}}));
}

} // namespace
} // namespace tilvern
