/*
 * Works out the limits of the import boxes and the rectangle of art their numbers select. Both
 * ends of a range are allowed values, hence the "- 1" on positions but not on counts.
 */
#include "art_files/import_boxes.h"

#include "document/plane.h"
#include "formats/art_limits.h"

#include <algorithm>
#include <string>

namespace tilvern {

// Art without rows (an empty file) takes 0 all the same, and gives nothing.
BoxRange from_column_range(const Art& art) { return {0, std::max(art.width() - 1, 0)}; }
BoxRange from_row_range(const Art& art) { return {0, std::max(art.height() - 1, 0)}; }
BoxRange to_column_range() { return {0, screen_width - 1}; }
BoxRange to_row_range() { return {0, screen_height - 1}; }
BoxRange width_range() { return {1, max_art_width}; }
BoxRange columns_range(const Art& art) { return {std::min(art.width(), 1), art.width()}; }
BoxRange rows_range(const Art& art) { return {std::min(art.height(), 1), art.height()}; }

std::string refusal_text(BoxRange range) {
    return "Not a whole number from " + std::to_string(range.low) + " to " +
           std::to_string(range.high) + ".";
}

// The smallest of three counts wins: on an 80-column screen, art 100 wide taken from column 30 to
// column 20 with 80 asked for gives min(70, 60, 80) = 60 columns.
ArtArea cells_taken(const Art& art, CellPosition from, CellPosition to, CellCount most) {
    return {
        from.column, from.row,
        std::max(std::min({art.width() - from.column, screen_width - to.column, most.columns}), 0),
        std::max(std::min({art.height() - from.row, screen_height - to.row, most.rows}), 0)};
}

} // namespace tilvern
