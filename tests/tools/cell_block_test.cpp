// Blocks of cells: a copy from the screen, a paste back with what falls off
// the screen cut, a clear, and the two flips with their mirror partners.

#include "tests/tools/drawn_screen.h"
#include "tools/cell_block.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tilvern {

// Declared before the unnamed namespace opens, since gtest looks for it in the namespace of
// CellArea. It also serves the optional areas compared below: {{10, 4}, {12, 5}} reads "(10, 4) to
// (12, 5)".
void PrintTo(const CellArea& area, std::ostream* out) {
    *out << "(" << area.first.x << ", " << area.first.y << ") to (" << area.last.x << ", "
         << area.last.y << ")";
}

namespace {

ScreenSnapshot patterned_screen() { return snapshot_of(testing_support::patterned_state()); }

// Both corners belong to the area: {10, 4} to {12, 5} is three columns by two rows.
bool contains(CellArea area, int x, int y) {
    return x >= area.first.x && x <= area.last.x && y >= area.first.y && y <= area.last.y;
}

// A block whose every cell differs from every other and from the pattern.
CellBlock numbered_block(int width, int height) {
    CellBlock block(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The cast keeps the low eight bits: in the block of 80 by 23, cell (0, 4) is number
            // 320 and gets code 64. Cells side by side still differ, so a paste that is one column
            // off shows.
            block(x, y) = {static_cast<std::uint8_t>(y * width + x), 0xF5};
        }
    }
    return block;
}

struct PasteCase {
    const char* name;
    int width;
    int height;
    // Where the block's cell (0, 0) goes, which may lie off the screen or be negative.
    Cell top_left;
    // Both the area paste_block has to return and the only cells it may change; nullopt when
    // nothing of the block lies on the screen.
    std::optional<CellArea> written;
};

void PrintTo(const PasteCase& paste, std::ostream* out) { *out << paste.name; }

class PasteBlock : public testing::TestWithParam<PasteCase> {};

// Every cell written holds the block's cell at its place; every other cell
// is as it was.
TEST_P(PasteBlock, WritesTheBlockWhereItLiesOnTheScreenAndNothingElse) {
    const PasteCase& paste = GetParam();
    const CellBlock block = numbered_block(paste.width, paste.height);
    // Kept as it was, because paste_block changes the screen it is given and the cells around the
    // block are compared with this one.
    const ScreenSnapshot before = patterned_screen();
    ScreenSnapshot screen = before;
    EXPECT_EQ(paste_block(screen, block, paste.top_left), paste.written);
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            const bool written = paste.written && contains(*paste.written, x, y);
            // Screen places less top_left give places in the block. For "cut_at_the_top_left",
            // pasted at (-2, -3), screen cell (0, 0) shows block cell (2, 3), number 3 x 4 + 2 =
            // 14.
            const BlockCell expected =
                written ? block(x - paste.top_left.x, y - paste.top_left.y)
                        : BlockCell{before.screen_chr(x, y), before.screen_clr(x, y)};
            // The outer parentheses are needed: the preprocessor does not group by braces, and the
            // comma between chr and clr would split the macro's arguments.
            ASSERT_EQ((BlockCell{screen.screen_chr(x, y), screen.screen_clr(x, y)}), expected)
                << "cell (" << x << ", " << y << ")";
        }
    }
}

// The screen is 80 by 23, so 79 and 22 are the last column and row. Five columns from 77 would
// reach 81 and are cut to three; four by four from (-2, -3) reach (1, 0) and leave two cells. A
// start at column 80 or row 23 is the first that writes nothing.
INSTANTIATE_TEST_SUITE_P(
    Places, PasteBlock,
    testing::Values(
        PasteCase{"inside", 3, 2, {10, 4}, CellArea{{10, 4}, {12, 5}}},
        PasteCase{"one_cell", 1, 1, {0, 0}, CellArea{{0, 0}, {0, 0}}},
        PasteCase{"whole_screen", 80, 23, {0, 0}, CellArea{{0, 0}, {79, 22}}},
        PasteCase{"up_to_the_bottom_right_corner", 4, 3, {76, 20}, CellArea{{76, 20}, {79, 22}}},
        PasteCase{"cut_at_the_right_edge", 5, 2, {77, 3}, CellArea{{77, 3}, {79, 4}}},
        PasteCase{"cut_at_the_bottom_edge", 2, 5, {8, 20}, CellArea{{8, 20}, {9, 22}}},
        PasteCase{"cut_at_both", 30, 30, {60, 10}, CellArea{{60, 10}, {79, 22}}},
        PasteCase{"cut_at_the_top_left", 4, 4, {-2, -3}, CellArea{{0, 0}, {1, 0}}},
        PasteCase{"larger_than_the_screen", 255, 255, {0, 0}, CellArea{{0, 0}, {79, 22}}},
        PasteCase{"wholly_off_to_the_right", 3, 3, {80, 0}, std::nullopt},
        PasteCase{"wholly_off_below", 3, 3, {0, 23}, std::nullopt},
        PasteCase{"empty_block", 0, 0, {5, 5}, std::nullopt}),
    [](const testing::TestParamInfo<PasteCase>& info) { return info.param.name; });

