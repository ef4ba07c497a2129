#include "tools/tool_panel.h"

#include <array>
#include <cstdint>

namespace tilvern {
namespace {

struct ToolRow {
    PairVisibility pairs;
    const char* caption;
};

// Each tool shows the boxes whose values its operation receives: the
// horizontal line takes its row from y 1, the vertical line its column from
// x 1, and the text its first cell from x 1 and y 1.
constexpr std::array<ToolRow, tool_count> tool_rows{{
    {{false, false, false, false, false}, "Filling tool selected."},
    {{true, true, true, false, false}, "Horizontal line tool selected."},
    {{true, false, true, true, false}, "Vertical line tool selected."},
    {{true, true, true, true, false}, "Rectangle tool selected."},
    {{true, true, true, true, false}, "Filled rectangle tool selected."},
    {{true, false, true, false, true}, "Text tool selected."},
}};

bool is_tool(int tool) { return tool >= 0 && tool < tool_count; }

} // namespace

ToolBoxTexts default_box_texts() { return {"255", "255", "0", "0", "0", "0", "TEXT.."}; }

ToolPanelSetup panel_for_tool(int tool) {
    ToolPanelSetup setup{default_box_texts(), tool != text_tool, std::nullopt};
    if (is_tool(tool)) {
        const ToolRow& row = tool_rows[static_cast<std::size_t>(tool)];
        setup.layout = ToolLayout{row.pairs, row.caption};
    }
    return setup;
}

ToolPanelSetup press_tool_button(EditorState& state, int index) {
    state.tool = static_cast<std::int16_t>(index);
    return panel_for_tool(index);
}

} // namespace tilvern
