#pragma once
// The 256 glyphs of PC text mode's code page 437 as an 8 x 16 bitmap font:
// each glyph is 16 rows from the top, each row one byte whose highest bit is
// the leftmost pixel and a set bit is ink. The table is made by the build
// from GNU Unifont's 8 x 16 glyphs (text_mode/make_glyph_table.cpp).

#include <array>
#include <cstdint>

namespace tilvern {

inline constexpr int glyph_width = 8;
inline constexpr int glyph_height = 16;

using GlyphRows = std::array<std::uint8_t, glyph_height>;

// The glyph of a code, by the character code page 437 maps it to.
const GlyphRows& code_page_437_glyph(std::uint8_t code);

// Whether pixel (x, y) of a glyph, x in 0..7 and y in 0..15, is ink.
constexpr bool is_ink(const GlyphRows& glyph, int x, int y) {
    return ((glyph[static_cast<std::size_t>(y)] >> (glyph_width - 1 - x)) & 1) != 0;
}

} // namespace tilvern