struct AreaCase {
    const char* name;
    CellArea area;
    // The part of the area that lies on the screen, worked out by hand; nullopt when there is
    // none, and then a copy is empty and a clear changes nothing.
    std::optional<CellArea> on_screen;
};

void PrintTo(const AreaCase& area, std::ostream* out) { *out << area.name; }

// One fixture for the copy and the clear, so that both are held to the same cut at the edges.
class BlockArea : public testing::TestWithParam<AreaCase> {};

// A copy pasted back where it came from is the screen as it was, and pasted
// elsewhere it carries the area's cells there.
TEST_P(BlockArea, CopiesTheCellsOnTheScreen) {
    const AreaCase& area = GetParam();
    const ScreenSnapshot screen = patterned_screen();
    const CellBlock block = copy_block(screen, area.area);
    if (!area.on_screen) {
        EXPECT_TRUE(block.empty());
        return;
    }
    const CellArea cells = *area.on_screen;
    // Corners are inclusive, hence the + 1. "over_the_right_edge" asks for columns 75 to 85 and
    // gets 75 to 79, a block five wide: the cells off the screen are left out, not filled in.
    ASSERT_EQ(block.width(), cells.last.x - cells.first.x + 1);
    ASSERT_EQ(block.height(), cells.last.y - cells.first.y + 1);
    ScreenSnapshot pasted_back = screen;
    // Goes to the first cell on the screen, not to the area's own corner. For "over_every_edge"
    // that corner is (-5, -5), while the block begins with screen cell (0, 0).
    paste_block(pasted_back, block, cells.first);
    EXPECT_EQ(pasted_back, screen);
    ScreenSnapshot pasted_at_origin = screen;
    paste_block(pasted_at_origin, block, {0, 0});
    for (int y = 0; y < block.height(); ++y) {
        for (int x = 0; x < block.width(); ++x) {
            // The expected cells come from the untouched screen, because the paste at the origin
            // may have covered the very cells the block was copied from.
            EXPECT_EQ(pasted_at_origin.screen_chr(x, y),
                      screen.screen_chr(cells.first.x + x, cells.first.y + y));
            EXPECT_EQ(pasted_at_origin.screen_clr(x, y),
                      screen.screen_clr(cells.first.x + x, cells.first.y + y));
        }
    }
}

// A clear sets the area's cells on the screen and no other.
TEST_P(BlockArea, ClearsTheCellsOnTheScreen) {
    const AreaCase& area = GetParam();
    const ScreenSnapshot before = patterned_screen();
    ScreenSnapshot screen = before;
    // Neither a space nor a common attribute, so a clear that used a blank of its own would show.
    const BlockCell blank{'#', 0xF7};
    clear_area(screen, area.area, blank);
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            const bool cleared = area.on_screen && contains(*area.on_screen, x, y);
            const BlockCell expected =
                cleared ? blank : BlockCell{before.screen_chr(x, y), before.screen_clr(x, y)};
            ASSERT_EQ((BlockCell{screen.screen_chr(x, y), screen.screen_clr(x, y)}), expected)
                << "cell (" << x << ", " << y << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Areas, BlockArea,
    testing::Values(AreaCase{"inside", {{3, 4}, {9, 6}}, CellArea{{3, 4}, {9, 6}}},
                    AreaCase{"one_cell", {{79, 22}, {79, 22}}, CellArea{{79, 22}, {79, 22}}},
                    AreaCase{"whole_screen", {{0, 0}, {79, 22}}, CellArea{{0, 0}, {79, 22}}},
                    AreaCase{"over_every_edge", {{-5, -5}, {90, 30}}, CellArea{{0, 0}, {79, 22}}},
                    AreaCase{"over_the_right_edge", {{75, 2}, {85, 3}}, CellArea{{75, 2}, {79, 3}}},
                    AreaCase{"wholly_off", {{80, 0}, {85, 3}}, std::nullopt}),
    [](const testing::TestParamInfo<AreaCase>& info) { return info.param.name; });

// A block written as rows of codes, each cell's attribute its column.
CellBlock block_of_rows(const std::vector<std::string_view>& rows) {
    // Needs at least one row, and every row as long as the first, whose length is the width.
    CellBlock block(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < block.height(); ++y) {
        for (int x = 0; x < block.width(); ++x) {
            // The cast to an unsigned byte matters where char is signed: "\xDA" has to become 218.
            // The attribute numbers the place, 16 for each row and one for each column, so cell
            // (1, 1) gets 17 and a cell that moved can be told by it.
            block(x, y) = {static_cast<std::uint8_t>(
                               rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]),
                           static_cast<std::uint8_t>(16 * y + x)};
        }
    }
    return block;
}

