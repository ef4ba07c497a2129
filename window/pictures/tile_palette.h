#pragma once
// The tiles' palette, which the pickers and the tiles' look of the whole
// screen share: the screen colours of the 16 colour numbers an attribute's
// two halves stand for (see document/attribute.h, included for its
// includers). The dark colours use level 128 (white 192); colour 6 is
// (128, 128, 0), and no colour blinks. PC text mode has its own (vga_rgb.h).

#include "document/attribute.h"

#include <optional>

#include <QColor>

namespace tilvern {

// Colour number 0..15 to its screen colour.
QRgb tile_palette_rgb(int colour_number);
inline QColor tile_palette_colour(int colour_number) {
    return QColor::fromRgb(tile_palette_rgb(colour_number));
}
// The colour number a screen colour stands for; none for a colour the
// palette does not hold (the tiles' look before the first redraw).
std::optional<int> tile_palette_number(QRgb colour);

} // namespace tilvern
