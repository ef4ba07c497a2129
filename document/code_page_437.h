#pragma once
// Code page 437, the character set of PC text mode: the glyph the game's
// screen shows for each code, as a Unicode character by the standard table.
// Codes 1..31 and 127 are its graphic characters (1 is a smiling face, 127
// a house), not controls; codes 0, 32 and 255 are blank (U+0020, U+0020 and
// U+00A0).

#include <cstdint>
#include <optional>

namespace tilvern {

char32_t code_page_437_character(std::uint8_t code);

// The code of a character, or nothing when the code page has none. A blank
// is code 32, never the nul that shows as one too.
std::optional<std::uint8_t> code_page_437_code(char32_t character);

} // namespace tilvern
