/*
 * Converts between cells and logical pixels. Columns are plain multiples of the cell width, while
 * rows go through the shape's line mapping in both directions.
 */
#include "window/pictures/screen_geometry.h"

#include <algorithm>

namespace tilvern {

ScreenGeometry::ScreenGeometry(PictureShape shape) : shape_(shape) { shape_.scale = 1; }

QRect ScreenGeometry::cell_rect(Cell cell) const { return cells_rect(cell, cell); }

QRect ScreenGeometry::cells_rect(Cell first, Cell last) const {
    const int left = std::min(first.x, last.x);
    const int right = std::max(first.x, last.x);
    const int top = std::min(first.y, last.y);
    const int bottom = std::max(first.y, last.y);
    // QRect takes inclusive corners, hence the - 1: with eight-pixel cells, column 2 spans pixels
    // 16 to 23.
    return QRect(QPoint(left * cell_width(), row_top(top)),
                 QPoint((right + 1) * cell_width() - 1, row_top(bottom + 1) - 1));
}

std::optional<Cell> ScreenGeometry::cell_at(QPoint point) const {
    if (!QRect(QPoint(0, 0), size()).contains(point)) {
        return std::nullopt;
    }
    return nearest_cell(point);
}

Cell ScreenGeometry::nearest_cell(QPoint point) const {
    // The line is clamped before the shape maps it, and the text line then gives the row: 37 / 16
    // is row 2.
    const int line = std::clamp(point.y(), 0, size().height() - 1);
    return {std::clamp(point.x() / cell_width(), 0, screen_width - 1),
            shape_.text_line_shown(line) / glyph_height};
}

} // namespace tilvern
