#pragma once
// Which screen cell each tile of the 15 x 7 viewport shows. Tile k stands in
// grid column k mod 15 and grid row k div 15, and shows the cell at that
// offset from the viewport origin; origins up to (65, 16) keep every tile on
// the screen.

#include "document/plane.h"

#include <algorithm>

namespace tilvern {

inline constexpr int viewport_columns = 15;
inline constexpr int viewport_rows = 7;
inline constexpr int tile_count = viewport_columns * viewport_rows;
inline constexpr int max_screen_x = screen_width - viewport_columns;
inline constexpr int max_screen_y = screen_height - viewport_rows;

struct Cell {
    int x = 0;
    int y = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

constexpr int tile_column(int tile) { return tile % viewport_columns; }
constexpr int tile_row(int tile) { return tile / viewport_columns; }

constexpr Cell tile_cell(int tile, int origin_x, int origin_y) {
    return {tile_column(tile) + origin_x, tile_row(tile) + origin_y};
}

// The origin that brings a cell into view: the cell as near the middle of
// the viewport as the screen's edges let it be.
constexpr Cell origin_showing(Cell cell) {
    return {std::clamp(cell.x - viewport_columns / 2, 0, max_screen_x),
            std::clamp(cell.y - viewport_rows / 2, 0, max_screen_y)};
}

} // namespace tilvern
