#pragma once
// A block as plain text, by code page 437, both ways: what a copy gives
// other programs, and what their text becomes when it is pasted.

#include "tools/cell_block.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tilvern {

// Each row a line of UTF-8, each code as its code page 437 character (the
// nul a blank, as the screen shows it), the lines joined by LF with none
// after the last.
[[nodiscard]] std::string text_of_block(const CellBlock& block);

struct TextBlock {
    CellBlock block;
    int unknown_count = 0; // characters the code page lacks, each now a '?'
};

// Text of another program as cells of the attribute. Each line is a row,
// ended by LF, CR LF or CR; a break at the very end ends the last row
// rather than starting an empty one. The text is composed (Unicode NFC)
// first, so that a letter and its combining accent take the one code the
// code page may have for both; then each character is a cell of its code
// page 437 code, or of '?' where it has none (an ill-formed byte counting
// as one such character). A tab goes on to the next column that is a
// multiple of 8, with blanks, and a row shorter than the longest is made up
// with blanks.
[[nodiscard]] TextBlock block_of_text(std::string_view utf8_text, std::uint8_t attribute);

} // namespace tilvern
