/*
 * Turns a drag or a click into coordinate texts, cell areas and status wording, keeping no state
 * between calls. boxes_for_drag and area_for_drag each switch on the shape that drag_of reads from
 * the tool table, so a new shape needs a case in both, or boxes and area disagree. drag_hint takes
 * its labels from boxes_for_drag, so the hint follows what a drag fills.
 */
#include "tools/pointing.h"

#include "tools/tool_table.h"

#include <algorithm>
#include <vector>

namespace tilvern {
namespace {

std::string number(int value) { return std::to_string(value); }

// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            text += i + 1 == items.size() ? " and " : ", ";
        }
        text += items[i];
    }
    return text;
}

// Each filled box by its label, with its text after it when asked for.
std::vector<std::string> box_names(const PointedBoxes& boxes, bool with_texts) {
    std::vector<std::string> names;
    const auto add = [&](const char* label, const std::optional<std::string>& text) {
        if (text) {
            names.push_back(with_texts ? std::string(label) + " " + *text : std::string(label));
        }
    };
    add("x 1", boxes.x1);
    add("x 2", boxes.x2);
    add("y 1", boxes.y1);
    add("y 2", boxes.y2);
    return names;
}

// A number that names no tool gives none, so the callers' none case covers it and they need no
// null test.
DragShape drag_of(Tool tool) {
    const ToolRow* row = find_tool(tool);
    return row == nullptr ? DragShape::none : row->drag;
}

} // namespace

PointedBoxes boxes_for_drag(Tool tool, Cell a, Cell b) {
    const int left = std::min(a.x, b.x);
    const int right = std::max(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int bottom = std::max(a.y, b.y);
    switch (drag_of(tool)) {
    case DragShape::none:
        return {};
    case DragShape::row:
        // Only the columns are sorted; the row is where the drag began. From (12, 5) to (3, 9)
        // this gives x 1 3, x 2 12 and y 1 5.
        return {number(left), number(right), number(a.y), std::nullopt};
    case DragShape::column:
        return {number(a.x), std::nullopt, number(top), number(bottom)};
    case DragShape::rectangle:
        return {number(left), number(right), number(top), number(bottom)};
    case DragShape::text_start:
        return {number(a.x), std::nullopt, number(a.y), std::nullopt};
    }
    return {};
}

PointedBoxes boxes_for_click(Tool tool, Cell cell) {
    const ToolRow* row = find_tool(tool);
    if (row == nullptr || !row->pairs.x1 || !row->pairs.y1) {
        return {};
    }
    return {number(cell.x), std::nullopt, number(cell.y), std::nullopt};
}

std::optional<CellArea> area_for_drag(Tool tool, Cell a, Cell b, int text_length) {
    const Cell top_left{std::min(a.x, b.x), std::min(a.y, b.y)};
    const Cell bottom_right{std::max(a.x, b.x), std::max(a.y, b.y)};
    switch (drag_of(tool)) {
    case DragShape::none:
        return std::nullopt;
    case DragShape::row:
        return CellArea{{top_left.x, a.y}, {bottom_right.x, a.y}};
    case DragShape::column:
        return CellArea{{a.x, top_left.y}, {a.x, bottom_right.y}};
    case DragShape::rectangle:
        return CellArea{top_left, bottom_right};
    case DragShape::text_start: {
        // With a.x 10 and text_length 6 the last column is 15; with length 0 the sum is 9 and the
        // clamp raises it to 10. std::clamp needs ordered bounds, so a.x must not exceed
        // screen_width - 1.
        const int last = std::clamp(a.x + text_length - 1, a.x, screen_width - 1);
        return CellArea{a, {last, a.y}};
    }
    }
    return std::nullopt;
}

std::string drag_hint(Tool tool) {
    // Default cells will do: the tool alone decides which boxes are filled, and their numbers are
    // dropped here.
    const std::vector<std::string> names = box_names(boxes_for_drag(tool, {}, {}), false);
    return names.empty() ? "a drag sets no box" : "a drag sets " + listed(names);
}

std::string pointed_text(const PointedBoxes& boxes) {
    const std::vector<std::string> names = box_names(boxes, true);
    return names.empty() ? "sets no box" : "sets " + listed(names);
}

} // namespace tilvern