struct FlipCase {
    const char* name;
    std::vector<std::string_view> rows;
    std::vector<std::string_view> left_right;
    std::vector<std::string_view> top_bottom;
};

void PrintTo(const FlipCase& flip, std::ostream* out) { *out << flip.name; }

class FlipBlock : public testing::TestWithParam<FlipCase> {};

// The attributes go with their cells; a left-right flip reverses the
// columns of the attributes, a top-bottom one their rows.
TEST_P(FlipBlock, MirrorsTheCellsAndTheirCharacters) {
    const FlipCase& flip = GetParam();
    const CellBlock block = block_of_rows(flip.rows);
    const CellBlock left_right = flipped(block, BlockFlip::left_right);
    const CellBlock top_bottom = flipped(block, BlockFlip::top_bottom);
    // Only the codes of the expected blocks are used. Their attributes are numbered by their own
    // places, not by where the cells came from, so the attributes are checked against the source
    // block instead.
    const CellBlock expected_left_right = block_of_rows(flip.left_right);
    const CellBlock expected_top_bottom = block_of_rows(flip.top_bottom);
    ASSERT_EQ(left_right.width(), block.width());
    ASSERT_EQ(top_bottom.height(), block.height());
    for (int y = 0; y < block.height(); ++y) {
        for (int x = 0; x < block.width(); ++x) {
            EXPECT_EQ(left_right(x, y).chr, expected_left_right(x, y).chr) << x << ", " << y;
            // Column x takes its attribute from the column as far from the other edge: in a row of
            // five, column 0 from column 4.
            EXPECT_EQ(left_right(x, y).clr, block(block.width() - 1 - x, y).clr);
            EXPECT_EQ(top_bottom(x, y).chr, expected_top_bottom(x, y).chr) << x << ", " << y;
            EXPECT_EQ(top_bottom(x, y).clr, block(x, block.height() - 1 - y).clr);
        }
    }
}

// A flip moves the cells and then swaps each character for its mirror partner. "/(<[{" reversed is
// "{[<(/", and with partners "}]>)\"; top to bottom only the slash has one, so the brackets stay.
// The frames come out unchanged because their corners trade both places and shapes.
INSTANTIATE_TEST_SUITE_P(
    Blocks, FlipBlock,
    testing::Values(FlipCase{"one_cell", {"a"}, {"a"}, {"a"}},
                    FlipCase{
                        "letters_move_but_stay_letters", {"ab", "cd"}, {"ba", "dc"}, {"cd", "ab"}},
                    FlipCase{"brackets_and_slashes", {"/(<[{"}, {"}]>)\\"}, {"\\(<[{"}},
                    // ┌─┐ over └─┘, in single lines, and ╔═╗ over ╚═╝ in double ones.
                    FlipCase{"single_frame",
                             {"\xDA\xC4\xBF", "\xC0\xC4\xD9"},
                             {"\xDA\xC4\xBF", "\xC0\xC4\xD9"},
                             {"\xDA\xC4\xBF", "\xC0\xC4\xD9"}},
                    FlipCase{"double_frame",
                             {"\xC9\xCD\xBB", "\xC8\xCD\xBC"},
                             {"\xC9\xCD\xBB", "\xC8\xCD\xBC"},
                             {"\xC9\xCD\xBB", "\xC8\xCD\xBC"}},
                    // ├┬ over ╞╤ (single and double joins): the tees turn.
                    FlipCase{"tees_and_joins",
                             {"\xC3\xC2", "\xC6\xD1"},
                             {"\xC2\xB4", "\xD1\xB5"},
                             {"\xC6\xCF", "\xC3\xC1"}},
                    // ▌▀ : the half blocks.
                    FlipCase{"half_blocks", {"\xDD\xDF"}, {"\xDF\xDE"}, {"\xDD\xDC"}}),
    [](const testing::TestParamInfo<FlipCase>& info) { return info.param.name; });

// Every code at once: a flip twice over gives the block back, so that no
// code has two partners and every partner has it back.
TEST(FlipBlockTwice, GivesEveryCodeBack) {
    // 16 by 16 holds each code once, at column code % 16 and row code / 16. The one attribute
    // leaves the codes to tell the cells apart.
    CellBlock block(16, 16);
    for (int code = 0; code < 256; ++code) {
        block(code % 16, code / 16) = {static_cast<std::uint8_t>(code), 0x1E};
    }
    // Takes each code to its partner and back, 0xC3 by way of 0xB4 for one. Two codes sharing a
    // partner could not both return.
    EXPECT_EQ(flipped(flipped(block, BlockFlip::left_right), BlockFlip::left_right), block);
    EXPECT_EQ(flipped(flipped(block, BlockFlip::top_bottom), BlockFlip::top_bottom), block);
}

} // namespace
} // namespace tilvern
