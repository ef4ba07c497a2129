#pragma once
// The program's fonts. The dialog font of every control, the tiles' font and
// the preview's are "MS Sans Serif" where it is installed and Liberation Sans
// (installed with the program) elsewhere, at the same sizes. The whole-screen
// view's two are sized for its cells of 8 x 16 pixels.

#include <QFont>

namespace tilvern {

QFont dialog_font();  // 8 pt
QFont tile_font();    // 18 pt
QFont preview_font(); // 24 pt

// GNU Unifont at 16 pixels, unsmoothed: PC text mode's 8 x 16 font.
QFont pc_text_font();
// Liberation Mono at 13 pixels: the whole screen in the tiles' look.
QFont whole_screen_tiles_font();

} // namespace tilvern
