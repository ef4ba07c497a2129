/*
 * Letters a line in two passes: characters become code page 437 codes, those without one being set
 * aside, and then each code's glyph is folded from 16 pixel rows into 8 rows of half blocks. The
 * width comes from the codes found, so a skipped character leaves no gap.
 */
#include "formats/pc_font_lettering.h"

#include "document/code_page_437.h"
#include "text_mode/glyph_table.h"

#include <array>
#include <optional>
#include <vector>

namespace tilvern {
namespace {

// The code page 437 code of a character: the first code from 32 on that
// shows it, so that a blank is 32 rather than 0.
std::optional<std::uint8_t> code_of(char32_t character) {
    // The cast wraps at 256: steps 0 to 223 try codes 32 to 255, and steps 224 to 255 then try 0
    // to 31.
    for (int step = 0; step < 256; ++step) {
        const auto code = static_cast<std::uint8_t>(step + 32);
        if (code_page_437_character(code) == character) {
            return code;
        }
    }
    return std::nullopt;
}

LetteringCell half_blocks(bool upper, bool lower, std::uint8_t attribute) {
    if (upper && lower) {
        return drawn_cell(full_block, attribute);
    }
    if (upper) {
        return drawn_cell(upper_half_block, attribute);
    }
    if (lower) {
        return drawn_cell(lower_half_block, attribute);
    }
    return blank_lettering_cell;
}

} // namespace

Lettering pc_font_lettering(std::u32string_view line, std::uint8_t attribute) {
    std::vector<std::uint8_t> codes;
    std::u32string lacking;
    for (const char32_t character : line) {
        if (const std::optional<std::uint8_t> code = code_of(character)) {
            codes.push_back(*code);
        } else {
            lacking.push_back(character);
        }
    }
    // With no codes the lettering is 0 x 0, not 0 wide and 8 high.
    Lettering lettering =
        codes.empty()
            ? Lettering()
            : Lettering(pc_letter_width * static_cast<int>(codes.size()), pc_letter_height);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const GlyphRows& glyph = code_page_437_glyph(codes[i]);
        const int left = pc_letter_width * static_cast<int>(i);
        for (int y = 0; y < pc_letter_height; ++y) {
            for (int x = 0; x < pc_letter_width; ++x) {
                // Cell row 3, for example, takes pixel rows 6 and 7.
                lettering.at(left + x, y) =
                    half_blocks(is_ink(glyph, x, 2 * y), is_ink(glyph, x, 2 * y + 1), attribute);
            }
        }
    }
    // Repeats are still in this list; note_lacking drops them.
    for (const char32_t character : lacking) {
        lettering.note_lacking(character);
    }
    return lettering;
}

} // namespace tilvern
