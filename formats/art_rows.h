#pragma once
// Art as the rows of cells text mode draws, so that art of any size is drawn
// a line at a time (TextPictureLines) and written as it is drawn, a PNG of
// art many screens tall never held whole.

#include "formats/art.h"
#include "text_mode/picture_shape.h"
#include "text_mode/text_picture_lines.h"

namespace tilvern {

// Fills each row asked for from the art's cells, from cell (first_column,
// first_row + row) on, as many as the row is long; those cells must lie on
// the art, which must outlive the source.
CellRowSource art_rows(const Art& art, int first_column = 0, int first_row = 0);

// The whole art, every row at its width, drawn in the shape a line at a
// time; the art must hold a cell and outlive the lines.
TextPictureLines whole_art_lines(const Art& art, PictureShape shape = {});

} // namespace tilvern
