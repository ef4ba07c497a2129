#pragma once
// The program's fonts. The dialog font of every control, the tiles' font and
// the preview's are "MS Sans Serif" where it is installed and Liberation Sans
// (installed with the program) elsewhere, at the same sizes. The whole-screen
// view's is sized for its cells of 8 x 16 pixels; its PC text look draws no
// font but text_mode/'s glyph table.

#include <QFont>

namespace tilvern {

QFont dialog_font();  // 8 pt
QFont tile_font();    // 18 pt
QFont preview_font(); // 24 pt

// Liberation Mono at 13 pixels: the whole screen in the tiles' look.
QFont whole_screen_tiles_font();

} // namespace tilvern
