/*
 * Copies cells between an Art and the screen's two planes, one for characters and one for
 * attributes. Reading a screen visits each of its cells, while placing art clips first: overlap
 * works out, separately for columns and rows, which steps land inside both sides, and place_art
 * then copies without further checks. A new screen is filled with unwritten cells before the art
 * goes over it.
 */
#include "formats/screen_art.h"

#include <algorithm>
#include <cstdint>

namespace tilvern {
namespace {

// The steps d >= 0 for which from + d lies in 0..art_size - 1 and to + d in
// 0..screen_size - 1, as [first, end); in 64 bits, so that no corner can
// overflow.
struct Span {
    std::int64_t first;
    std::int64_t end;
};

Span overlap(std::int64_t from, std::int64_t to, std::int64_t art_size, std::int64_t screen_size) {
    // With an 80 column screen, 10 columns of art from 0 placed at -3 give first 3 and end 10: art
    // columns 3..9 land on screen columns 0..6.
    const std::int64_t first = std::max({std::int64_t{0}, -from, -to});
    const std::int64_t end = std::min(art_size - from, screen_size - to);
    // Without any overlap end can fall below first, even below zero; raising it to first makes the
    // span empty.
    return {first, std::max(first, end)};
}

} // namespace

Art art_of_screen(const Plane& characters, const Plane& attributes) {
    Art art(screen_width, screen_height, FileFormat::screen);
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            art.at(x, y) = ArtCell{characters(x, y), attributes(x, y)};
        }
    }
    return art;
}

ScreenSnapshot screen_of_art(const Art& art, CellPosition from) {
    ScreenSnapshot screen;
    screen.screen_chr.bytes().fill(unwritten_cell.character);
    screen.screen_clr.bytes().fill(unwritten_cell.attribute);
    place_art(art, from, {0, 0}, screen.screen_chr, screen.screen_clr);
    return screen;
}

void place_art(const Art& art, CellPosition from, CellPosition to, Plane& characters,
               Plane& attributes) {
    const Span columns = overlap(from.column, to.column, art.width(), screen_width);
    const Span rows = overlap(from.row, to.row, art.height(), screen_height);
    for (std::int64_t dy = rows.first; dy < rows.end; ++dy) {
        for (std::int64_t dx = columns.first; dx < columns.end; ++dx) {
            const ArtCell& cell =
                art.at(static_cast<int>(from.column + dx), static_cast<int>(from.row + dy));
            const int x = static_cast<int>(to.column + dx);
            const int y = static_cast<int>(to.row + dy);
            characters(x, y) = cell.character;
            attributes(x, y) = cell.attribute;
        }
    }
}

} // namespace tilvern
