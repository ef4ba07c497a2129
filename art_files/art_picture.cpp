/*
 * Draws a rectangle of art by cutting it to the cells that exist, then appending its pixel lines
 * from top to bottom into one array of colour numbers.
 */
#include "art_files/art_picture.h"

#include "formats/art_rows.h"
#include "text_mode/text_picture_lines.h"

#include <algorithm>
#include <cstddef>

namespace tilvern {

ArtArea clipped_to_art(const Art& art, ArtArea area) {
    const int left = std::max(area.column, 0);
    const int top = std::max(area.row, 0);
    // Right and bottom lie one past the last cell: on art 80 wide, column -2 with width 10 gives
    // left 0 and right 8, so 8 cells stay.
    const int right = std::min(area.column + area.width, art.width());
    const int bottom = std::min(area.row + area.height, art.height());
    if (left >= right || top >= bottom) {
        return {};
    }
    return {left, top, right - left, bottom - top};
}

ColourPicture draw_art_colours(const Art& art, ArtArea area) {
    const ArtArea cells = clipped_to_art(art, area);
    // An empty area has both sizes 0 and any other has both positive, so the width alone tells.
    if (cells.width == 0) {
        return {};
    }
    TextPictureLines lines(cells.width, cells.height, {}, art_rows(art, cells.column, cells.row));
    ColourPicture picture{lines.width(), lines.height(), {}};
    picture.colours.reserve(static_cast<std::size_t>(picture.width) *
                            static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        const std::span<const std::uint8_t> line = lines.line(y);
        picture.colours.insert(picture.colours.end(), line.begin(), line.end());
    }
    return picture;
}

} // namespace tilvern
