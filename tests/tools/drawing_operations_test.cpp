/*
 * Calls the drawing operations directly on an EditorState and compares the whole screen with an
 * expected copy. Each case carries a ready-made call, built by the helpers in drawing_cases.h,
 * which the test runs on a screen from patterned_state. One suite checks the exact cells or the
 * exact warning, a second repeats accepted calls over their own result, and a third checks that
 * refused calls leave the screen as it was.
 */
#include "document/filling.h"
#include "tests/tools/drawing_cases.h"
#include "tests/tools/drawn_screen.h"
#include "tools/drawing_operations.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace tilvern {
namespace {

using namespace testing_support;

// 241 lies above the pattern's attributes, which end at 239, so each cell a text writes differs
// from what it held before.
constexpr std::uint8_t text_clr = 0xF1;

// Fills one row exactly: A to Z three times, then A and B. Neighbouring letters differ, so a text
// shifted by a column would show up.
const std::string eighty_letters = [] {
    std::string letters;
    for (int i = 0; i < screen_width; ++i) {
        letters += static_cast<char>('A' + i % 26);
    }
    return letters;
}();

class DrawingCaseTest : public ::testing::TestWithParam<DrawingCase> {};

// The whole screen is compared, so a cell written that the call does not
// name fails as surely as a named cell left unwritten.
TEST_P(DrawingCaseTest, WritesExactlyItsCellsOrRefusesWithItsWarning) {
    const DrawingCase& drawing_case = GetParam();
    EditorState state = patterned_state();
    // Must be built before the operation draws on state. with_cells takes its state by value, so
    // the original stays untouched; for a refusal the cell list is empty and the expected screen
    // is the plain pattern.
    const EditorState expected = with_cells(state, drawing_case.drawn);

    const OperationOutcome outcome = drawing_case.operation(state);

    // An empty optional stands for an accepted call, so this one comparison covers both drawing
    // and refusing, including the exact wording.
    EXPECT_EQ(outcome, drawing_case.warning);
    EXPECT_TRUE(same_screen(expected, state));
}

// The refusals also fix the order of the checks: x is compared before y, so 21, 20, 5, 5 reports
// the reversed x and not the equal y. Texts are cut at the right edge instead of going on in the
// next row: "ABCDE" from column 77 fills 77, 78 and 79 with "ABC". The names become test names, so
// they must be unique and keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Drawing, DrawingCaseTest,
    ::testing::Values(
        draws("h_line_full_row", h_line(0, 79, 11), row_cells(11, 0, 79)),
        draws("h_line_middle_of_row", h_line(10, 20, 5), row_cells(5, 10, 20)),
        draws("h_line_two_cells_on_top_row", h_line(40, 41, 0), row_cells(0, 40, 41)),
        refuses("h_line_equal_x", h_line(30, 30, 4), "Error: x 1 = x 2!!"),
        refuses("h_line_reversed_x", h_line(31, 30, 4), "Error: x 1 > x 2!!"),

        draws("v_line_full_column", v_line(37, 0, 22), column_cells(37, 0, 22)),
        draws("v_line_middle_of_left_column", v_line(0, 3, 9), column_cells(0, 3, 9)),
        draws("v_line_two_cells_bottom_right", v_line(79, 21, 22), column_cells(79, 21, 22)),
        refuses("v_line_equal_y", v_line(5, 7, 7), "Error: y 1 = y 2!!"),
        refuses("v_line_reversed_y_has_no_exclamation_marks", v_line(5, 8, 7), "Error: y 1 > y 2"),

        draws("rectangle_full_screen_outline_keeps_inside", rectangle(0, 79, 0, 22),
              outline_cells(0, 79, 0, 22)),
        draws("rectangle_middle_outline", rectangle(10, 20, 5, 9), outline_cells(10, 20, 5, 9)),
        draws("rectangle_two_by_two", rectangle(40, 41, 10, 11), block_cells(40, 41, 10, 11)),
        draws("rectangle_three_by_three_keeps_centre", rectangle(1, 3, 1, 3),
              outline_cells(1, 3, 1, 3)),
        refuses("rectangle_reversed_x_before_equal_y", rectangle(21, 20, 5, 5),
                "Error: x 1 > x 2!!"),
        refuses("rectangle_equal_x_before_reversed_y", rectangle(20, 20, 6, 5),
                "Error: x 1 = x 2!!"),
        refuses("rectangle_reversed_y", rectangle(10, 20, 6, 5), "Error: y 1 > y 2!!"),
        refuses("rectangle_equal_y", rectangle(10, 20, 5, 5), "Error: y 1 = y 2!!"),

        draws("f_rectangle_full_screen", f_rectangle(0, 79, 0, 22), block_cells(0, 79, 0, 22)),
        draws("f_rectangle_middle", f_rectangle(10, 20, 5, 9), block_cells(10, 20, 5, 9)),
        draws("f_rectangle_two_by_two", f_rectangle(78, 79, 21, 22), block_cells(78, 79, 21, 22)),
        refuses("f_rectangle_reversed_x_before_equal_y", f_rectangle(21, 20, 5, 5),
                "Error: x 1 > x 2!!"),
        refuses("f_rectangle_equal_x_before_reversed_y", f_rectangle(20, 20, 6, 5),
                "Error: x 1 = x 2!!"),
        refuses("f_rectangle_reversed_y", f_rectangle(10, 20, 6, 5), "Error: y 1 > y 2!!"),
        refuses("f_rectangle_equal_y", f_rectangle(10, 20, 5, 5), "Error: y 1 = y 2!!"),

        draws("text_five_letters_at_77_clipped_to_three", text(text_clr, 77, 3, "ABCDE"),
              ascii_cells(77, 3, "ABC", text_clr)),
        draws("text_one_letter_at_79", text(text_clr, 79, 22, "Z"),
              ascii_cells(79, 22, "Z", text_clr)),
        draws("text_eighty_letters_fill_the_row", text(text_clr, 0, 12, eighty_letters),
              ascii_cells(0, 12, eighty_letters, text_clr)),
        draws("text_eighty_one_letters_drop_the_last", text(text_clr, 0, 12, eighty_letters + "!"),
              ascii_cells(0, 12, eighty_letters, text_clr)),
        draws("text_in_middle_of_row", text(text_clr, 30, 7, "Tilvern"),
              ascii_cells(30, 7, "Tilvern", text_clr)),
        draws("text_blanks_are_code_32_in_text_colour", text(0x1E, 10, 7, " a  "),
              Cells{{10, 7, 32, 0x1E}, {11, 7, 'a', 0x1E}, {12, 7, 32, 0x1E}, {13, 7, 32, 0x1E}}),
        refuses("text_empty", text(text_clr, 10, 7, ""), "Error: text's missing!")),
    [](const ::testing::TestParamInfo<DrawingCase>& info) { return info.param.name; });

