#pragma once
// The fonts big letters are drawn in, whichever kind: the built-in PC font,
// a FIGlet font, or a font of a TheDraw bundle; a font file read as fonts;
// and a text lettered in a font, each line of it (split at line feeds)
// under the one before, at the left edge.

#include "formats/figlet_font.h"
#include "formats/lettering.h"
#include "formats/reading.h"
#include "formats/thedraw_font.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tilvern {

// The font made from the PC's own glyphs (pc_font_lettering.h).
struct PcFont {};

using LetteringFont = std::variant<PcFont, FigletFont, TheDrawFont>;

// What the letters are drawn in where the font leaves it open.
struct LetteringStyle {
    // For every font but TheDraw's colour fonts, which have their own.
    std::uint8_t attribute = 15;
    // For TheDraw's outline fonts: 0 to 18.
    int outline_style = 0;
};

Lettering letter_text(const LetteringFont& font, std::u32string_view text, LetteringStyle style);

// Whether the font has colours of its own, and whether it is drawn in an
// outline style: the style's fields the font takes.
bool has_own_colours(const LetteringFont& font);
bool has_outline_styles(const LetteringFont& font);

// A TheDraw font's name, code page 437 bytes as the file has them; the
// other kinds have none.
std::string font_name(const LetteringFont& font);

// A file's fonts: TheDraw's bundle when the bytes start with its
// signature, else one FIGlet font; or why they are none.
using FontFileReading = Reading<std::vector<LetteringFont>>;
FontFileReading read_font_file(std::span<const std::uint8_t> bytes);

// The first of the fonts with the name, the letters A to Z matched in
// either case; null when none has it.
const LetteringFont* font_named(const std::vector<LetteringFont>& fonts, std::string_view name);

} // namespace tilvern
