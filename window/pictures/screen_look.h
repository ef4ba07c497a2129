#pragma once
// The two looks of the whole-screen view: as the tiles show the screen (the
// tiles' code page and palette, in a smooth monospace font), and as PC text
// mode shows it (code page 437, the VGA colours, an 8 x 16 bitmap font drawn
// pixel for pixel).

#include <cstdint>

#include <QColor>
#include <QFont>

namespace tilvern {

enum class ScreenLook { tiles, pc_text };

// The character a code shows in the look.
char32_t look_character(ScreenLook look, std::uint8_t code);

// The colour a colour number 0..15 shows in the look.
QRgb look_rgb(ScreenLook look, int colour_number);

// The look's font, sized for a cell of 8 x 16 pixels: GNU Unifont for PC
// text mode, unsmoothed; Liberation Mono for the tiles' look.
QFont look_font(ScreenLook look);

// Whether the look's glyphs are drawn without smoothing.
constexpr bool is_pixel_sharp(ScreenLook look) { return look == ScreenLook::pc_text; }

} // namespace tilvern
