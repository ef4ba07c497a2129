#pragma once
// What a screen reader finds in the tiles: the grid as a table of 105 cells,
// each named by the screen cell it shows and its character, described by
// its colours, and pressed as a click on it is (opening the cell report).

namespace tilvern {

// Makes the accessibility layer describe every TileGrid this way; safe to
// call more than once.
void install_tile_grid_accessibility();

} // namespace tilvern
