#pragma once
// What pressing a tool button does to the tool panel, as data for the window
// to apply: the boxes go back to their defaults, `chr_box` is enabled for
// every tool but Text, and each tool shows the boxes its operation takes and
// names itself in `tool_label`.

#include "document/editor_state.h"
#include "tools/tool_box_texts.h"

#include <optional>
#include <string>

namespace tilvern {

// Which of the five pairs (a box with its label) are shown. The chr and clr
// pairs are always shown.
struct PairVisibility {
    bool x1 = false;
    bool x2 = false;
    bool y1 = false;
    bool y2 = false;
    bool txt = false;

    friend bool operator==(const PairVisibility&, const PairVisibility&) = default;
};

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

// "255", "255", "0", "0", "0", "0" and "TEXT..".
[[nodiscard]] ToolBoxTexts default_box_texts();

// The panel that `select_tool` sets up for tool (0 Fill .. 5 Text), also
// when it is the tool already selected.
[[nodiscard]] ToolPanelSetup panel_for_tool(int tool);

// A press of tool button index: makes it the selected tool and gives the
// panel for it.
[[nodiscard]] ToolPanelSetup press_tool_button(EditorState& state, int index);

} // namespace tilvern
