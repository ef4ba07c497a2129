// The panel each tool button sets up: the boxes reset, the tool named in
// `tool_label`, and exactly the boxes shown (and `chr_box` enabled) whose
// values change what the tool draws.

#include "document/filling.h"
#include "tools/do_command.h"
#include "tools/tool_panel.h"

#include <gtest/gtest.h>
#include <string>

namespace tilvern {
namespace {

// The same start texts are expected for every number tested, with or without a tool.
const ToolBoxTexts defaults{"255", "255", "0", "0", "0", "0", "TEXT.."};

// Each tool, with the caption of `tool_label` that names it in the main window.
struct ToolCase {
    const char* name;
    Tool tool;
    const char* caption;
};

std::ostream& operator<<(std::ostream& out, const ToolCase& c) { return out << c.name; }

class PanelForTool : public testing::TestWithParam<ToolCase> {};

TEST_P(PanelForTool, ResetsTheBoxesAndNamesTheTool) {
    const ToolCase& c = GetParam();
    const ToolPanelSetup setup = panel_for_tool(c.tool);
    EXPECT_EQ(setup.texts, defaults);
    ASSERT_TRUE(setup.layout.has_value());
    EXPECT_EQ(setup.layout->caption, c.caption);
}

// The screen Do draws with the tool from the boxes' texts; each press must
// draw.
EditorState drawn_by(Tool tool, const ToolBoxTexts& texts) {
    EditorState state;
    do_filling(state, '.', 7);
    state.tool = tool;
    const DoOutcome outcome = run_do_command(state, texts);
    EXPECT_TRUE(outcome.drew) << outcome.warning.value_or("");
    return state;
}

// Whether changing that box's text alone changes what the tool draws.
bool box_matters(Tool tool, std::string ToolBoxTexts::*box, const char* other_text) {
    const ToolBoxTexts texts{"65", "30", "2", "9", "3", "8", "Hi"};
    ToolBoxTexts changed = texts;
    changed.*box = other_text;
    const EditorState before = drawn_by(tool, texts);
    const EditorState after = drawn_by(tool, changed);
    return before.screen_chr != after.screen_chr || before.screen_clr != after.screen_clr;
}

// The boxes shown are those the tool's drawing takes, found by drawing.
TEST_P(PanelForTool, ShowsExactlyTheBoxesTheToolDrawsWith) {
    const Tool tool = GetParam().tool;
    const ToolPanelSetup setup = panel_for_tool(tool);
    ASSERT_TRUE(setup.layout.has_value());
    const PairVisibility& shown = setup.layout->pairs;
    EXPECT_EQ(setup.chr_box_enabled, box_matters(tool, &ToolBoxTexts::chr, "66"));
    EXPECT_TRUE(box_matters(tool, &ToolBoxTexts::clr, "31")); // always shown
    EXPECT_EQ(shown.x1, box_matters(tool, &ToolBoxTexts::x1, "1"));
    EXPECT_EQ(shown.x2, box_matters(tool, &ToolBoxTexts::x2, "10"));
    EXPECT_EQ(shown.y1, box_matters(tool, &ToolBoxTexts::y1, "2"));
    EXPECT_EQ(shown.y2, box_matters(tool, &ToolBoxTexts::y2, "9"));
    EXPECT_EQ(shown.txt, box_matters(tool, &ToolBoxTexts::txt, "Ho"));
}

INSTANTIATE_TEST_SUITE_P(
    Tools, PanelForTool,
    testing::Values(ToolCase{"Fill", Tool::fill, "Filling tool selected."},
                    ToolCase{"HLine", Tool::h_line, "Horizontal line tool selected."},
                    ToolCase{"VLine", Tool::v_line, "Vertical line tool selected."},
                    ToolCase{"Rectangle", Tool::rectangle, "Rectangle tool selected."},
                    ToolCase{"FRectangle", Tool::f_rectangle, "Filled rectangle tool selected."},
                    ToolCase{"Text", Tool::text, "Text tool selected."}),
    [](const testing::TestParamInfo<ToolCase>& info) { return std::string(info.param.name); });

// --- Numbers that are no tool.

class PanelForNoTool : public testing::TestWithParam<int> {};

// Only the texts and the enabling are set; the window keeps the pairs and
// the caption of the tool before.
TEST_P(PanelForNoTool, ResetsTheTextsAndEnablesChrButKeepsTheLayout) {
    EditorState state;
    const ToolPanelSetup setup = press_tool_button(state, GetParam());
    EXPECT_EQ(setup.texts, defaults);
    EXPECT_TRUE(setup.chr_box_enabled);
    EXPECT_FALSE(setup.layout.has_value());
    EXPECT_EQ(tool_number(state.tool), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Numbers, PanelForNoTool, testing::Values(-1, 6, 32767, -32768),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param < 0 ? "Minus" + std::to_string(-info.param)
                                                   : std::to_string(info.param);
                         });

TEST(PressToolButton, SelectsTheToolAndSetsUpItsPanel) {
    EditorState state;
    const ToolPanelSetup setup = press_tool_button(state, 3);
    EXPECT_EQ(state.tool, Tool::rectangle);
    ASSERT_TRUE(setup.layout.has_value());
    EXPECT_EQ(setup.layout->caption, "Rectangle tool selected.");
    EXPECT_EQ(setup.texts, defaults);

    const ToolPanelSetup text_setup = press_tool_button(state, 5);
    EXPECT_EQ(state.tool, Tool::text);
    EXPECT_FALSE(text_setup.chr_box_enabled);
}

// The tool is kept as a 16-bit number: an index beyond that names no tool
// for the panel, though the number kept may be a tool's.
TEST(PressToolButton, KeepsAnIndexBeyondSixteenBitsAsItsLowSixteen) {
    EditorState state;
    const ToolPanelSetup setup = press_tool_button(state, 65536 + 3);
    EXPECT_EQ(state.tool, Tool::rectangle);
    EXPECT_FALSE(setup.layout.has_value());
}

} // namespace
} // namespace tilvern
