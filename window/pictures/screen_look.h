#pragma once
// The two looks of the whole-screen view: as the tiles show the screen (the
// tiles' code page and palette, in a smooth monospace font), and as PC text
// mode shows it (code page 437, the VGA colours, the 8 x 16 glyphs of
// text_mode/glyph_table.h drawn pixel for pixel).

#include <cstdint>

#include <QColor>

namespace tilvern {

enum class ScreenLook { tiles, pc_text };

// The character a code shows in the look.
char32_t look_character(ScreenLook look, std::uint8_t code);

// The colour a colour number 0..15 shows in the look.
QRgb look_rgb(ScreenLook look, int colour_number);

} // namespace tilvern
