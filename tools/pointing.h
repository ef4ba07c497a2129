#pragma once
// Pointing at the screen instead of typing coordinates: what a drag from
// cell a to cell b, or a Shift+click on a cell, writes into the tool panel's
// coordinate boxes for each tool, the cells the tool would then draw, and the
// words that name it. Nothing here draws; the boxes are filled as if typed,
// and Do draws as it always does.

#include "document/editor_state.h"
#include "document/viewport_cells.h"

#include <optional>
#include <string>

namespace tilvern {

// The coordinate boxes a pointing fills: each holds the text to write, or
// nothing to leave that box as it is.
struct PointedBoxes {
    std::optional<std::string> x1;
    std::optional<std::string> x2;
    std::optional<std::string> y1;
    std::optional<std::string> y2;

    bool empty() const { return !x1 && !x2 && !y1 && !y2; }
    friend bool operator==(const PointedBoxes&, const PointedBoxes&) = default;
};

// A drag from a to b, by the drag shape of the tool's row in the tool table:
//  - a row (H-line): x 1 and x 2 the lesser and greater column, y 1 a's row;
//  - a column (V-line): x 1 a's column, y 1 and y 2 the lesser and greater
//    row;
//  - a rectangle (Rectangle and F-rectangle): the lesser and greater of each
//    pair;
//  - a text's start (Text): x 1 and y 1 are a's;
//  - none (Fill), or a number that is no tool: nothing.
[[nodiscard]] PointedBoxes boxes_for_drag(Tool tool, Cell a, Cell b);

// A Shift+click on cell: x 1 and y 1 for every tool that shows them (all
// but Fill).
[[nodiscard]] PointedBoxes boxes_for_click(Tool tool, Cell cell);

// The cells from first to last (both included, first above and left of
// last) that a tool would draw.
struct CellArea {
    Cell first;
    Cell last;
    friend bool operator==(const CellArea&, const CellArea&) = default;
};

// The area the tool would draw once Do takes the drag's boxes: the line, the
// rectangle, or the text's cells from a (text_length of them, clipped at the
// screen's last column, at least one). Nothing for Fill.
[[nodiscard]] std::optional<CellArea> area_for_drag(Tool tool, Cell a, Cell b, int text_length);

// What a drag by tool sets, as a status line says it before the drag:
// "a drag sets x 1, x 2 and y 1", or "a drag sets no box".
[[nodiscard]] std::string drag_hint(Tool tool);

// What the boxes will hold, as a status line says it during a drag:
// "sets x 1 3, x 2 12 and y 1 5", or "sets no box".
[[nodiscard]] std::string pointed_text(const PointedBoxes& boxes);

} // namespace tilvern
