#pragma once
// The drawing tools, one row each: the button that selects it, the boxes it
// shows and what they are reset to, how a drag in the whole-screen window
// fills its boxes, and the operation Do calls. The tool panel, the Do
// command, pointing and the window's tool buttons all read this table, so a
// new tool is one row here and its operation.

#include "document/editor_state.h"
#include "tools/drawing_operations.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace tilvern {

// Which of the five pairs (a box with its label) a tool shows. The chr and
// clr pairs are always shown.
struct PairVisibility {
    bool x1 = false;
    bool x2 = false;
    bool y1 = false;
    bool y2 = false;
    bool txt = false;

    friend bool operator==(const PairVisibility&, const PairVisibility&) = default;
};

// The texts the seven boxes are reset to, UTF-8.
struct BoxDefaults {
    std::string_view chr;
    std::string_view clr;
    std::string_view x1;
    std::string_view x2;
    std::string_view y1;
    std::string_view y2;
    std::string_view txt;
};

inline constexpr BoxDefaults standard_box_defaults{"255", "255", "0", "0", "0", "0", "TEXT.."};

// What a drag from cell a to cell b writes into a tool's coordinate boxes
// (tools/pointing.h says it box by box).
enum class DragShape {
    none,      // no box
    row,       // the columns between a and b, on a's row
    column,    // the rows between a and b, in a's column
    rectangle, // the corners of the rectangle between a and b
    text_start // a, where the text starts
};

struct ToolRow {
    Tool tool;
    std::string_view button_name; // the object name of its button
    std::string_view button_caption;
    std::string_view caption; // of `tool_label` once the tool is selected
    PairVisibility pairs;
    bool chr_box_enabled;
    BoxDefaults defaults;
    DragShape drag;
    // What Do calls with the values it took from the boxes.
    OperationOutcome (*operation)(ScreenPlanes screen, const Figure& figure);
};

// Each tool shows the boxes whose values its operation reads (see Figure).
inline constexpr auto tool_table = std::to_array<ToolRow>({
    // clang-format off
    // tool, its button's name and caption, the caption of `tool_label`;
    // the pairs x 1, x 2, y 1, y 2 and txt shown, `chr_box` enabled;
    // the boxes' defaults, the drag's shape and the operation.
    {Tool::fill,        "tool_button(0)", "Fill",        "Filling tool selected.",
     {false, false, false, false, false}, true,
     standard_box_defaults, DragShape::none,       &fill_screen},
    {Tool::h_line,      "tool_button(1)", "H-line",      "Horizontal line tool selected.",
     {true,  true,  true,  false, false}, true,
     standard_box_defaults, DragShape::row,        &do_h_line},
    {Tool::v_line,      "tool_button(2)", "V-line",      "Vertical line tool selected.",
     {true,  false, true,  true,  false}, true,
     standard_box_defaults, DragShape::column,     &do_v_line},
    {Tool::rectangle,   "tool_button(3)", "Rectangle",   "Rectangle tool selected.",
     {true,  true,  true,  true,  false}, true,
     standard_box_defaults, DragShape::rectangle,  &do_rectangle},
    {Tool::f_rectangle, "tool_button(4)", "F-rectangle", "Filled rectangle tool selected.",
     {true,  true,  true,  true,  false}, true,
     standard_box_defaults, DragShape::rectangle,  &do_f_rectangle},
    {Tool::text,        "tool_button(5)", "Text",        "Text tool selected.",
     {true,  false, true,  false, true},  false,
     standard_box_defaults, DragShape::text_start, &do_text},
    // clang-format on
});

inline constexpr int tool_count = static_cast<int>(tool_table.size());

constexpr int tool_number(Tool tool) { return static_cast<int>(tool); }

// "tool_button(N)", N the tool's number.
constexpr bool is_named_by_its_number(const ToolRow& row) {
    constexpr std::string_view prefix = "tool_button(";
    std::string_view name = row.button_name;
    if (!name.starts_with(prefix) || !name.ends_with(')')) {
        return false;
    }
    name = name.substr(prefix.size(), name.size() - prefix.size() - 1);
    int number = 0;
    for (const char digit : name) {
        if (digit < '0' || digit > '9') {
            return false;
        }
        number = 10 * number + (digit - '0');
    }
    return !name.empty() && number == tool_number(row.tool);
}

// Each row stands at its tool's number, so a button index finds its row, and
// names its button by that number.
constexpr bool rows_stand_at_their_numbers() {
    for (std::size_t index = 0; index < tool_table.size(); ++index) {
        const ToolRow& row = tool_table[index];
        // Not whether it has an operation: under the sanitizers a
        // function's address is no constant, and a row that leaves it out
        // draws the missing-initializer warning, an error in CI.
        if (tool_number(row.tool) != static_cast<int>(index) || !is_named_by_its_number(row)) {
            return false;
        }
    }
    return true;
}
static_assert(rows_stand_at_their_numbers());

// The row of the tool, or nullptr for a number that names no tool.
constexpr const ToolRow* find_tool(Tool tool) {
    const int number = tool_number(tool);
    return number >= 0 && number < tool_count ? &tool_table[static_cast<std::size_t>(number)]
                                              : nullptr;
}

} // namespace tilvern
