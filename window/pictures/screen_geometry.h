#pragma once
// Where the whole screen's cells lie in its picture, in logical pixels, for
// the picture's shape: 8 or 9 pixels a column, and 16 lines a row or, with a
// 4:3 screen's aspect, the lines that show the row's 16 text lines (19 or
// 20 of them, 21 or 22 in nine-pixel cells). The shape's scale is 1.

#include "document/viewport_cells.h"
#include "text_mode/picture_shape.h"

#include <optional>

#include <QRect>
#include <QSize>

namespace tilvern {

class ScreenGeometry {
  public:
    explicit ScreenGeometry(PictureShape shape = {});

    const PictureShape& shape() const { return shape_; }
    // The whole picture: 640 x 368 plain, 720 x 368 in nine-pixel cells,
    // 640 x 442 or 720 x 497 with the aspect.
    QSize size() const { return {shape_.width(), shape_.height()}; }
    int cell_width() const { return shape_.cell_width(); }
    // The first line of row y, 0..23 (23 gives the picture's height).
    int row_top(int y) const { return shape_.drawn_lines(y * glyph_height); }

    QRect cell_rect(Cell cell) const;
    // The rectangle of cells from first to last, corners included.
    QRect cells_rect(Cell first, Cell last) const;
    // The cell at a point of the picture, or nothing off it.
    std::optional<Cell> cell_at(QPoint point) const;
    // The cell at the point, a point off the picture taken to its nearest
    // row and column.
    Cell nearest_cell(QPoint point) const;

  private:
    PictureShape shape_;
};

} // namespace tilvern
