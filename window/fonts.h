#pragma once
// The program's three fonts: the dialog font of every control, the tiles'
// font and the preview's. They are "MS Sans Serif" where it is installed and
// Liberation Sans (installed with the program) elsewhere, at the same sizes.

#include <QFont>

namespace tilvern {

QFont dialog_font();  // 8 pt
QFont tile_font();    // 18 pt
QFont preview_font(); // 24 pt

} // namespace tilvern
