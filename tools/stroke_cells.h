#pragma once
// The cells a paint stroke passes between two pointer positions, so that a
// fast stroke, whose mouse events lie cells apart, leaves no gap.

#include "document/viewport_cells.h"

#include <vector>

namespace tilvern {

// The cells of the line from first to last, both included, in order: each
// one touches the one before it, side or corner, and the line leaves the
// straight one between the two cells' centres by at most half a cell
// (Bresenham's line).
[[nodiscard]] std::vector<Cell> stroke_cells(Cell first, Cell last);

} // namespace tilvern
