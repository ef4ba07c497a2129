#include "tools/stroke_cells.h"

#include <algorithm>
#include <cstdlib>

namespace tilvern {

std::vector<Cell> stroke_cells(Cell first, Cell last) {
    const int dx = std::abs(last.x - first.x);
    const int dy = -std::abs(last.y - first.y);
    const int step_x = first.x < last.x ? 1 : -1;
    const int step_y = first.y < last.y ? 1 : -1;
    std::vector<Cell> cells;
    cells.reserve(static_cast<std::size_t>(std::max(dx, -dy) + 1));
    // Bresenham's error term: how far the line passes from the cell reached,
    // scaled so that it stays a whole number.
    int error = dx + dy;
    for (Cell cell = first;;) {
        cells.push_back(cell);
        if (cell == last) {
            return cells;
        }
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            cell.x += step_x;
        }
        if (doubled <= dx) {
            error += dx;
            cell.y += step_y;
        }
    }
}

} // namespace tilvern
