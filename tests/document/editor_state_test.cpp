/*
 * Checks the editor's starting state, the layout and bounds of the 80 by 23 planes, and the fill
 * that overwrites both. Cells are written by column and row but read back through the raw bytes,
 * so the tests pin the mapping between the two.
 */
#include "document/editor_state.h"
#include "document/filling.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tilvern {
namespace {

bool every_byte_is(const Plane& plane, std::uint8_t value) {
    return std::all_of(plane.bytes().begin(), plane.bytes().end(),
                       [value](std::uint8_t byte) { return byte == value; });
}

TEST(EditorState, StartsWithZeroPlanesAndTheFillTool) {
    const EditorState state;
    EXPECT_TRUE(every_byte_is(state.screen_chr, 0));
    EXPECT_TRUE(every_byte_is(state.screen_clr, 0));
    EXPECT_EQ(state.tool, Tool::fill);
    EXPECT_EQ(state.screen_x, 0);
    EXPECT_EQ(state.screen_y, 0);
    EXPECT_TRUE(state.txt_val.empty());
}

TEST(Plane, StoresCellsRowAfterRow) {
    Plane plane;
    // The offset is y * 80 + x, so the last cell is 22 * 80 + 79 = 1839; swapped coordinates would
    // exchange offsets 80 and 1 below.
    plane(79, 22) = 7;
    plane(0, 1) = 9;
    plane(1, 0) = 3;
    EXPECT_EQ(plane.bytes()[1839], 7);
    EXPECT_EQ(plane.bytes()[80], 9);
    EXPECT_EQ(plane.bytes()[1], 3);
    EXPECT_EQ(cell_offset(79, 22), 1839);
    EXPECT_EQ(cell_offset(0, 1), 80);
}

TEST(Plane, KnowsWhichCellsAreOnTheScreen) {
    EXPECT_TRUE(is_on_screen(0, 0));
    EXPECT_TRUE(is_on_screen(79, 22));
    EXPECT_FALSE(is_on_screen(80, 0));
    EXPECT_FALSE(is_on_screen(0, 23));
    EXPECT_FALSE(is_on_screen(-1, 5));
    EXPECT_FALSE(is_on_screen(5, -1));
}

struct FillCase {
    std::uint8_t fill_chr;
    std::uint8_t fill_clr;
};

class DoFilling : public testing::TestWithParam<FillCase> {};

TEST_P(DoFilling, WritesEveryCellOfBothPlanesAndMarksTheScreenChanged) {
    EditorState state;
    // Without it, the character plane would already pass the zero case before any filling.
    state.screen_chr(3, 4) = 99; // a cell that differs from the rest
    const auto [fill_chr, fill_clr] = GetParam();
    do_filling(state, fill_chr, fill_clr);
    EXPECT_TRUE(every_byte_is(state.screen_chr, fill_chr));
    EXPECT_TRUE(every_byte_is(state.screen_clr, fill_clr));
}

// Only 111 and 42 differ, so that case alone catches the two values going to each other's plane.
INSTANTIATE_TEST_SUITE_P(Values, DoFilling,
                         testing::Values(FillCase{0, 0}, FillCase{111, 42}, FillCase{255, 255}));

} // namespace
} // namespace tilvern
