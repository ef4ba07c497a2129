#pragma once
// How much of the art an output gets: all of it, every row at its width,
// or the screen's window, its 80 x 23 cells from the request's cell on.
// Art becomes a PNG whole, as the scene's pictures show it, unless
// --from-column, --from-row or --width named the window; lettering is
// written whole in every format but the screen file; the rest, which a
// screen file or the art formats kept as the game's screen before, get the
// window, and a line says what it cut.

#include "convert/command_line.h"
#include "formats/art.h"

#include <optional>
#include <string>
#include <string_view>

namespace tilvern {

// Whether the output gets the whole art; `from_art` tells art (or
// lettering) from a screen file, which is the screen already.
bool writes_whole_art(const ConvertRequest& request, bool from_art);

struct ArtWindow {
    // The window's cells as 80 x 23 art, cells the art does not reach blank
    // in light grey; nothing when the window holds none of the art's cells.
    std::optional<Art> art;
    // Where the art has cells outside the window, what they are: "art of 80
    // x 59 cells cut to the screen's 80 x 23, from column 0, row 0", or
    // once the window holds none, "art of 80 x 59 cells has none in the
    // screen's window from column 0, row 100"; `what` in place of "art".
    std::optional<std::string> told;
};

// The screen's window of the art from `from` on. Art of no cells at all
// (an empty file) is a blank screen, as ever.
ArtWindow art_window(const Art& art, CellPosition from, std::string_view what);

} // namespace tilvern
