/*
 * Checks the text shown for a tile of a grid 15 columns wide that lies over the screen: how a
 * number and the origin are printed, which cell a tile stands for, and the whole report. A tile's
 * cell is its grid column and row added to the origin.
 */
#include "document/cell_report.h"
#include "document/viewport_cells.h"

#include <gtest/gtest.h>

namespace tilvern {
namespace {

TEST(NumberText, PutsOneBlankBeforeTheDigits) {
    EXPECT_EQ(number_text(0), " 0");
    EXPECT_EQ(number_text(5), " 5");
    EXPECT_EQ(number_text(111), " 111");
    // The minus sign takes the place of the blank, so the digits still start at the second
    // character.
    EXPECT_EQ(number_text(-3), "-3");
}

TEST(CoordsCaption, NamesTheOrigin) {
    EXPECT_EQ(coords_caption(0, 0), "screen x = 0, screen y = 0");
    EXPECT_EQ(coords_caption(5, 3), "screen x = 5, screen y = 3");
    EXPECT_EQ(coords_caption(65, 16), "screen x = 65, screen y = 16");
}

struct TileCase {
    int tile;
    int origin_x;
    int origin_y;
    Cell cell;
};

class TileCell : public testing::TestWithParam<TileCase> {};

TEST_P(TileCell, FindsTheCellUnderTheTile) {
    const TileCase c = GetParam();
    EXPECT_EQ(tile_cell(c.tile, c.origin_x, c.origin_y), c.cell);
}

// Tile 16 is column 1, row 1, so origin (10, 2) gives (11, 3). Tile 104 is column 14, row 6, which
// from (65, 16) reaches the screen's last cell.
INSTANTIATE_TEST_SUITE_P(Grid, TileCell,
                         testing::Values(TileCase{0, 0, 0, {0, 0}}, TileCase{14, 0, 0, {14, 0}},
                                         TileCase{15, 0, 0, {0, 1}}, TileCase{16, 10, 2, {11, 3}},
                                         TileCase{104, 0, 0, {14, 6}},
                                         TileCase{104, 65, 16, {79, 22}}));

TEST(CellReport, GivesFourLinesJoinedByCrLf) {
    EditorState state;
    state.screen_x = 2;
    state.screen_y = 1;
    state.screen_chr(5, 3) = 111;
    state.screen_clr(5, 3) = 42;
    // Tile 33 is grid column 3, row 2: cell (5, 3) at origin (2, 1).
    EXPECT_EQ(cell_report(state, 33), "x = 5\r\ny = 3\r\nchr = 111\r\nclr = 42");
}

TEST(CellReport, KeepsTheBlankBeforeZero) {
    const EditorState state;
    EXPECT_EQ(cell_report(state, 0), "x = 0\r\ny = 0\r\nchr = 0\r\nclr = 0");
}

} // namespace
} // namespace tilvern
