#pragma once
// The built-in font, made from the PC's own glyphs: each character of the
// text is its code page 437 glyph, 8 x 16 pixels, drawn as 8 x 8 cells of
// half blocks, each cell two pixel rows, the upper over the lower: ink over
// ink is a full block (219), ink over none an upper half (223), none over
// ink a lower half (220), none over none a blank cell. The letters stand
// side by side, in the attribute given, whose foreground is the ink. A
// character code page 437 has no code for is skipped and named as lacking.

#include "formats/lettering.h"

#include <cstdint>
#include <string_view>

namespace tilvern {

inline constexpr int pc_letter_width = 8;
inline constexpr int pc_letter_height = 8;

inline constexpr std::uint8_t full_block = 219;
inline constexpr std::uint8_t upper_half_block = 223;
inline constexpr std::uint8_t lower_half_block = 220;

Lettering pc_font_lettering(std::u32string_view line, std::uint8_t attribute);

} // namespace tilvern
