#pragma once
// Text of any width and height drawn as PC text mode shows it, one picture
// line at a time: the cells come a row at a time from the caller and the
// lines go out as they are drawn, so that art many screens tall is drawn
// whole (to a PNG, say) with no more than a row of cells and a line of
// pixels held. Each pixel is a VGA colour number 0..15.

#include "text_mode/picture_shape.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace tilvern {

// A cell of text mode, as its memory holds it.
struct TextCell {
    std::uint8_t character = 32;
    std::uint8_t attribute = 7;

    friend bool operator==(const TextCell&, const TextCell&) = default;
};

// Fills `cells`, as many as the text is wide, with row `row`'s cells.
using CellRowSource = std::function<void(int row, std::span<TextCell> cells)>;

class TextPictureLines {
  public:
    // columns x rows cells, at least one of each, in the shape, whose scale
    // must be a picture scale.
    TextPictureLines(int columns, int rows, PictureShape shape, CellRowSource cells);

    int width() const { return shape_.width(columns_); }
    int height() const { return shape_.height(rows_); }

    // Picture line y, 0 <= y < height(), width() colour numbers; valid
    // until the next call. Lines asked for from the top down read each row
    // of cells once and draw each text-mode line once.
    std::span<const std::uint8_t> line(int y);

  private:
    void read_row(int row);
    void draw_text_line(int text_line);

    int columns_;
    int rows_;
    PictureShape shape_;
    CellRowSource source_;
    std::vector<TextCell> cells_;
    std::vector<std::uint8_t> pixels_;
    int row_read_ = -1;
    int line_drawn_ = -1;
};

} // namespace tilvern
