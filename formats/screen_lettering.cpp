/*
 * Lays a lettering over a copy of a screen, or turns it into art of its own size. Blank cells are
 * skipped in the first case, so the screen shows through, and become unwritten cells in the
 * second.
 */
#include "formats/screen_lettering.h"

#include <cstdint>

namespace tilvern {
namespace {

// Whether `size` cells from `start` on stay within 0..limit - 1, in 64 bits
// so that no corner can overflow.
bool fits(std::int64_t start, std::int64_t size, std::int64_t limit) {
    // An empty size fits at any start. With a limit of 80, 6 cells from 75 would end at 81 and do
    // not fit.
    return size == 0 || (start >= 0 && start + size <= limit);
}

} // namespace

bool is_cut(const Lettering& lettering, CellPosition to) {
    return !fits(to.column, lettering.width(), screen_width) ||
           !fits(to.row, lettering.height(), screen_height);
}

PlacedLettering place_lettering(const Lettering& lettering, CellPosition to,
                                const ScreenSnapshot& screen) {
    // The cut is judged on the whole rectangle, so blank cells past an edge count too. The
    // caller's screen stays unchanged.
    PlacedLettering placed{screen, is_cut(lettering, to)};
    for (int y = 0; y < lettering.height(); ++y) {
        for (int x = 0; x < lettering.width(); ++x) {
            const LetteringCell& cell = lettering.at(x, y);
            const std::int64_t column = std::int64_t{to.column} + x;
            const std::int64_t row = std::int64_t{to.row} + y;
            // The range is tested on the 64-bit sums, before they are narrowed to index the
            // planes.
            if (cell.blank || column < 0 || column >= screen_width || row < 0 ||
                row >= screen_height) {
                continue;
            }
            placed.screen.screen_chr(static_cast<int>(column), static_cast<int>(row)) =
                cell.character;
            placed.screen.screen_clr(static_cast<int>(column), static_cast<int>(row)) =
                cell.attribute;
        }
    }
    return placed;
}

Art art_of_lettering(const Lettering& lettering) {
    Art art(lettering.width(), lettering.height(), FileFormat::binary_text);
    for (int y = 0; y < lettering.height(); ++y) {
        for (int x = 0; x < lettering.width(); ++x) {
            const LetteringCell& cell = lettering.at(x, y);
            art.at(x, y) = cell.blank ? unwritten_cell : ArtCell{cell.character, cell.attribute};
        }
    }
    return art;
}

} // namespace tilvern