// A drawing call is accepted, and the cells written again, even when it
// changes no byte.
struct RepeatedCall {
    // No cells or warning are listed with the call, because the suites using this type compare the
    // screen with an earlier copy of itself.
    std::string name;
    Operation operation;
};

// googletest finds this by the argument's type and uses it in failure messages, where the stored
// function itself would tell nothing.
void PrintTo(const RepeatedCall& call, std::ostream* out) { *out << call.name; }

class SameValuesTest : public ::testing::TestWithParam<RepeatedCall> {};

TEST_P(SameValuesTest, DrawingOverTheSameValuesIsStillAccepted) {
    EditorState state = patterned_state();
    // ASSERT ends the test here if the first call is refused. Otherwise nothing would have been
    // drawn, and the comparison below would say nothing about drawing twice.
    ASSERT_EQ(GetParam().operation(state), std::nullopt);
    const EditorState drawn_once = state;

    EXPECT_EQ(GetParam().operation(state), std::nullopt);

    EXPECT_TRUE(same_screen(drawn_once, state));
}

// Every call must be valid, with its first coordinate below its second and a text that is not
// empty, as the test needs the first run to be accepted.
INSTANTIATE_TEST_SUITE_P(Drawing, SameValuesTest,
                         ::testing::Values(RepeatedCall{"h_line", h_line(3, 60, 4)},
                                           RepeatedCall{"v_line", v_line(3, 2, 20)},
                                           RepeatedCall{"rectangle", rectangle(3, 60, 2, 20)},
                                           RepeatedCall{"f_rectangle", f_rectangle(3, 60, 2, 20)},
                                           RepeatedCall{"text", text(text_clr, 3, 4, "same")}),
                         [](const ::testing::TestParamInfo<RepeatedCall>& info) {
                             return info.param.name;
                         });

// Also over a screen laid by the fill, where every cell holds the values drawn.
TEST(SameValues, TextOverAFilledScreenIsStillAccepted) {
    EditorState state;
    // Here even the first call changes nothing: the three cells it writes already hold 'x' in
    // text_clr. In the suite above the first call still alters the pattern.
    do_filling(state, 'x', text_clr);
    const EditorState filled = state;

    EXPECT_EQ(do_text(state, {.clr = text_clr, .x1 = 0, .y1 = 0, .txt = "xxx"}), std::nullopt);

    EXPECT_TRUE(same_screen(filled, state));
}

// A refused call writes nothing, whatever the screen holds.
class RefusalTest : public ::testing::TestWithParam<RepeatedCall> {};

TEST_P(RefusalTest, WritesNothing) {
    EditorState state = patterned_state();
    const EditorState before = state;

    // Any warning will do here; the exact wording is checked by DrawingCaseTest.
    EXPECT_NE(GetParam().operation(state), std::nullopt);

    EXPECT_TRUE(same_screen(before, state));
}

// Each operation is refused once, for differing reasons: equal x, reversed y, equal y, reversed x
// and an empty text. The prefix Drawing can be used again because the suite name is also part of
// the full test name.
INSTANTIATE_TEST_SUITE_P(Drawing, RefusalTest,
                         ::testing::Values(RepeatedCall{"h_line", h_line(9, 9, 4)},
                                           RepeatedCall{"v_line", v_line(3, 9, 2)},
                                           RepeatedCall{"rectangle", rectangle(3, 60, 9, 9)},
                                           RepeatedCall{"f_rectangle", f_rectangle(60, 3, 2, 9)},
                                           RepeatedCall{"text", text(text_clr, 3, 4, "")}),
                         [](const ::testing::TestParamInfo<RepeatedCall>& info) {
                             return info.param.name;
                         });

} // namespace
} // namespace tilvern
