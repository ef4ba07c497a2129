// What a drag or a Shift+click writes into the coordinate boxes, the cells a
// tool would draw from them, and the words for both; and that Do, given the
// boxes, draws exactly within those cells.

#include "tools/do_command.h"
#include "tools/pointing.h"
#include "tools/tool_panel.h"

#include <gtest/gtest.h>
#include <string>

namespace tilvern {
namespace {

// Null has to become an empty optional here, since building a std::string from a null pointer is
// undefined.
std::optional<std::string> box(const char* text) {
    return text == nullptr ? std::nullopt : std::optional<std::string>(text);
}

// The four texts stand in the order x1, x2, y1, y2, the same order in which the test builds
// `PointedBoxes`; swapping two of them would still compile. `a` is where the drag starts and `b`
// where it ends, so a case may run in whichever direction it likes.
struct DragCase {
    const char* name;
    Tool tool;
    Cell a;
    Cell b;
    const char* x1; // null: the box is left as it is
    const char* x2;
    const char* y1;
    const char* y2;
};

std::ostream& operator<<(std::ostream& out, const DragCase& c) { return out << c.name; }

class BoxesForDrag : public testing::TestWithParam<DragCase> {};

TEST_P(BoxesForDrag, FillsExactlyTheToolsBoxes) {
    const DragCase& c = GetParam();
    // The whole set is compared at once, so a box filled needlessly fails the case just as a
    // missing or wrong one does.
    const PointedBoxes expected{box(c.x1), box(c.x2), box(c.y1), box(c.y2)};
    EXPECT_EQ(boxes_for_drag(c.tool, c.a, c.b), expected);
}

// Ends are sorted along an axis that has two boxes, while an axis with one box takes the first
// cell's value. The drag from (70, 20) to (5, 2) thus gives the horizontal line x 5 to 70, with y
// staying 20. The rectangle cases start from three different corners of the same area and expect
// the same boxes. The last case casts 6, a number that names no tool, and expects nothing to be
// filled.
INSTANTIATE_TEST_SUITE_P(
    EveryTool, BoxesForDrag,
    testing::Values(
        DragCase{"fill", Tool::fill, {3, 4}, {10, 12}, nullptr, nullptr, nullptr, nullptr},
        DragCase{"h_line_rightwards", Tool::h_line, {3, 4}, {10, 12}, "3", "10", "4", nullptr},
        DragCase{"h_line_leftwards_keeps_the_first_row",
                 Tool::h_line,
                 {70, 20},
                 {5, 2},
                 "5",
                 "70",
                 "20",
                 nullptr},
        DragCase{"v_line_downwards", Tool::v_line, {3, 4}, {10, 12}, "3", nullptr, "4", "12"},
        DragCase{"v_line_upwards_keeps_the_first_column",
                 Tool::v_line,
                 {79, 22},
                 {0, 0},
                 "79",
                 nullptr,
                 "0",
                 "22"},
        DragCase{"rectangle", Tool::rectangle, {3, 4}, {10, 12}, "3", "10", "4", "12"},
        DragCase{
            "rectangle_from_bottom_right", Tool::rectangle, {10, 12}, {3, 4}, "3", "10", "4", "12"},
        DragCase{"rectangle_across_the_other_diagonal",
                 Tool::rectangle,
                 {10, 4},
                 {3, 12},
                 "3",
                 "10",
                 "4",
                 "12"},
        DragCase{"f_rectangle", Tool::f_rectangle, {79, 0}, {0, 22}, "0", "79", "0", "22"},
        DragCase{
            "text_takes_the_first_cell", Tool::text, {7, 9}, {1, 2}, "7", nullptr, "9", nullptr},
        DragCase{
            "no_tool", static_cast<Tool>(6), {3, 4}, {10, 12}, nullptr, nullptr, nullptr, nullptr}),
    [](const testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

// Fill is checked apart because it has no corner to set; the loop covers the other five tools,
// which all take the clicked cell as x 1 and y 1.
TEST(BoxesForClick, SetsTheFirstCornerForEveryToolThatShowsIt) {
    EXPECT_TRUE(boxes_for_click(Tool::fill, {5, 6}).empty());
    for (const Tool tool :
         {Tool::h_line, Tool::v_line, Tool::rectangle, Tool::f_rectangle, Tool::text}) {
        const PointedBoxes expected{"5", std::nullopt, "6", std::nullopt};
        EXPECT_EQ(boxes_for_click(tool, {5, 6}), expected) << tool_number(tool);
        // The boxes it fills are shown by the tool.
        const PairVisibility shown = panel_for_tool(tool).layout->pairs;
        EXPECT_TRUE(shown.x1 && shown.y1) << tool_number(tool);
    }
}

// Both corners of an area are inclusive, and the last argument is the text's length in cells: 4
// cells from column 9 end at 9 + 4 - 1 = 12. The other tools ignore that length. The parentheses
// around each `CellArea` keep the macro from splitting its arguments at the commas inside the
// braces.
TEST(AreaForDrag, IsTheLineTheRectangleOrTheText) {
    EXPECT_EQ(area_for_drag(Tool::fill, {1, 1}, {5, 5}, 4), std::nullopt);
    EXPECT_EQ(area_for_drag(Tool::h_line, {9, 3}, {2, 8}, 4), (CellArea{{2, 3}, {9, 3}}));
    EXPECT_EQ(area_for_drag(Tool::v_line, {9, 3}, {2, 8}, 4), (CellArea{{9, 3}, {9, 8}}));
    EXPECT_EQ(area_for_drag(Tool::rectangle, {9, 3}, {2, 8}, 4), (CellArea{{2, 3}, {9, 8}}));
    EXPECT_EQ(area_for_drag(Tool::f_rectangle, {2, 8}, {9, 3}, 4), (CellArea{{2, 3}, {9, 8}}));
    EXPECT_EQ(area_for_drag(Tool::text, {9, 3}, {2, 8}, 4), (CellArea{{9, 3}, {12, 3}}));
    // Clipped at the last column as the text is; an empty text still marks
    // where it would start.
    EXPECT_EQ(area_for_drag(Tool::text, {77, 3}, {2, 8}, 10), (CellArea{{77, 3}, {79, 3}}));
    EXPECT_EQ(area_for_drag(Tool::text, {4, 3}, {4, 3}, 0), (CellArea{{4, 3}, {4, 3}}));
}

// Do, given the boxes a drag fills, draws inside the area and reaches every
// edge of it: the outline shown during the drag is what Do will draw.
TEST(AreaForDrag, IsWhatDoDrawsFromTheDragsBoxes) {
    // The drag starts to the right of and below its end, so both axes need sorting before anything
    // can be drawn. The rectangles should cover (4, 6) to (12, 15), the horizontal line row 15 and
    // the vertical line column 12.
    const Cell a{12, 15};
    const Cell b{4, 6};
    for (const Tool tool :
         {Tool::h_line, Tool::v_line, Tool::rectangle, Tool::f_rectangle, Tool::text}) {
        // A new state for each tool keeps one tool's cells out of the next one's bounds. The scan
        // below counts on colours being 0 until Do draws.
        EditorState state;
        state.tool = tool;
        ToolBoxTexts texts = panel_for_tool(tool).texts;
        texts.chr = "1";
        // The colour must not be 0, or the scan could not tell drawn cells from untouched ones.
        texts.clr = "1";
        // Five letters, matching the length 5 given to `area_for_drag` below; change both
        // together.
        texts.txt = "ABCDE";
        const PointedBoxes boxes = boxes_for_drag(tool, a, b);
        // Boxes the drag leaves empty keep the panel's text. Only the first entry names std::pair,
        // as the type deduced from it lets the others be plain braces.
        for (auto [text, pointed] : {std::pair{&texts.x1, &boxes.x1},
                                     {&texts.x2, &boxes.x2},
                                     {&texts.y1, &boxes.y1},
                                     {&texts.y2, &boxes.y2}}) {
            if (*pointed) {
                *text = **pointed;
            }
        }
        const DoOutcome outcome = run_do_command(state, texts);
        ASSERT_TRUE(outcome.drew) << tool_number(tool) << ": " << outcome.warning.value_or("");
        // The optional can be dereferenced because fill, which has no area, is not in the loop.
        const CellArea area = *area_for_drag(tool, a, b, 5);
        // The bounds start inside out, so the first coloured cell sets all four of them.
        int left = screen_width, right = -1, top = screen_height, bottom = -1;
        for (int y = 0; y < screen_height; ++y) {
            for (int x = 0; x < screen_width; ++x) {
                if (state.screen_clr(x, y) != 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        // This compares bounding boxes only: an outline and a filled rectangle pass alike, and
        // gaps inside the area would go unnoticed.
        EXPECT_EQ((CellArea{{left, top}, {right, bottom}}), area) << tool_number(tool);
    }
}

TEST(DragWords, NameTheBoxesAndWhatTheyWillHold) {
    EXPECT_EQ(drag_hint(Tool::fill), "a drag sets no box");
    EXPECT_EQ(drag_hint(Tool::h_line), "a drag sets x 1, x 2 and y 1");
    EXPECT_EQ(drag_hint(Tool::v_line), "a drag sets x 1, y 1 and y 2");
    EXPECT_EQ(drag_hint(Tool::rectangle), "a drag sets x 1, x 2, y 1 and y 2");
    EXPECT_EQ(drag_hint(Tool::text), "a drag sets x 1 and y 1");
    // Each box's label is followed by its value, so "x 1 2" means that box x 1 gets 2. The corners
    // are already sorted by `boxes_for_drag`, hence 2 before 9.
    EXPECT_EQ(pointed_text(boxes_for_drag(Tool::rectangle, {9, 3}, {2, 8})),
              "sets x 1 2, x 2 9, y 1 3 and y 2 8");
    EXPECT_EQ(pointed_text(boxes_for_drag(Tool::text, {9, 3}, {2, 8})), "sets x 1 9 and y 1 3");
    EXPECT_EQ(pointed_text({}), "sets no box");
}

} // namespace
} // namespace tilvern
