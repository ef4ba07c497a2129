#pragma once
// What a screen reader finds in the whole-screen grid: the grid, named
// "Whole screen", as a list of its 23 rows, each a line of text with the
// row's characters in the look shown.

namespace tilvern {

// Makes the accessibility layer describe every WholeScreenGrid this way;
// safe to call more than once.
void install_whole_screen_grid_accessibility();

} // namespace tilvern
