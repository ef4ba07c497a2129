#pragma once
// The VGA text-mode colours (document/vga_palette.h) as the toolkit's.

#include <QColor>

namespace tilvern {

// Colour number 0..15 to its text-mode colour.
QRgb vga_rgb(int colour_number);

} // namespace tilvern
