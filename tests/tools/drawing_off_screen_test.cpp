// Arguments beyond the screen's edges, which the Do command never passes:
// the checks still run, only the part of a figure on the screen is drawn, and
// nothing is ever written outside the planes.

#include "tests/tools/drawing_cases.h"
#include "tests/tools/drawn_screen.h"
#include "tools/drawing_operations.h"

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace tilvern {
namespace {

using namespace testing_support;

// A corner that is in both lists is simply written twice with the same values: column 5 on rows
// 0..4 and row 4 on columns 0..5 share (5, 4).
Cells joined(Cells first, const Cells& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The state between two guard bands, so that a write that misses the planes
// by up to hundreds of rows shows up as a changed guard byte.
constexpr std::size_t guard_size = 1 << 16;
// Differs from drawn_chr, drawn_clr and the letters used in the texts, so a stray write of any of
// them changes the guard.
constexpr std::uint8_t guard_byte = 0xA5;

// The order of the members matters: they are laid out in memory as declared, so before lies below
// state and after lies above it. Each band is 65536 bytes, about 819 rows of 80 cells.
struct GuardedState {
    std::array<std::uint8_t, guard_size> before;
    EditorState state;
    std::array<std::uint8_t, guard_size> after;
};

bool guard_intact(const std::array<std::uint8_t, guard_size>& guard) {
    return std::all_of(guard.begin(), guard.end(), [](std::uint8_t b) { return b == guard_byte; });
}

class OffScreenTest : public ::testing::TestWithParam<DrawingCase> {};

TEST_P(OffScreenTest, DrawsOnlyTheCellsOnTheScreen) {
    const DrawingCase& drawing_case = GetParam();
    // On the heap, as the two bands alone take 128 KiB.
    auto guarded = std::make_unique<GuardedState>();
    guarded->before.fill(guard_byte);
    guarded->after.fill(guard_byte);
    guarded->state = patterned_state();
    // These fields are inside EditorState but outside the planes, where the guard bands would not
    // notice a write.
    guarded->state.screen_x = 12;
    guarded->state.screen_y = 7;
    guarded->state.txt_val = "kept";
    // Taken before the operation runs. The drawn lists name just the cells on the screen, so the
    // expected result does not depend on the operation's own clipping.
    const EditorState expected = with_cells(guarded->state, drawing_case.drawn);

    const OperationOutcome outcome = drawing_case.operation(guarded->state);

    EXPECT_EQ(outcome, drawing_case.warning);
    EXPECT_TRUE(same_screen(expected, guarded->state));
    EXPECT_TRUE(guard_intact(guarded->before));
    EXPECT_TRUE(guard_intact(guarded->after));
    EXPECT_EQ(guarded->state.screen_x, 12);
    EXPECT_EQ(guarded->state.screen_y, 7);
    EXPECT_EQ(guarded->state.txt_val, "kept");
}

INSTANTIATE_TEST_SUITE_P(
    OffScreen, OffScreenTest,
    ::testing::Values(
        draws("h_line_from_left_of_screen", h_line(-5, 3, 2), row_cells(2, 0, 3)),
        draws("h_line_to_right_of_screen", h_line(70, 200, 22), row_cells(22, 70, 79)),
        draws("h_line_from_int_min_to_int_max", h_line(INT_MIN, INT_MAX, 0), row_cells(0, 0, 79)),
        draws("h_line_above_screen", h_line(0, 79, -1), {}),
        draws("h_line_below_screen", h_line(0, 79, 23), {}),
        draws("h_line_wholly_left_of_screen", h_line(-10, -2, 5), {}),
        draws("h_line_wholly_right_of_screen", h_line(80, 90, 5), {}),
        refuses("h_line_reversed_x_off_screen", h_line(100, 90, 5), "Error: x 1 > x 2!!"),

        draws("v_line_beyond_top_and_bottom", v_line(6, -3, 30), column_cells(6, 0, 22)),
        draws("v_line_from_int_min_to_int_max", v_line(79, INT_MIN, INT_MAX),
              column_cells(79, 0, 22)),
        draws("v_line_left_of_screen", v_line(-1, 0, 22), {}),
        draws("v_line_right_of_screen", v_line(80, 0, 22), {}),
        refuses("v_line_equal_y_off_screen", v_line(200, 40, 40), "Error: y 1 = y 2!!"),

        draws("rectangle_over_top_left_corner", rectangle(-2, 5, -1, 4),
              joined(column_cells(5, 0, 4), row_cells(4, 0, 5))),
        draws("rectangle_over_bottom_right_corner", rectangle(70, 90, 20, 30),
              joined(row_cells(20, 70, 79), column_cells(70, 20, 22))),
        draws("rectangle_around_the_screen", rectangle(-1, 80, -1, 23), {}),
        draws("rectangle_from_int_min_to_int_max", rectangle(INT_MIN, INT_MAX, INT_MIN, INT_MAX),
              {}),
        refuses("rectangle_reversed_y_off_screen", rectangle(-5, 5, 40, 30), "Error: y 1 > y 2!!"),

        draws("f_rectangle_beyond_every_edge", f_rectangle(-100, 100, -100, 100),
              block_cells(0, 79, 0, 22)),
        draws("f_rectangle_from_int_min_to_int_max",
              f_rectangle(INT_MIN, INT_MAX, INT_MIN, INT_MAX), block_cells(0, 79, 0, 22)),
        draws("f_rectangle_below_screen", f_rectangle(0, 79, 23, 40), {}),
        draws("f_rectangle_right_of_screen", f_rectangle(80, 85, 0, 22), {}),

        draws("text_from_left_of_screen_keeps_its_tail", text(drawn_clr, -2, 4, "abcde"),
              ascii_cells(0, 4, "cde", drawn_clr)),
        draws("text_wholly_left_of_screen", text(drawn_clr, -10, 4, "abc"), {}),
        draws("text_right_of_screen", text(drawn_clr, 80, 4, "abc"), {}),
        draws("text_above_screen", text(drawn_clr, 0, -1, "abc"), {}),
        draws("text_below_screen", text(drawn_clr, 0, 23, "abc"), {}),
        draws("text_at_int_min", text(drawn_clr, INT_MIN, 4, "abc"), {}),
        draws("text_at_int_max", text(drawn_clr, INT_MAX, 4, "abc"), {}),
        refuses("text_empty_off_screen", text(drawn_clr, -5, 99, ""), "Error: text's missing!")),
    [](const ::testing::TestParamInfo<DrawingCase>& info) { return info.param.name; });

} // namespace
} // namespace tilvern
