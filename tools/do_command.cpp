#include "tools/do_command.h"

#include "document/attribute.h"
#include "tools/drawing_operations.h"
#include "tools/number_reading.h"
#include "tools/tool_table.h"

#include <array>
#include <cstdint>
#include <span>

namespace tilvern {
namespace {

// A number box: where its text comes from, the numbers it accepts (0 up to
// below limit), where its value goes and what it says when it refuses.
struct NumberBox {
    std::string ToolBoxTexts::*text;
    int limit;
    std::uint8_t EditorState::*value;
    const char* warning;
};

// In the order Do checks them. The x 1 warning ends in a blank.
constexpr std::array<NumberBox, 6> number_boxes{{
    {&ToolBoxTexts::chr, byte_value_count, &EditorState::chr_val, "Wrong chr value!"},
    {&ToolBoxTexts::clr, byte_value_count, &EditorState::clr_val, "Wrong clr value!"},
    {&ToolBoxTexts::x1, screen_width, &EditorState::x1_val, "Wrong x 1 value! "},
    {&ToolBoxTexts::x2, screen_width, &EditorState::x2_val, "Wrong x 2 value!"},
    {&ToolBoxTexts::y1, screen_height, &EditorState::y1_val, "Wrong y 1 value!"},
    {&ToolBoxTexts::y2, screen_height, &EditorState::y2_val, "Wrong y 2 value!"},
}};

// Stores each box's value as soon as the box passes, so a refusal keeps the
// values of the boxes before it and leaves the others as they were. Gives
// the warning of the first box refused.
std::optional<std::string> take_box_values(EditorState& state, const ToolBoxTexts& texts,
                                           std::span<const NumberBox> boxes = number_boxes) {
    for (const NumberBox& box : boxes) {
        const std::optional<int> value = read_box_value(texts.*box.text, box.limit);
        if (!value) {
            return std::string(box.warning);
        }
        state.*box.value = static_cast<std::uint8_t>(*value);
    }
    return std::nullopt;
}

// What the selected tool's operation did: drew, or refused with its warning.
// With no tool of that number nothing is called, so nothing is drawn.
struct ToolResult {
    OperationOutcome warning;
    bool drew = false;
};

ToolResult result_of(OperationOutcome refusal) {
    const bool drew = !refusal;
    return {std::move(refusal), drew};
}

// The values this press stored, as the operations take them.
Figure figure_of(const EditorState& state) {
    return {state.chr_val, state.clr_val, state.x1_val, state.x2_val,
            state.y1_val,  state.y2_val,  state.txt_val};
}

ToolResult call_tool_operation(EditorState& state) {
    const ToolRow* row = find_tool(state.tool);
    if (row == nullptr) {
        return {std::nullopt, false};
    }
    return result_of(row->operation(state, figure_of(state)));
}

} // namespace

DoOutcome run_do_command(EditorState& state, const ToolBoxTexts& texts) {
    state.txt_val = texts.txt;
    if (std::optional<std::string> box_warning = take_box_values(state, texts)) {
        return {std::move(box_warning), false};
    }
    ToolResult result = call_tool_operation(state);
    return {std::move(result.warning), result.drew};
}

// The chr and clr boxes come first in the table.
ChrClrReading read_chr_and_clr(const ToolBoxTexts& texts) {
    EditorState values;
    if (std::optional<std::string> warning =
            take_box_values(values, texts, std::span(number_boxes).first(2))) {
        return {std::move(warning)};
    }
    return {std::nullopt, values.chr_val, values.clr_val};
}

} // namespace tilvern
