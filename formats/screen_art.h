#pragma once
// Art and the game's screen: the screen's 80 x 23 cells as art, and art
// placed on the screen's two planes.

#include "document/plane.h"
#include "document/screen_snapshot.h"
#include "formats/art.h"

namespace tilvern {

struct CellPosition {
    int column = 0;
    int row = 0;
};

// The screen's cells as 80 x 23 art, as the writers take it.
Art art_of_screen(const Plane& characters, const Plane& attributes);

// The screen the art makes: its cells from `from` on at the screen's top
// left corner, and unwritten cells where it does not reach.
ScreenSnapshot screen_of_art(const Art& art, CellPosition from = {});

// Copies the art's cells from `from` on to the planes at `to`, as far as
// both the art and the screen reach; the cells of the planes it does not
// reach stay as they are. Either corner may lie outside.
void place_art(const Art& art, CellPosition from, CellPosition to, Plane& characters,
               Plane& attributes);

} // namespace tilvern
