#pragma once
// TheDraw fonts (.tdf): a bundle of one or more fonts, each of one of three
// types, with letters for `!` (33) to `~` (126), each as many of them as the
// font has. A letter is rows of cells: a row may end before the letter's
// width, and the columns past its end hold no cell.
//
// The bundle is refused whole, with the reason, when its signature is not
// TheDraw's, when a font record does not start as one or is cut short, when
// a field is out of its range (a name longer than 12, a type other than 0-2,
// a spacing over 40), when an offset lies outside its glyph block, or when a
// letter runs past the block's end without its closing 0x00. The bundle
// ends with a 0x00 byte after its last font, or with the file.

#include "formats/reading.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tilvern {

enum class TheDrawType : std::uint8_t {
    outline = 0, // each cell a byte: A to Q parts of an outline, @ its fill
    block = 1,   // each cell a character, drawn in the chosen attribute
    colour = 2,  // each cell a character and its own attribute
};

// One place of a letter. The character 0xFF is a hard blank: a blank that
// is drawn. In an outline font `character` is the outline's byte as the
// font has it; the attribute is a colour font's own.
struct TheDrawCell {
    bool present = false; // false: past the row's end, no cell
    std::uint8_t character = 32;
    std::uint8_t attribute = 0;

    friend bool operator==(const TheDrawCell&, const TheDrawCell&) = default;
};

inline constexpr std::uint8_t thedraw_hard_blank = 0xFF;

struct TheDrawLetter {
    int width = 0;
    int height = 0;
    std::vector<TheDrawCell> cells; // row after row, width x height

    const TheDrawCell& at(int x, int y) const {
        return cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)];
    }
};

inline constexpr char32_t thedraw_first_code = 33;
inline constexpr char32_t thedraw_last_code = 126;
inline constexpr int thedraw_letter_count = 94;

struct TheDrawFont {
    // As the record has it, code page 437 bytes.
    std::string name;
    TheDrawType type = TheDrawType::block;
    // The width of a space, in cells.
    int spacing = 0;
    // One for each code from thedraw_first_code on; nothing where the font
    // lacks the letter.
    std::vector<std::optional<TheDrawLetter>> letters;

    const TheDrawLetter* letter(char32_t code) const;
};

Reading<std::vector<TheDrawFont>> read_thedraw_fonts(std::span<const std::uint8_t> bytes);

// Whether the bytes start with TheDraw's signature.
bool starts_as_thedraw(std::span<const std::uint8_t> bytes);

} // namespace tilvern
