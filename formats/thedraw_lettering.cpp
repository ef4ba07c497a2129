/*
 * Sets a line of text in a TheDraw font in two passes. The first finds each character's letter,
 * gives it a left edge and adds up the size; the second fills a lettering of that size, with drawn
 * deciding what each cell becomes from the font's type, the chosen attribute and the outline
 * style.
 */
#include "formats/thedraw_lettering.h"

#include "formats/thedraw_outline_styles.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace tilvern {
namespace {

constexpr std::uint8_t blank = 32;
constexpr std::uint8_t background_bits = 0x70;

// A blank shows nothing of its own unless a colour font gives it a
// background other than black.
bool shows_nothing(const TheDrawCell& cell, TheDrawType type) {
    return !cell.present || (cell.character == blank && (type != TheDrawType::colour ||
                                                         (cell.attribute & background_bits) == 0));
}

// What a cell of a letter draws in the font, the attribute and the style.
LetteringCell drawn(const TheDrawCell& cell, TheDrawType type, std::uint8_t attribute,
                    const OutlineStyle& style) {
    if (shows_nothing(cell, type)) {
        return blank_lettering_cell;
    }
    // Handled ahead of the types, as it means the same in all three. A colour font's hard blank is
    // drawn even on black, where an ordinary blank is not.
    if (cell.character == thedraw_hard_blank) {
        return drawn_cell(blank, type == TheDrawType::colour ? cell.attribute : attribute);
    }
    switch (type) {
    case TheDrawType::colour:
        return drawn_cell(cell.character, cell.attribute);
    case TheDrawType::block:
        break;
    case TheDrawType::outline:
        // Both bounds are tested before the byte becomes an index into the style.
        if (cell.character >= first_outline_part && cell.character <= last_outline_part) {
            return drawn_cell(style[cell.character - first_outline_part], attribute);
        }
        if (cell.character == outline_fill) {
            return drawn_cell(blank, attribute);
        }
        break;
    }
    return drawn_cell(cell.character, attribute);
}

} // namespace

Lettering thedraw_lettering(const TheDrawFont& font, std::u32string_view line,
                            std::uint8_t attribute, int outline_style) {
    // The style indexes the table for each font type, so it must be in range even where it has no
    // effect.
    assert(is_outline_style(outline_style));
    const OutlineStyle& style = outline_styles[static_cast<std::size_t>(outline_style)];
    struct Placed {
        const TheDrawLetter* letter;
        int left;
    };
    std::vector<Placed> placed;
    std::u32string lacking;
    int width = 0;
    int height = 0;
    for (const char32_t code : line) {
        if (code == U' ') {
            width += font.spacing;
        } else if (const TheDrawLetter* letter = font.letter(code)) {
            // With letters 5 and 6 wide and a spacing of 2, "A B" puts them at 0 and 7, and the
            // width comes to 13.
            placed.push_back({letter, width});
            width += letter->width;
            height = std::max(height, letter->height);
        } else {
            lacking.push_back(code);
        }
    }
    // A line of spaces alone has a width but no height, and gives the empty lettering.
    Lettering lettering = placed.empty() ? Lettering() : Lettering(width, height);
    for (const Placed& p : placed) {
        for (int y = 0; y < p.letter->height; ++y) {
            for (int x = 0; x < p.letter->width; ++x) {
                lettering.at(p.left + x, y) =
                    drawn(p.letter->at(x, y), font.type, attribute, style);
            }
        }
    }
    // Noted last, since the lettering exists only once its size is known; a character lacking
    // twice is passed on twice.
    for (const char32_t code : lacking) {
        lettering.note_lacking(code);
    }
    return lettering;
}

} // namespace tilvern
