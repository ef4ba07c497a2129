#pragma once
// The 256 glyphs of PC text mode's code page 437 as the IBM VGA draws them:
// 8 x 16 for cells eight pixels wide, and 9 x 16 for the nine-pixel cells
// of its 720 x 400 text mode, whose font has shapes of its own for some
// codes and whose ninth column repeats the eighth for the line-drawing
// codes 192..223 alone. Each glyph is 16 rows from the top, each row a word
// whose highest bit is the leftmost pixel; a set bit is ink.
//
// The build makes both tables from the VGA's ROM fonts as outlines, "Px IBM
// VGA8" and "Px IBM VGA9" of the fonts-pc package, each code drawn as the
// character code page 437 maps it to (text_mode/make_glyph_table.cpp). No
// font is read at run time.

#include <array>
#include <cstddef>
#include <cstdint>

namespace tilvern {

enum class CellWidth { eight_pixels, nine_pixels };

inline constexpr int glyph_width = 8;
inline constexpr int nine_pixel_glyph_width = 9;
inline constexpr int glyph_height = 16;

constexpr int pixels_across(CellWidth width) {
    return width == CellWidth::nine_pixels ? nine_pixel_glyph_width : glyph_width;
}

using GlyphRows = std::array<std::uint16_t, glyph_height>;

// The glyph of a code in cells of the width.
const GlyphRows& code_page_437_glyph(std::uint8_t code, CellWidth width = CellWidth::eight_pixels);

// Whether pixel (x, y) of a glyph, x in 0..8 and y in 0..15, is ink.
constexpr bool is_ink(const GlyphRows& glyph, int x, int y) {
    return ((glyph[static_cast<std::size_t>(y)] >> (15 - x)) & 1) != 0;
}

// The first eight pixels of a glyph row, the leftmost in the highest bit.
constexpr std::uint8_t first_eight_pixels(std::uint16_t row) {
    return static_cast<std::uint8_t>(row >> 8);
}

// Whether the ninth pixel of a glyph row is ink.
constexpr bool ninth_pixel(std::uint16_t row) { return ((row >> 7) & 1) != 0; }

} // namespace tilvern
