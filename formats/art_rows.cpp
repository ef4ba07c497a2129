/*
 * Serves an art's cells as rows for text mode to draw, copying a row only when it is asked for.
 */
#include "formats/art_rows.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace tilvern {

CellRowSource art_rows(const Art& art, int first_column, int first_row) {
    return [&art, first_column, first_row](int row, std::span<TextCell> cells) {
        const auto length = static_cast<int>(cells.size());
        assert(art.contains(first_column, first_row + row) &&
               art.contains(first_column + length - 1, first_row + row));
        // Art stores a row's cells side by side, so one pointer can walk the row between the two
        // ends checked above.
        const ArtCell* first = &art.at(first_column, first_row + row);
        std::transform(first, first + length, cells.begin(), [](ArtCell cell) {
            return TextCell{cell.character, cell.attribute};
        });
    };
}

TextPictureLines whole_art_lines(const Art& art, PictureShape shape) {
    return {art.width(), art.height(), shape, art_rows(art)};
}

} // namespace tilvern
