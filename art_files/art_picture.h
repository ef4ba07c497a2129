#pragma once
// Art as PC text mode shows it, as the screen's picture is drawn: each cell
// its code's glyph in its foreground on its background, 8 x 16 pixels. Art
// may be far taller than any picture is kept whole (8192 rows are 131072
// pixels), so a picture is drawn of a rectangle of its cells, the part that
// is seen.

#include "formats/art.h"
#include "text_mode/screen_pixels.h"

namespace tilvern {

// A rectangle of cells: its top left cell and its size.
struct ArtArea {
    int column = 0;
    int row = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const ArtArea&, const ArtArea&) = default;
};

// The part of area that lies on the art: empty when none does.
ArtArea clipped_to_art(const Art& art, ArtArea area);

// The cells of area that lie on the art (clipped_to_art), the first of
// them at pixel (0, 0); no pixels when none does. Colour numbers 0..15, one
// a pixel, as draw_screen_colours gives them.
ColourPicture draw_art_colours(const Art& art, ArtArea area);

} // namespace tilvern
