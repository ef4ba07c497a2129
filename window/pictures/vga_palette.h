#pragma once
// The 16 colours of VGA text mode, as the game's screen shows an attribute's
// two halves: levels 0, 85, 170 and 255, colour 6 brown (170, 85, 0).

#include <QColor>

namespace tilvern {

// Colour number 0..15 to its text-mode colour.
QRgb vga_rgb(int colour_number);

} // namespace tilvern
