#pragma once
// A line of text in a TheDraw font: the letters side by side from the left,
// each as wide as the font draws it, at the top of a lettering as tall as
// the tallest; a space as wide as the font's spacing. A character the font
// has no letter for is skipped and named as lacking.
//
// What a cell of a letter draws:
// - no cell, or a blank (32): nothing, the cell is blank;
// - a hard blank (0xFF): a drawn blank;
// - in a colour font, the character in its own attribute; a blank on a
//   black background, which shows nothing of its own, stays a blank;
// - in a block font, the character in the chosen attribute;
// - in an outline font, A to Q as the chosen style's parts, the fill @ as a
//   drawn blank, any other byte as itself, in the chosen attribute.
// With no letter drawn the lettering is empty.

#include "formats/lettering.h"
#include "formats/thedraw_font.h"

#include <cstdint>
#include <string_view>

namespace tilvern {

// outline_style must be 0 to 18; it matters for outline fonts alone.
Lettering thedraw_lettering(const TheDrawFont& font, std::u32string_view line,
                            std::uint8_t attribute, int outline_style);

} // namespace tilvern
