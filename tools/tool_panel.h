#pragma once
// What pressing a tool button does to the tool panel, as data for the window
// to apply: the boxes go back to their defaults, and the tool's row of the
// tool table (tools/tool_table.h) enables or disables `chr_box`, shows the
// boxes its operation takes and names the tool in `tool_label`.

#include "document/editor_state.h"
#include "tools/tool_box_texts.h"
#include "tools/tool_table.h"

#include <optional>
#include <string>

namespace tilvern {

// How a tool lays out the panel.
struct ToolLayout {
    PairVisibility pairs;
    std::string caption; // of `tool_label`
};

// The panel after `select_tool`.
struct ToolPanelSetup {
    ToolBoxTexts texts; // every box's text, reset on every call
    bool chr_box_enabled = true;
    // Empty for a number that is no tool: the pairs and the caption then stay
    // as they were.
    std::optional<ToolLayout> layout;
};

// "255", "255", "0", "0", "0", "0" and "TEXT..": what every box is reset to
// for a number that names no tool.
[[nodiscard]] ToolBoxTexts default_box_texts();

// The panel that `select_tool` sets up for tool, also when it is the tool
// already selected.
[[nodiscard]] ToolPanelSetup panel_for_tool(Tool tool);

// A press of tool button index: makes it the selected tool and gives the
// panel for it. An index that names no tool is kept as the selected tool all
// the same, as a 16-bit number.
[[nodiscard]] ToolPanelSetup press_tool_button(EditorState& state, int index);

} // namespace tilvern
