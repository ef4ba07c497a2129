#pragma once
// The import window's seven boxes: which art cell goes to which screen
// cell, how many of the art's columns and rows to take from it (all of them
// at first) and, for binary text, how many cells a row holds. Each box must
// hold a whole number in its range (the window reads it as the tool boxes
// read theirs); the cells taken are then those from the art's cell on, as
// many as asked for and as far as both the art and the screen reach.

#include "art_files/art_picture.h"
#include "document/plane.h"
#include "formats/screen_art.h"

#include <string>

namespace tilvern {

// The lowest and highest number a box takes.
struct BoxRange {
    int low = 0;
    int high = 0;

    friend bool operator==(const BoxRange&, const BoxRange&) = default;
};

// The ranges: the art's columns and rows for the cell taken from, the
// screen's for the cell it goes to, and any sane art width.
BoxRange from_column_range(const Art& art);
BoxRange from_row_range(const Art& art);
BoxRange to_column_range();
BoxRange to_row_range();
BoxRange width_range();
// From 1 to all of the art's columns or rows; 0 alone for art without any.
BoxRange columns_range(const Art& art);
BoxRange rows_range(const Art& art);

// How many columns and rows to take at most.
struct CellCount {
    int columns = 0;
    int rows = 0;
};

// Why a box is refused, in a few words for beside it.
std::string refusal_text(BoxRange range);

// The art's cells that go to the screen when cell `from` goes to `to`: a
// rectangle from `from` on, at most `most` and the screen's size, empty
// when the art has none; all three must lie in their ranges.
ArtArea cells_taken(const Art& art, CellPosition from, CellPosition to,
                    CellCount most = {screen_width, screen_height});

} // namespace tilvern
