#include "tools/tool_panel.h"

#include <cstdint>

namespace tilvern {
namespace {

ToolBoxTexts texts_of(const BoxDefaults& defaults) {
    return {std::string(defaults.chr), std::string(defaults.clr), std::string(defaults.x1),
            std::string(defaults.x2),  std::string(defaults.y1),  std::string(defaults.y2),
            std::string(defaults.txt)};
}

// The panel for a tool's row, or for no tool.
ToolPanelSetup panel_of(const ToolRow* row) {
    if (row == nullptr) {
        return {texts_of(standard_box_defaults), true, std::nullopt};
    }
    return {texts_of(row->defaults), row->chr_box_enabled,
            ToolLayout{row->pairs, std::string(row->caption)}};
}

} // namespace

ToolBoxTexts default_box_texts() { return texts_of(standard_box_defaults); }

ToolPanelSetup panel_for_tool(Tool tool) { return panel_of(find_tool(tool)); }

ToolPanelSetup press_tool_button(EditorState& state, int index) {
    state.tool = static_cast<Tool>(static_cast<std::int16_t>(index));
    // An index beyond 16 bits names no tool, even where the number kept does.
    return panel_of(index == tool_number(state.tool) ? find_tool(state.tool) : nullptr);
}

} // namespace tilvern
