/*
 * Checks what choosing a tool does to the panel: the texts its boxes start with, whether the chr
 * box is enabled, and a layout of visible boxes and caption. The layout is optional, because a
 * number without a tool sets only the texts and the enabling. press_tool_button is checked to
 * store the tool in the editor state and to return a setup of the same kind.
 */
#include "tools/tool_panel.h"

#include <gtest/gtest.h>
#include <string>

namespace tilvern {
namespace {

// The same start texts are expected for every number tested, with or without a tool.
const ToolBoxTexts defaults{"255", "255", "0", "0", "0", "0", "TEXT.."};

struct ToolCase {
    const char* name;
    int tool;
    PairVisibility pairs; // x 1, x 2, y 1, y 2, txt
    bool chr_box_enabled;
    std::string caption;
};

std::ostream& operator<<(std::ostream& out, const ToolCase& c) { return out << c.tool; }

class PanelForTool : public testing::TestWithParam<ToolCase> {};

TEST_P(PanelForTool, ShowsTheBoxesOfTheToolAndNamesIt) {
    const ToolCase& c = GetParam();
    const ToolPanelSetup setup = panel_for_tool(c.tool);
    EXPECT_EQ(setup.texts, defaults);
    EXPECT_EQ(setup.chr_box_enabled, c.chr_box_enabled);
    // Must end the test on failure, since the two lines below dereference the layout.
    ASSERT_TRUE(setup.layout.has_value());
    EXPECT_EQ(setup.layout->pairs, c.pairs);
    EXPECT_EQ(setup.layout->caption, c.caption);
}

// The tools are given as plain numbers, which ties each number to its caption and boxes. Text is
// the one tool that disables the chr box.
INSTANTIATE_TEST_SUITE_P(
    Tools, PanelForTool,
    testing::Values(
        ToolCase{"Fill", 0, {false, false, false, false, false}, true, "Filling tool selected."},
        ToolCase{
            "HLine", 1, {true, true, true, false, false}, true, "Horizontal line tool selected."},
        ToolCase{
            "VLine", 2, {true, false, true, true, false}, true, "Vertical line tool selected."},
        ToolCase{"Rectangle", 3, {true, true, true, true, false}, true, "Rectangle tool selected."},
        ToolCase{"FRectangle",
                 4,
                 {true, true, true, true, false},
                 true,
                 "Filled rectangle tool selected."},
        ToolCase{"Text", 5, {true, false, true, false, true}, false, "Text tool selected."}),
    [](const testing::TestParamInfo<ToolCase>& info) { return std::string(info.param.name); });

class PanelForNoTool : public testing::TestWithParam<int> {};

// Only the texts and the enabling are set; the window keeps the pairs and
// the caption of the tool before.
TEST_P(PanelForNoTool, ResetsTheTextsAndEnablesChrButKeepsTheLayout) {
    const ToolPanelSetup setup = panel_for_tool(GetParam());
    EXPECT_EQ(setup.texts, defaults);
    EXPECT_TRUE(setup.chr_box_enabled);
    EXPECT_FALSE(setup.layout.has_value());
}

// -1 and 6 lie just outside the tools 0 to 5, and 32767 is the largest value of a 16-bit signed
// integer.
INSTANTIATE_TEST_SUITE_P(Numbers, PanelForNoTool, testing::Values(-1, 6, 32767),
                         [](const testing::TestParamInfo<int>& info) {
                             // A test name can't contain a minus sign, so -1 is written as
                             // "Minus1".
                             return info.param < 0 ? "Minus" + std::to_string(-info.param)
                                                   : std::to_string(info.param);
                         });

TEST(PressToolButton, SelectsTheToolAndSetsUpItsPanel) {
    EditorState state;
    const ToolPanelSetup setup = press_tool_button(state, 3);
    EXPECT_EQ(state.tool, rectangle_tool);
    ASSERT_TRUE(setup.layout.has_value());
    EXPECT_EQ(setup.layout->caption, "Rectangle tool selected.");
    EXPECT_EQ(setup.texts, defaults);

    // The second press uses the same state, so the text tool has to replace the rectangle tool
    // chosen before.
    const ToolPanelSetup text_setup = press_tool_button(state, 5);
    EXPECT_EQ(state.tool, text_tool);
    EXPECT_FALSE(text_setup.chr_box_enabled);
}

} // namespace
} // namespace tilvern
